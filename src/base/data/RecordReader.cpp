// RecordReader.cpp: reads stored JSON over records that already hold their defaults.
#include <charconv>

#include "base/data/JsonMembers.h"
#include "base/data/RecordJson.h"

namespace sinkhole {
namespace {

using Kind = JsonNode::Kind;

// The stored text as a tree whose top is an object, or nothing.
std::optional<JsonTree> ParseRecord(std::string_view text) {
    auto tree = JsonTree::Parse(text, kMaxJsonDepth);
    if (!tree || tree->Root().kind != Kind::Object) return std::nullopt;
    return tree;
}

void ReadVector(const JsonMembers& parent, const char* name, glm::vec3& field) {
    const JsonNode* object = parent.Object(name);
    if (!object) return;
    const JsonMembers m(*object, name, &parent);
    m.Float("x", field.x);
    m.Float("y", field.y);
    m.Float("z", field.z);
}

void ReadTier(const JsonMembers& m, ItemTier& tier) {
    const JsonNode* value = m.Find("tier");
    if (!value) return;
    std::optional<ItemTier> read;
    if (value->kind == Kind::String) {
        read = ItemTierFromName(value->text);
    } else if (const auto number = JsonToInt(*value)) {
        read = ItemTierFromValue(*number);
    }
    if (read) {
        tier = *read;
    } else {
        m.Bad("tier", "unknown tier " + value->Describe());
    }
}

void ReadObstacles(const JsonMembers& m, std::optional<std::vector<Obstacledata>>& field) {
    bool wasNull = false;
    const JsonNode* array = m.Array("obstaclesData", wasNull);
    if (wasNull) field.reset();
    if (!array) return;
    std::vector<Obstacledata> obstacles;
    obstacles.reserve(array->size);
    long index = 0;
    for (const JsonNode* element = array->first; element; element = element->next, ++index) {
        if (element->kind != Kind::Object) {
            m.Bad("obstaclesData[" + std::to_string(index) + "]", "not an object", "leaving that prop out");
            continue;
        }
        Obstacledata o;
        const JsonMembers e(*element, "obstaclesData", &m, index);
        ReadVector(e, "position", o.position);
        ReadVector(e, "rotation", o.rotation);
        ReadVector(e, "scale", o.scale);
        e.Int("itemIndex", o.itemIndex, 0);
        ReadTier(e, o.tier);
        obstacles.push_back(o);
    }
    field = std::move(obstacles);
}

// The level statistics the profile and both snapshots carry under the same names and bounds.
template <typename Record>
void ReadLevelStats(const JsonMembers& m, Record& r) {
    m.Int("TotalScaleLevel", r.TotalScaleLevel, 0);
    m.Int("TotalSpeedLevel", r.TotalSpeedLevel, 0);
    m.Int("TotalCapacityLevel", r.TotalCapacityLevel, 0);
    m.Int("ScaleLevel", r.ScaleLevel, 0);
    m.Int("SpeedLevel", r.SpeedLevel, 0);
    m.Int("CapacityLevel", r.CapacityLevel, 0);
    m.Float("LevelProgressPercentage", r.LevelProgressPercentage);
    m.Int("AdsUpgradeWatchedThisStage", r.AdsUpgradeWatchedThisStage, 0);
}

template <typename Snapshot>
bool ReadSnapshot(std::string_view text, Snapshot& s, const char* record, int* badMembers) {
    const auto tree = ParseRecord(text);
    if (!tree) return false;
    int problems = 0;
    const JsonMembers m(tree->Root(), record, &problems);
    m.Bool("loadCompleteNewLevel", s.loadCompleteNewLevel);
    m.Int("levelToLoad", s.levelToLoad, 1);
    m.Double("additionMoney", s.additionMoney);
    m.Double("TotalMoney", s.TotalMoney);
    ReadObstacles(m, s.obstaclesData);
    ReadLevelStats(m, s);
    // tokenCollected is always saved as 0, so a stored value is not read back.
    if (badMembers) *badMembers = problems;
    return true;
}

std::optional<int> DecimalKey(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string EntryName(const std::string& key) {
    return "entry \"" + key.substr(0, 40) + "\"";
}

void ReadSkinPieces(const JsonMembers& m, std::map<int, bool>& field) {
    const JsonNode* object = m.Object("eventSkinPieceCollected");
    if (!object) return;
    for (const JsonNode* entry = object->first; entry; entry = entry->next) {
        const auto piece = DecimalKey(entry->key);
        if (!piece || entry->kind != Kind::Bool) {
            m.Bad("eventSkinPieceCollected", EntryName(entry->key) + " is not a number to true/false",
                  "ignoring that entry");
            continue;
        }
        field[*piece] = entry->boolean;
    }
}

void ReadUser(const JsonMembers& m, UserData& u) {
    m.Double("Money", u.Money);
    m.Int("Level", u.Level, 1);
    m.IntArray("SkinAdsCount", u.SkinAdsCount);
    m.IntArray("SkinAdsWatched", u.SkinAdsWatched);
    m.String("Name", u.Name);
    m.Int("CurrentSkinIndex", u.CurrentSkinIndex);
    ReadLevelStats(m, u);
    m.Bool("PurchasedNoAds", u.PurchasedNoAds);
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

void ReadSetting(const JsonMembers& m, SettingData& s) {
    m.Float("Sound", s.Sound);
    m.Float("Music", s.Music);
    m.Int("Haptic", s.Haptic);
    m.Int("HighPerformance", s.HighPerformance);
    m.Bool("EnablePN", s.EnablePN);
    m.Bool("RequestedPN", s.RequestedPN);
    m.Bool("iOSTrackingRequested", s.iOSTrackingRequested);
    const JsonNode* indexes = m.Object("AndroidPNIndexes");
    if (!indexes) return;
    for (const JsonNode* entry = indexes->first; entry; entry = entry->next) {
        const auto type = PushNotificationTypeFromName(entry->key);
        const auto id = JsonToInt(*entry);
        if (!type || !id) {
            m.Bad("AndroidPNIndexes", EntryName(entry->key) + " is not a notification type to a number",
                  "ignoring that entry");
            continue;
        }
        s.AndroidPNIndexes[*type] = *id;
    }
}

}  // namespace

bool ReadJson(std::string_view text, GameData& record, int* badMembers) {
    const auto tree = ParseRecord(text);
    if (!tree) return false;
    int problems = 0;
    const JsonMembers top(tree->Root(), "GameData", &problems);
    if (const JsonNode* user = top.Object("User")) ReadUser(JsonMembers(*user, "User", &top), record.User);
    if (const JsonNode* setting = top.Object("setting")) {
        ReadSetting(JsonMembers(*setting, "setting", &top), record.setting);
    }
    if (badMembers) *badMembers = problems;
    return true;
}

bool ReadJson(std::string_view text, TemporalData& record, int* badMembers) {
    return ReadSnapshot(text, record, "TemporalData", badMembers);
}

bool ReadJson(std::string_view text, TemporalHalloweenData& record, int* badMembers) {
    return ReadSnapshot(text, record, "TemporalHalloweenData", badMembers);
}

}  // namespace sinkhole
