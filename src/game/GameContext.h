// GameContext.h: everything the managers take from whoever builds the world (the app, or a test).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/data/DateTime.h"
#include "game/ConfigLink.h"
#include "game/GameConst.h"
#include "game/QFGameSetting.h"

namespace sinkhole {

class IDisplaySettings;
class IPreferenceStore;
class RemoteConfigManager;
class IAdManager;
class IAppOpenAds;
class IAttribution;
class IAnalytics;
class ICloudServices;
class IPushNotifications;
class AnalyticsRevenueAds;
class IStore;
class HalloweenEventConfig;

// Set as a world service (World::SetService<GameContext>) before the first scene is built. Every pointer
// may be null: the managers then do without (a null store is a store in memory, null services are
// unavailable ones).
struct GameContext {
    IPreferenceStore* store = nullptr;
    std::function<DateTime()> now = &DateTime::Now;
    GameTimings timings;  // from the game configuration
    QFGameSetting gameSetting;
    GameConst keys;
    IDisplaySettings* display = nullptr;
    RemoteConfigManager* remoteConfig = nullptr;
    IAdManager* ads = nullptr;
    IAppOpenAds* appOpenAds = nullptr;
    IAttribution* attribution = nullptr;
    IAnalytics* analytics = nullptr;
    ICloudServices* cloud = nullptr;
    IPushNotifications* notifications = nullptr;
    AnalyticsRevenueAds* revenue = nullptr;  // where paid advertisement impressions are reported
    IStore* purchasing = nullptr;  // the in-app purchasing service
    // Shows the initial screen once the playable scene is loaded (null: nothing is shown, as in tests
    // without an interface).
    std::function<void()> showInitialScreen;
    // The device reports no network (--offline, or the ad network's settings).
    bool offline = false;
    // Opens the no-internet popup (null: nothing opens).
    std::function<void()> showNoInternet;
    // Tells the player something in a small popup (null: the log line alone).
    std::function<void(const std::string&)> tellPlayer;
    // Opens a web address outside the game (the store page); true when something opened. Null: nothing
    // opens (logged by the caller).
    std::function<bool(std::string_view address)> openAddress;
    // The seasonal event's window (null: the defaults) and its clock (empty: `now`); the clock may be moved
    // by the event's setting, so the event opens outside its season.
    const HalloweenEventConfig* halloweenEvent = nullptr;
    std::function<DateTime()> eventNow;
    // Above 0: a first launch (no saved game yet) starts the normal mode at this level (--start-level).
    int startLevel = 0;
};

}  // namespace sinkhole
