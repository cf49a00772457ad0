// GameData.h: the player's saved profile (UserData) and settings (SettingData).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/data/DateTime.h"
#include "base/data/PushNotificationType.h"

namespace sinkhole {

inline constexpr int kSkinCount = 27;

// Rewarded advertisements needed to unlock each skin, by skin index.
const std::vector<int>& DefaultSkinAdsCount();

struct UserData {
    double Money = 0.0;  // money of the active mode
    int Level = 1;  // level of the active mode, from 1
    std::vector<int> SkinAdsCount = DefaultSkinAdsCount();
    std::vector<int> SkinAdsWatched = std::vector<int>(kSkinCount, 0);
    std::string Name = "Player";
    int CurrentSkinIndex = 0;
    int TotalScaleLevel = 0;
    int TotalSpeedLevel = 0;
    int TotalCapacityLevel = 0;
    int ScaleLevel = 0;
    int SpeedLevel = 0;
    int CapacityLevel = 0;
    float LevelProgressPercentage = 0.0f;
    int AdsUpgradeWatchedThisStage = 0;
    bool PurchasedNoAds = false;
    int CurrentOutfit = 3;  // skin the hole wears
    int SessionPlayed = 0;
    DateTime LastTimeLogOut;
    DateTime LastTimeSpin;
    bool Rated = false;
    int SpinCount = 0;
    bool FirstTimeGift = true;
    bool FirstTimeChest = true;
    bool FirstTimeSellHalloween = false;
    bool IsBonusLevel = false;
    int FirstTokenCount = 0;
    int SecondTokenCount = 0;
    int ThirdTokenCount = 0;
    int ForthTokenCount = 0;
    std::map<int, bool> eventSkinPieceCollected = {{1, false}, {2, false}, {3, false}, {4, false}};

    // Both date-times start at `now`.
    explicit UserData(DateTime now) : LastTimeLogOut(now), LastTimeSpin(now) {}

    // The skin arrays may be shorter than kSkinCount in old saves; read and write them through these.
    // Advertisements needed for a skin: the saved entry, else the default table's; 0 outside 0..26.
    int AdsNeededForSkin(int skin) const;
    // Advertisements watched towards a skin: the saved entry, else 0.
    int AdsWatchedForSkin(int skin) const;
    // Grows a short array with zeros as needed; ignores skins outside 0..26.
    void SetAdsWatchedForSkin(int skin, int count);

    bool operator==(const UserData&) const = default;
};

struct SettingData {
    float Sound = 1.0f;
    float Music = 1.0f;
    int Haptic = 1;
    int HighPerformance = 1;  // 1: 60 fps at full resolution; otherwise 30 at half
    bool EnablePN = false;
    bool RequestedPN = false;
    bool iOSTrackingRequested = false;
    std::map<PushNotificationType, int> AndroidPNIndexes;

    bool operator==(const SettingData&) const = default;
};

struct GameData {
    UserData User;
    SettingData setting;

    explicit GameData(DateTime now) : User(now) {}

    bool operator==(const GameData&) const = default;
};

}  // namespace sinkhole
