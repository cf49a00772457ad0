// ScreensFixture.h: a world with the whole interface built from the project's data (screens, popups,
// overlay), plain saved and runtime data, the shipped economy, and recording sound, haptics and
// advertisements.
#pragma once

#include <string>
#include <vector>

#include "base/config/ConfigManager.h"
#include "base/data/GameData.h"
#include "feedback/SettingSource.h"
#include "game/DisplaySettings.h"
#include "game/GameContext.h"
#include "game/RuntimeData.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/runtime/World.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/PlayLoopLinks.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/effects/RegisterEffectComponents.h"
#include "screens/popups/RegisterPopupComponents.h"
#include "services/RemoteConfigManager.h"
#include "services/ServiceInterfaces.h"
#include "uikit/GUIManager.h"
#include "uikit/UiBootstrap.h"
#include "uikit/UiFixture.h"
#include "uikit/UiRegistry.h"

namespace sinkhole::testing {

inline const ConfigManager& ScreensConfig() {
    static const ConfigManager config = ConfigManager::Load(SourceDir() / "data");
    return config;
}

// Rewarded requests: with `fill` the advertisement starts at once and the test finishes it (watched or not).
class RecordingRewardedAds final : public IAdManager {
public:
    // Placements in the order requested, including requests that were not filled.
    std::vector<std::string> rewarded;
    // When false, a request is recorded and dropped: none of its callbacks run.
    bool fill = true;
    Callback pendingFinish;
    Callback pendingReward;

    void Init() override {}
    void ShowInterstitialAd(std::string_view, Callback, Callback) override {}
    void ShowRewardedAd(std::string_view placement, Callback onStart, Callback onFinish,
                        Callback onReward) override {
        rewarded.emplace_back(placement);
        if (!fill) return;
        if (onStart) onStart();
        // Kept until End is called. There is one slot for each callback, so a second filled
        // request replaces the first one's.
        pendingFinish = std::move(onFinish);
        pendingReward = std::move(onReward);
    }
    void HideBanner() override {}
    // The advertisement ends; `watched` grants its reward first.
    void End(bool watched) {
        // The callbacks move to locals and the members are cleared before either runs. A callback
        // that requests another advertisement can then store its own pair, and calling End again
        // does nothing.
        Callback reward = std::move(pendingReward);
        Callback finish = std::move(pendingFinish);
        pendingReward = nullptr;
        pendingFinish = nullptr;
        // The reward comes before the finish, so code reacting to the finish can already see what
        // was granted.
        if (watched && reward) reward();
        if (finish) finish();
    }
};

// Reports a 540x960 display and whatever `online` says, so a test can go offline midway.
class SwitchableNetwork final : public IDisplaySettings {
public:
    bool online = true;
    glm::ivec2 NativeSize() const override { return {540, 960}; }
    void SetTargetFrameRate(int) override {}
    void SetResolution(glm::ivec2) override {}
    bool NetworkReachable() const override { return online; }
};

struct ScreensFixture {
    World world;
    RecordingAudioBackend audio;
    RecordingHaptics haptics;
    FixedSettings settings;
    // The saved data and the runtime data start at the same fixed moment, which keeps runs
    // independent of the real clock. `data` is declared first because `runtime` is built from it.
    GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
    RuntimeData runtime{data, nullptr, DateTime::FromUnixSeconds(1'700'000'000)};
    RecordingRewardedAds ads;
    RemoteConfigManager remote;
    SwitchableNetwork network;
    GameContext context;
    GUIManager* gui = nullptr;
    PlayLoopLinks* links = nullptr;
    int startPlays = 0;

    ScreensFixture() {
        world.SetService<AudioBackend>(&audio);
        world.SetService<Haptics>(&haptics);
        world.SetService<ISettingSource>(&settings);
        context.ads = &ads;
        context.remoteConfig = &remote;
        context.display = &network;
        world.SetService<GameContext>(&context);
        // Component types must be known before BuildUi loads templates that name them.
        RegisterUiComponents(world.Registry());
        RegisterScreenComponents(world.Registry());
        RegisterPopupComponents(world.Registry());
        RegisterEffectComponents(world.Registry());
        auto type = world.Registry().Register<TestPanel>("TestPanel");
        uifields::PanelFields(type);
        // Returns false for a value that is not a string or names no panel id, and leaves the
        // panel's id as it was.
        type.Custom("id", "a panel id name", [](TestPanel& p, const Json& j) {
            const auto id = j.is_string() ? UiPanelTypeFromName(j.get<std::string>()) : std::nullopt;
            if (id) p.id = *id;
            return id.has_value();
        });
        UiSetup setup;
        setup.assetsDir = SourceDir() / "data";
        setup.sounds = &ScreensConfig().Audio;
        gui = &BuildUi(world, setup);
        PlayLoopHooks hooks;
        // The hooks capture `this`, so the fixture must stay where it was constructed. Starting
        // play only raises the counter.
        hooks.startPlay = [this] { ++startPlays; };
        hooks.runtime = [this] { return &runtime; };
        hooks.config = [] { return &ScreensConfig().Game; };
        links = &SetUpPlayLoopScreens(world, std::move(hooks));
    }
    ~ScreensFixture() { runtime.Dispose(); }

    // A stand-in panel for an id another piece builds (no-internet, shop...), counting its appearances.
    void AddStandInPanel(UiPanelType id) {
        // The id's name is used as the template name, the file name and the panel's own id, so the
        // GUI manager can find the panel by id. Call this before the panel is requested.
        const std::string name(UiPanelTypeName(id));
        world.Templates().Load(Json::parse(R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform", "stretch": true}, {"type": "TestPanel", "id": ")" +
                                           name + R"("}]})"),
                               name + ".json");
    }
    // Null when the panel under this id is not a TestPanel, such as a real one.
    TestPanel* StandIn(UiPanelType id) const { return dynamic_cast<TestPanel*>(gui->GetPanel(id)); }

    ui::WidgetSystem& Widgets() const { return *ui::WidgetSystem::Of(world); }
    // A press and release at the centre of this very button, through hit testing; false when it is covered.
    bool Tap(ui::Button& button) {
        ui::WidgetSystem& system = Widgets();
        const glm::vec2 at = system.ScreenCentre(button);
        // Nothing is pressed when another button, or none, is hit at the centre, so a false result
        // has no side effects.
        if (system.ButtonAt(at) != &button) return false;
        system.PointerDown(at);
        system.PointerUp(at);
        return true;
    }
    // How many times a clip (by its file stem, "upgrade") was played.
    int Played(const std::string& clip) const {
        int count = 0;
        for (const auto& played : audio.History()) count += audio.ClipName(played.clip) == clip;
        return count;
    }
    // Steps the world frame by frame, so timers and tweens advance as in play; 30 frames at the
    // default step make half a second.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) world.Update(dt, dt);
    }
};

}  // namespace sinkhole::testing
