// RecordWriter.cpp: writes GameData, TemporalData and TemporalHalloweenData in their stored JSON form.
#include <cmath>

#include "base/data/JsonWriter.h"
#include "base/data/RecordJson.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

template <typename Number>
Number Finite(Number value, Number fallback, std::string_view record, std::string_view member) {
    if (std::isfinite(value)) return value;
    log::Warn("data", record, ".", member, " is not a finite number; saving ", fallback, " instead");
    return fallback;
}

void WriteIntArray(JsonWriter& w, const std::vector<int>& values) {
    w.BeginArray();
    for (const int value : values) w.Int(value);
    w.EndArray();
}

void WriteVector(JsonWriter& w, const glm::vec3& v, float fallback, std::string_view record) {
    w.BeginObject();
    w.Key("x").Float(Finite(v.x, fallback, record, "obstaclesData.x"));
    w.Key("y").Float(Finite(v.y, fallback, record, "obstaclesData.y"));
    w.Key("z").Float(Finite(v.z, fallback, record, "obstaclesData.z"));
    w.EndObject();
}

void WriteObstacles(JsonWriter& w, const std::optional<std::vector<Obstacledata>>& obstacles,
                    std::string_view record) {
    if (!obstacles) {
        w.Null();
        return;
    }
    w.BeginArray();
    for (const Obstacledata& o : *obstacles) {
        w.BeginObject();
        w.Key("position");
        WriteVector(w, o.position, 0.0f, record);
        w.Key("rotation");
        WriteVector(w, o.rotation, 0.0f, record);
        w.Key("scale");
        WriteVector(w, o.scale, 1.0f, record);
        w.Key("itemIndex").Int(o.itemIndex);
        w.Key("tier").String(ItemTierName(o.tier));
        w.EndObject();
    }
    w.EndArray();
}

// The members both snapshots share, with Halloween's tokenCollected (always 0) in its place.
template <typename Snapshot>
std::string WriteSnapshot(const Snapshot& s, std::string_view record, bool withTokens) {
    JsonWriter w;
    w.Reserve(256 + (s.obstaclesData ? s.obstaclesData->size() * 160 : 0));
    w.BeginObject();
    w.Key("loadCompleteNewLevel").Bool(s.loadCompleteNewLevel);
    w.Key("levelToLoad").Int(s.levelToLoad);
    w.Key("additionMoney").Double(Finite(s.additionMoney, 0.0, record, "additionMoney"));
    w.Key("TotalMoney").Double(Finite(s.TotalMoney, 0.0, record, "TotalMoney"));
    w.Key("obstaclesData");
    WriteObstacles(w, s.obstaclesData, record);
    w.Key("TotalScaleLevel").Int(s.TotalScaleLevel);
    w.Key("TotalSpeedLevel").Int(s.TotalSpeedLevel);
    w.Key("TotalCapacityLevel").Int(s.TotalCapacityLevel);
    w.Key("ScaleLevel").Int(s.ScaleLevel);
    w.Key("SpeedLevel").Int(s.SpeedLevel);
    w.Key("CapacityLevel").Int(s.CapacityLevel);
    w.Key("LevelProgressPercentage")
        .Float(Finite(s.LevelProgressPercentage, 0.0f, record, "LevelProgressPercentage"));
    if (withTokens) w.Key("tokenCollected").Int(0);
    w.Key("AdsUpgradeWatchedThisStage").Int(s.AdsUpgradeWatchedThisStage);
    w.EndObject();
    return w.Take();
}

