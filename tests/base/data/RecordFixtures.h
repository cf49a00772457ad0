// RecordFixtures.h: records for the data tests: a fixed "now", golden files, and records far from defaults.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "base/data/GameData.h"
#include "base/data/TemporalData.h"

namespace sinkhole::test {

// 2024-10-31T20:15:03.1234567 local time; the tests pin TZ to "UTC-7" so it reads +07:00.
inline constexpr const char* kZone = "UTC-7";
// Call it only while the zone is pinned: the fields are local, so another zone would give another
// instant.
inline DateTime FixedNow() {
    return DateTime::FromLocal(2024, 10, 31, 20, 15, 3, 1234567);
}

inline std::string ReadGolden(const std::string& name) {
    // The path starts at the source directory set by the build, so the working directory does not
    // matter. A missing file gives an empty string, which then fails the comparison.
    std::ifstream in(std::string(SINKHOLE_SOURCE_DIR) + "/tests/base/data/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Line ends at the end of the file are dropped below, because the text from ToJson is compared
    // exactly and has none.
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
    return content;
}

inline std::vector<Obstacledata> SomeObstacles(int count, int seed = 0) {
    std::vector<Obstacledata> obstacles;
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i + seed);
        // Multiples such as f * 0.1f give floats without an exact decimal form. With 12 obstacles
        // the last itemIndex wraps from 11 to 0, and the tiers cycle through 0, 1 and 2. The seed
        // moves only the floats.
        obstacles.push_back({{f * 0.1f, 0.5f, -f * 1.25f},
                             {0.0f, f * 7.3f, 180.0f},
                             {1.0f, 1.0f + f * 0.01f, 2.5f},
                             i % 11,
                             static_cast<ItemTier>(i % 3)});
    }
    return obstacles;
}

// Needs the pinned zone, as its dates are local. The values are tied to GameData.changed.json, and
// the database tests search the saved text for "Level":17, so change them together.
inline GameData ChangedGameData() {
    GameData d(FixedNow());
    UserData& u = d.User;
    u.Money = 12345.678;
    u.Level = 17;
    u.SkinAdsCount = {5, 4, 3};
    // Index 26 is the highest skin the readers accept. The subscript does not grow the vector, so
    // the default array must already reach that far.
    u.SkinAdsWatched[26] = 2;
    // Holds a non-ASCII letter plus a quote, line feed, tab and backslash, which JSON must escape.
    u.Name = "Zoë \"quoted\"\n\t\\";
    u.CurrentSkinIndex = 4;
    u.TotalScaleLevel = 9;
    u.TotalSpeedLevel = 8;
    u.TotalCapacityLevel = 7;
    u.ScaleLevel = 3;
    u.SpeedLevel = 2;
    u.CapacityLevel = 1;
    u.LevelProgressPercentage = 0.1f;
    u.AdsUpgradeWatchedThisStage = 2;
    u.PurchasedNoAds = true;
    u.CurrentOutfit = 26;
    u.SessionPlayed = 40;
    // Six ticks are .0000006 seconds, so the zeros after the point must survive.
    u.LastTimeLogOut = DateTime::FromLocal(2025, 1, 2, 3, 4, 5, 6);
    u.LastTimeSpin = DateTime::FromLocal(2023, 12, 31, 23, 59, 59);
    u.Rated = true;
    u.SpinCount = 3;
    u.FirstTimeGift = false;
    u.FirstTimeChest = false;
    u.FirstTimeSellHalloween = true;
    u.IsBonusLevel = true;
    u.FirstTokenCount = 1;
    u.SecondTokenCount = 2;
    u.ThirdTokenCount = 3;
    u.ForthTokenCount = 4;
    // Entry 2 changes one of the four defaults, while 9 adds a fifth.
    u.eventSkinPieceCollected[2] = true;
    u.eventSkinPieceCollected[9] = true;
    SettingData& s = d.setting;
    s.Sound = 0.0f;
    s.Music = 0.3f;
    s.Haptic = 0;
    s.HighPerformance = 0;
    s.EnablePN = true;
    s.RequestedPN = true;
    s.iOSTrackingRequested = true;
    s.AndroidPNIndexes[PushNotificationType::RemindComeback] = 1234;
    s.AndroidPNIndexes[PushNotificationType::Total] = -5;
    return d;
}

// One template serves both snapshot types because they share these member names. The seed changes
// levelToLoad, TotalMoney and the obstacles, enough to tell two snapshots apart.
template <typename Snapshot>
Snapshot ChangedSnapshot(int seed = 0) {
    Snapshot s;
    s.loadCompleteNewLevel = false;
    s.levelToLoad = 5 + seed;
    s.additionMoney = 0.1;
    // Far below 2^53, so adding a small seed is still exact in a double.
    s.TotalMoney = 1e15 + seed;
    s.obstaclesData = SomeObstacles(12, seed);
    s.TotalScaleLevel = 6;
    s.TotalSpeedLevel = 5;
    s.TotalCapacityLevel = 4;
    s.ScaleLevel = 3;
    s.SpeedLevel = 2;
    s.CapacityLevel = 1;
    s.LevelProgressPercentage = 0.95f;
    s.AdsUpgradeWatchedThisStage = 1;
    return s;
}

}  // namespace sinkhole::test
