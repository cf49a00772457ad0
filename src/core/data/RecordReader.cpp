// RecordReader.cpp: reads stored JSON over records that already hold their defaults.
#include <charconv>

#include "core/data/JsonMembers.h"
#include "core/data/RecordJson.h"

namespace sinkhole {
namespace {

using nlohmann::json;

// Lays stored JSON over a record that already holds defaults, so damaged text costs single values
// and not the whole record. Each ReadJson overload parses the text once, wraps the root in a
// JsonMembers and passes that down to helpers for nested objects, arrays and maps. Each level
// extends the path, so a warning can name a spot such as TemporalData.obstaclesData[2].position.x.
// The result is false when the text yields no object, and the record is then untouched; a bad
// member is logged and the result stays true.
void ReadVector(JsonMembers& parent, const char* name, glm::vec3& field) {
    const json* object = parent.Object(name);
    if (!object) return;
    JsonMembers m(*object, parent.Path() + "." + name);
    m.Float("x", field.x);
    m.Float("y", field.y);
    m.Float("z", field.z);
}

// Takes the object beside its JsonMembers because the tier may be a string or a number, and the
// typed readers each accept one kind. An absent tier returns silently; a present one that matches
// neither way is logged and leaves `tier` alone.
void ReadTier(JsonMembers& m, const json& object, ItemTier& tier) {
    const auto it = object.find("tier");
    if (it == object.end()) return;
    std::optional<ItemTier> read;
    if (it->is_string()) {
        read = ItemTierFromName(it->get_ref<const std::string&>());
    } else if (const auto number = JsonToInt(*it)) {
        // JsonToInt lets 2.0 through as 2 but gives nothing for 2.5, which then ends in the
        // warning below.
        read = ItemTierFromValue(*number);
    }
    if (read) {
        tier = *read;
    } else {
        // The cut to 40 characters keeps a large nested value from filling the log.
        m.Bad("tier", "unknown tier " + it->dump().substr(0, 40));
    }
}

// Three outcomes: an absent or mistyped member leaves the field as it was, JSON null empties the
// optional, and an array replaces the contents. An empty array therefore gives a present but empty
// list, which differs from null.
void ReadObstacles(JsonMembers& m, std::optional<std::vector<Obstacledata>>& field) {
    bool wasNull = false;
    const json* array = m.Array("obstaclesData", wasNull);
    if (wasNull) field.reset();
    if (!array) return;
    std::vector<Obstacledata> obstacles;
    obstacles.reserve(array->size());
    for (size_t i = 0; i < array->size(); ++i) {
        const json& element = (*array)[i];
        const std::string path = m.Path() + ".obstaclesData[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            // Leaving an element out closes the gap: from [a, 5, c] the result holds two props
            // with c at index 1, while the log still uses the stored index.
            m.Bad("obstaclesData[" + std::to_string(i) + "]", "not an object", "leaving that prop out");
            continue;
        }
        // A fresh prop for each element, so members missing here fall back to the type's defaults
        // and not to the previous prop's values.
        Obstacledata o;
        JsonMembers e(element, path);
        ReadVector(e, "position", o.position);
        ReadVector(e, "rotation", o.rotation);
        ReadVector(e, "scale", o.scale);
        e.Int("itemIndex", o.itemIndex, 0);
        ReadTier(e, element, o.tier);
        obstacles.push_back(o);
    }
    field = std::move(obstacles);
}

// One body serves both snapshot records, so a member added here must exist in both types or be
// guarded like tokenCollected below.
template <typename Snapshot>
bool ReadSnapshot(std::string_view text, Snapshot& s, const char* record) {
    const auto parsed = ParseObject(text, kMaxJsonDepth);
    if (!parsed) return false;
    // JsonMembers keeps a reference to the object, so `parsed` has to stay alive as long as `m` is
    // used.
    JsonMembers m(*parsed, record);
    m.Bool("loadCompleteNewLevel", s.loadCompleteNewLevel);
    m.Int("levelToLoad", s.levelToLoad, 1);
    m.Double("additionMoney", s.additionMoney);
    m.Double("TotalMoney", s.TotalMoney);
    ReadObstacles(m, s.obstaclesData);
    m.Int("TotalScaleLevel", s.TotalScaleLevel, 0);
    m.Int("TotalSpeedLevel", s.TotalSpeedLevel, 0);
    m.Int("TotalCapacityLevel", s.TotalCapacityLevel, 0);
    m.Int("ScaleLevel", s.ScaleLevel, 0);
    m.Int("SpeedLevel", s.SpeedLevel, 0);
    m.Int("CapacityLevel", s.CapacityLevel, 0);
    m.Float("LevelProgressPercentage", s.LevelProgressPercentage);
    // Compiled in just for a snapshot type that has this member; the test depends on the template
    // parameter, so the other type discards the call.
    if constexpr (requires { s.tokenCollected; }) m.Int("tokenCollected", s.tokenCollected);
    m.Int("AdsUpgradeWatchedThisStage", s.AdsUpgradeWatchedThisStage, 0);
    return true;
}

// Accepts a key when the entire text is one int: "12" gives 12, while "12a", "+5", an empty key
// and a number too large for int give nothing. Leading zeros pass, so "7" and "007" name the same
// piece.
std::optional<int> DecimalKey(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void ReadSkinPieces(JsonMembers& m, std::map<int, bool>& field) {
    const json* object = m.Object("eventSkinPieceCollected");
    if (!object) return;
    for (const auto& [key, value] : object->items()) {
        const auto piece = DecimalKey(key);
        if (!piece || !value.is_boolean()) {
            m.Bad("eventSkinPieceCollected",
                  "entry \"" + key.substr(0, 40) + "\" is not a number to true/false", "ignoring that entry");
            continue;
        }
        // Merges into the map: a stored piece overwrites its entry, and pieces the text doesn't
        // mention keep theirs.
        field[*piece] = value.get<bool>();
    }
}

// Members are read independently, so one bad value doesn't stop the ones after it. The number
// after a field is its lowest accepted value; a stored Level of 0 is logged and the default stays.
void ReadUser(JsonMembers& m, UserData& u) {
    m.Double("Money", u.Money);
    m.Int("Level", u.Level, 1);
    m.IntArray("SkinAdsCount", u.SkinAdsCount);
    m.IntArray("SkinAdsWatched", u.SkinAdsWatched);
    m.String("Name", u.Name);
    m.Int("CurrentSkinIndex", u.CurrentSkinIndex);
    m.Int("TotalScaleLevel", u.TotalScaleLevel, 0);
    m.Int("TotalSpeedLevel", u.TotalSpeedLevel, 0);
    m.Int("TotalCapacityLevel", u.TotalCapacityLevel, 0);
    m.Int("ScaleLevel", u.ScaleLevel, 0);
    m.Int("SpeedLevel", u.SpeedLevel, 0);
    m.Int("CapacityLevel", u.CapacityLevel, 0);
    m.Float("LevelProgressPercentage", u.LevelProgressPercentage);
    m.Int("AdsUpgradeWatchedThisStage", u.AdsUpgradeWatchedThisStage, 0);
    m.Bool("PurchasedNoAds", u.PurchasedNoAds);
    // Bounded at both ends: kSkinCount itself is already out of range and keeps the default.
    m.Int("CurrentOutfit", u.CurrentOutfit, 0, kSkinCount - 1);
    m.Int("SessionPlayed", u.SessionPlayed);
    m.Time("LastTimeLogOut", u.LastTimeLogOut);
    m.Time("LastTimeSpin", u.LastTimeSpin);
    m.Bool("Rated", u.Rated);
    m.Int("SpinCount", u.SpinCount);
    m.Bool("FirstTimeGift", u.FirstTimeGift);
    m.Bool("FirstTimeChest", u.FirstTimeChest);
    m.Bool("FirstTimeSellHalloween", u.FirstTimeSellHalloween);
    m.Bool("IsBonusLevel", u.IsBonusLevel);
    m.Int("FirstTokenCount", u.FirstTokenCount, 0);
    m.Int("SecondTokenCount", u.SecondTokenCount, 0);
    m.Int("ThirdTokenCount", u.ThirdTokenCount, 0);
    m.Int("ForthTokenCount", u.ForthTokenCount, 0);
    ReadSkinPieces(m, u.eventSkinPieceCollected);
}

void ReadSetting(JsonMembers& m, SettingData& s) {
    m.Float("Sound", s.Sound);
    m.Float("Music", s.Music);
    m.Int("Haptic", s.Haptic);
    m.Int("HighPerformance", s.HighPerformance);
    m.Bool("EnablePN", s.EnablePN);
    m.Bool("RequestedPN", s.RequestedPN);
    m.Bool("iOSTrackingRequested", s.iOSTrackingRequested);
    const json* indexes = m.Object("AndroidPNIndexes");
    // Ends the whole function, so a setting read below this point would be skipped whenever the
    // index map is absent.
    if (!indexes) return;
    for (const auto& [key, value] : indexes->items()) {
        const auto type = PushNotificationTypeFromName(key);
        const auto id = JsonToInt(value);
        // Both halves must convert before the map is touched, so an unknown name or a fractional
        // id adds no entry.
        if (!type || !id) {
            m.Bad("AndroidPNIndexes",
                  "entry \"" + key.substr(0, 40) + "\" is not a notification type to a number",
                  "ignoring that entry");
            continue;
        }
        s.AndroidPNIndexes[*type] = *id;
    }
}

}  // namespace

// The two sections are separate: a missing or mistyped User still lets setting be read, and an
// object with neither still returns true with the record unchanged.
bool ReadJson(std::string_view text, GameData& record) {
    const auto parsed = ParseObject(text, kMaxJsonDepth);
    if (!parsed) return false;
    JsonMembers top(*parsed, "GameData");
    if (const json* user = top.Object("User")) {
        JsonMembers m(*user, "GameData.User");
        ReadUser(m, record.User);
    }
    if (const json* setting = top.Object("setting")) {
        JsonMembers m(*setting, "GameData.setting");
        ReadSetting(m, record.setting);
    }
    return true;
}

bool ReadJson(std::string_view text, TemporalData& record) {
    return ReadSnapshot(text, record, "TemporalData");
}

bool ReadJson(std::string_view text, TemporalHalloweenData& record) {
    return ReadSnapshot(text, record, "TemporalHalloweenData");
}

}  // namespace sinkhole