void WriteUser(JsonWriter& w, const UserData& u) {
    constexpr std::string_view kRecord = "GameData.User";
    w.BeginObject();
    w.Key("Money").Double(Finite(u.Money, 0.0, kRecord, "Money"));
    w.Key("Level").Int(u.Level);
    w.Key("SkinAdsCount");
    WriteIntArray(w, u.SkinAdsCount);
    w.Key("SkinAdsWatched");
    WriteIntArray(w, u.SkinAdsWatched);
    w.Key("Name").String(u.Name);
    w.Key("CurrentSkinIndex").Int(u.CurrentSkinIndex);
    w.Key("TotalScaleLevel").Int(u.TotalScaleLevel);
    w.Key("TotalSpeedLevel").Int(u.TotalSpeedLevel);
    w.Key("TotalCapacityLevel").Int(u.TotalCapacityLevel);
    w.Key("ScaleLevel").Int(u.ScaleLevel);
    w.Key("SpeedLevel").Int(u.SpeedLevel);
    w.Key("CapacityLevel").Int(u.CapacityLevel);
    w.Key("LevelProgressPercentage")
        .Float(Finite(u.LevelProgressPercentage, 0.0f, kRecord, "LevelProgressPercentage"));
    w.Key("AdsUpgradeWatchedThisStage").Int(u.AdsUpgradeWatchedThisStage);
    w.Key("PurchasedNoAds").Bool(u.PurchasedNoAds);
    w.Key("CurrentOutfit").Int(u.CurrentOutfit);
    w.Key("SessionPlayed").Int(u.SessionPlayed);
    w.Key("LastTimeLogOut").String(u.LastTimeLogOut.ToIso());
    w.Key("LastTimeSpin").String(u.LastTimeSpin.ToIso());
    w.Key("Rated").Bool(u.Rated);
    w.Key("SpinCount").Int(u.SpinCount);
    w.Key("FirstTimeGift").Bool(u.FirstTimeGift);
    w.Key("FirstTimeChest").Bool(u.FirstTimeChest);
    w.Key("FirstTimeSellHalloween").Bool(u.FirstTimeSellHalloween);
    w.Key("IsBonusLevel").Bool(u.IsBonusLevel);
    w.Key("FirstTokenCount").Int(u.FirstTokenCount);
    w.Key("SecondTokenCount").Int(u.SecondTokenCount);
    w.Key("ThirdTokenCount").Int(u.ThirdTokenCount);
    w.Key("ForthTokenCount").Int(u.ForthTokenCount);
    w.Key("eventSkinPieceCollected").BeginObject();
    for (const auto& [piece, collected] : u.eventSkinPieceCollected) {
        w.Key(std::to_string(piece)).Bool(collected);
    }
    w.EndObject();
    w.EndObject();
}

void WriteSetting(JsonWriter& w, const SettingData& s) {
    constexpr std::string_view kRecord = "GameData.setting";
    w.BeginObject();
    w.Key("Sound").Float(Finite(s.Sound, 1.0f, kRecord, "Sound"));
    w.Key("Music").Float(Finite(s.Music, 1.0f, kRecord, "Music"));
    w.Key("Haptic").Int(s.Haptic);
    w.Key("HighPerformance").Int(s.HighPerformance);
    w.Key("EnablePN").Bool(s.EnablePN);
    w.Key("RequestedPN").Bool(s.RequestedPN);
    w.Key("iOSTrackingRequested").Bool(s.iOSTrackingRequested);
    w.Key("AndroidPNIndexes").BeginObject();
    for (const auto& [type, id] : s.AndroidPNIndexes) w.Key(PushNotificationTypeName(type)).Int(id);
    w.EndObject();
    w.EndObject();
}

}  // namespace

std::string ToJson(const GameData& record) {
    JsonWriter w;
    w.Reserve(1024);
    w.BeginObject();
    w.Key("User");
    WriteUser(w, record.User);
    w.Key("setting");
    WriteSetting(w, record.setting);
    w.EndObject();
    return w.Take();
}

std::string ToJson(const TemporalData& record) {
    return WriteSnapshot(record, "TemporalData", false);
}

std::string ToJson(const TemporalHalloweenData& record) {
    return WriteSnapshot(record, "TemporalHalloweenData", true);
}

}  // namespace sinkhole
