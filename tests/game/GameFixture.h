// GameFixture.h: a GameApp on a test clock with recording advertisement and notification services.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/data/Database.h"
#include "game/GameManager.h"
#include "platform/runtime/World.h"
#include "play/GameApp.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole::test {

// Records interstitial requests; while `fill` is set a request shows at once (start callback) and the
// test ends it with Finish().
class RecordingAds final : public IAdManager {
public:
    // One interstitial request: its placement, and the world time it was made, or 0 while no world
    // is set.
    struct Request {
        std::string placement;
        double at;
    };
    std::vector<Request> interstitials;
    bool fill = true;
    int inits = 0;
    // Holds one finish callback; showing another ad before Finish() replaces it.
    Callback pendingFinish;
    const World* world = nullptr;

    void Init() override { ++inits; }
    // The request is recorded before `fill` is checked, so an unfilled one still counts, but
    // neither of its callbacks runs.
    void ShowInterstitialAd(std::string_view placement, Callback onStart, Callback onFinish) override {
        interstitials.push_back({std::string(placement), world != nullptr ? world->Time() : 0.0});
        if (!fill) return;
        if (onStart) onStart();
        pendingFinish = std::move(onFinish);
    }
    // Ignores `fill` and records nothing; the reward is granted at once, before the ad finishes.
    void ShowRewardedAd(std::string_view, Callback onStart, Callback onFinish, Callback onReward) override {
        if (onStart) onStart();
        if (onReward) onReward();
        pendingFinish = std::move(onFinish);
    }
    void HideBanner() override {}
    void Finish() {
        // The slot is emptied before the callback runs, so a callback that shows another ad can
        // store its own finish without losing it.
        Callback finish = std::move(pendingFinish);
        pendingFinish = nullptr;
        if (finish) finish();
    }
};

class RecordingNotifications final : public IPushNotifications {
public:
    int requests = 0;
    std::vector<PushNotificationType> cancelled;
    // Filled together with `texts`: the same index in both is the same notification.
    std::vector<int> scheduledSeconds;
    std::vector<std::string> texts;
    void StartRequest() override { ++requests; }
    void CancelNotification(PushNotificationType type) override { cancelled.push_back(type); }
    void ScheduleNotification(PushNotificationType, std::string_view content, int seconds) override {
        texts.emplace_back(content);
        scheduledSeconds.push_back(seconds);
    }
};

inline DateTime At(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds);
}

// A game on a clock the test moves. `dataDir` empty: a store in memory.
struct GameHarness {
    // Assign through this pointer to move the game's time; the app's `now` function shares
    // ownership and reads the value on each call.
    std::shared_ptr<DateTime> clock = std::make_shared<DateTime>(At(1'700'000'000));
    // Both recorders are owned by the service set; these pointers only observe them.
    RecordingAds* ads = nullptr;
    RecordingNotifications* notifications = nullptr;
    std::unique_ptr<GameApp> app;

    explicit GameHarness(GameAppSetup setup = {}) {
        auto clockRef = clock;
        setup.now = [clockRef] { return *clockRef; };
        // The caller's own adjustment runs first, so the recorders replace any advertisement or
        // notification service it installed.
        auto previous = setup.adjustServices;
        setup.adjustServices = [this, previous](GameServiceSet& services) {
            if (previous) previous(services);
            auto recordingAds = std::make_unique<RecordingAds>();
            ads = recordingAds.get();
            services.ads = std::move(recordingAds);
            auto recordingNotifications = std::make_unique<RecordingNotifications>();
            notifications = recordingNotifications.get();
            services.notifications = std::move(recordingNotifications);
        };
        app = std::make_unique<GameApp>(std::move(setup));
        // Relies on GameApp's constructor having run adjustServices, which sets `ads`; the world
        // exists only from here on.
        ads->world = &app->GetWorld();
    }

    GameManager& Gm() { return *app->Manager(); }
    World& GetWorld() { return app->GetWorld(); }
    // Runs frames of `dt` until `seconds` of game time passed.
    void Run(double seconds, double dt = 0.02) {
        // Adding 0.5 rounds to the nearest frame count, so 0.04 at 0.02 gives 2 even if the
        // division lands just below. No fixed steps or input are run.
        const auto frames = static_cast<long>(seconds / dt + 0.5);
        for (long i = 0; i < frames; ++i) app->Update(dt, dt);
    }
};

// A fresh folder under the system's temporary one.
inline std::filesystem::path MakeTempDir(const std::string& name) {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("sinkhole-game-" + name + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    // An empty path tells the caller that the folder could not be made.
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

}  // namespace sinkhole::test
