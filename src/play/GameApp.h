// GameApp.h: the game as the drivers run it: owns the world, its scenes and systems, the store, the
// services, the drawn world and its cameras.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "ads/AdStack.h"
#include "base/config/HalloweenEventConfig.h"
#include "base/data/DateTime.h"
#include "game/ConfigLink.h"
#include "game/DisplaySettings.h"
#include "game/GameContext.h"
#include "game/SavedSettingSource.h"
#include "gameplay/GameLedger.h"
#include "gameplay/GameplayContext.h"
#include "level/LevelManager.h"
#include "platform/app/Game.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/render/CameraDirector.h"
#include "platform/runtime/Ref.h"
#include "platform/sdk/CloudCore.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/sdk/SimulatedStore.h"
#include "platform/time/Random.h"
#include "play/HoleOpeningSync.h"
#include "play/LevelHole.h"
#include "services/GameServiceSet.h"

namespace sinkhole {

class AddressOpener;
class AudioBackend;
class DisplayControl;
class Haptics;
class World;
class PhysicsSystem;
class ConfigManager;
class IPreferenceStore;
class IEventTable;
class EventLog;
class AnalyticsRevenueAds;
class GameApp;
class GameManager;
class LevelHole;
class LevelManager;
struct PlatformServices;
namespace render {
class RenderWorld;
}
namespace scene {
class RenderSync;
}
namespace tween {
class TweenSystem;
}

struct GameAppSetup {
    std::filesystem::path dataDir;  // the preference store lives here; empty: a store in memory
    std::function<std::unique_ptr<IPreferenceStore>()> makeStore;  // set: the store, instead of the above
    std::filesystem::path assetsDir;  // the game's data; empty: built-in defaults, no panel templates
    std::uint64_t seed = 1;
    int startLevel = 0;  // above 0: a first launch starts at this level
    AudioBackend* audio = nullptr;  // null: no sound player
    Haptics* haptics = nullptr;
    glm::ivec2 nativeSize{540, 960};
    DisplayControl* display = nullptr;  // the driver's display; null: requests are only recorded
    std::function<DateTime()> now;  // empty: the system clock
    std::optional<GameTimings> timings;  // replaces the configuration's values (tests)
    // Replaces the default services (tests hand in recording fakes).
    std::function<void(GameServiceSet&)> adjustServices;
    // Draws the interface over the scene and lets it take presses before the joystick does.
    bool drawInterface = true;
    // Keeps a render world in step with the scene (off headless, where nothing is drawn).
    bool render = true;
    // Above 0: the game asks to quit once this many levels were finished (and the next one loaded).
    int levelsToFinish = 0;
    // Called with every frame's input before the game sees it; an autopilot writes its own input here.
    std::function<void(GameApp& game, InputFrame& input)> autopilot;
    // Someone can see and close a full-screen ad (the window, the autopilot, a test that closes them).
    // Without one every full-screen show fails to display, so nothing waits for a closing tap.
    bool adViewer = false;
    // The device reports no network (--offline).
    bool offline = false;
    // Adds its own figures to the run's report (the autopilot's tallies).
    std::function<void(const GameApp& game, nlohmann::json& report)> report;
    // The hash a recorded run and its replay compare at the end.
    std::function<std::uint64_t(const GameApp& game)> stateHash;
};

// Builds the world and its three scenes and runs the start-up by loading the first one: Splash holds the
// managers and the interface, Gameplay the level flow with the hole on the shipped maps, Halloween the
// seasonal level flow on the seasonal maps.
class GameApp final : public IGame {
public:
    explicit GameApp(GameAppSetup setup);
    explicit GameApp(PlatformServices& platform);
    // The setup made from the platform, changed by `adjust` before the game is built.
    GameApp(PlatformServices& platform, const std::function<void(GameAppSetup&)>& adjust);
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The world clock's time scale, so the drivers' fixed steps and frame time follow it.
    double TimeScale() const override;
    void OnAppEvent(AppEvent event) override;
    void OnInput(const InputFrame& input) override;
    void FixedStep(double fixedSeconds) override;
    void Update(double dt, double unscaledDt) override;
    void Draw(DrawContext& draw) override;
    bool WantsQuit() const override;
    GameDebugStats DebugStats() const override;
    void AddToReport(nlohmann::json& report) const override;
    std::vector<std::string> BrokenInvariants() const override;
    std::optional<std::uint64_t> StateHash() const override;

    World& GetWorld() { return *world_; }
    GameManager* Manager() const;
    IPreferenceStore& Store() { return *store_; }
    GameServiceSet& Services() { return services_; }
    RecordingDisplaySettings& Display() { return display_; }
    // The hole and the level flow of the gameplay scene while it is loaded, else null.
    LevelHole* Hole() const { return hole_.Get(); }
    LevelManager* Level() const;
    // Levels finished since the gameplay scene started.
    int LevelsFinished() const;
    render::CameraDirector& Cameras() { return cameras_; }
    // The camera the last frame was drawn with.
    const render::Camera& ViewCamera() const { return viewCamera_; }
    render::RenderWorld* Scene() { return renderWorld_.get(); }
    FloatingJoystick& Joystick() { return joystick_; }
    const GameLedger& Ledger() const { return ledger_; }
    // The simulated ad network and the advertisement managers over it (null when a test handed in its own
    // advertisement service).
    SimulatedAdNetwork* AdNetwork() { return adNetwork_.get(); }
    const SimulatedAdNetwork* AdNetwork() const { return adNetwork_.get(); }
    AdStack* Ads() { return adStack_.get(); }
    // The simulated store the purchases go through.
    SimulatedStore* Purchasing() { return purchasing_.get(); }
    // The device's local notifications (the schedule, the permission prompt).
    LocalNotifications& Notifications() { return *localNotifications_; }
    const CloudCore& Cloud() const { return cloudCore_; }

private:
    void RegisterScenes();
    void BuildSplash(World& world);
    void BuildGameplay(World& world, bool halloween = false);
    void FindPlay();
    void OpenEventLog();
    void BuildAds();
    void BuildStore();
    void OnAdCover(bool covered);
    void SetCovered(bool& flag, bool covered);
    bool Covered() const { return adCovering_ || sheetCovering_; }
    bool AdTakesInput(const InputFrame& input);
    bool SheetTakesInput(const InputFrame& input);
    bool PromptTakesInput(const InputFrame& input);
    void ShowDeliveredNotifications();
    float BannerHeight() const;

    GameAppSetup setup_;
    std::unique_ptr<IPreferenceStore> store_;
    std::unique_ptr<IEventTable> eventTable_;  // in the store's own file when it is on disk
    std::unique_ptr<EventLog> eventLog_;  // what the SDKs received, committed once per frame
    std::int64_t frames_ = 0;
    std::shared_ptr<const ConfigManager> config_;
    GameServiceSet services_;
    std::unique_ptr<AnalyticsRevenueAds> revenue_;
    std::unique_ptr<AddressOpener> addressOpener_;  // the store page, from the rating prompt
    RecordingDisplaySettings display_;
    std::unique_ptr<IDisplaySettings> platformDisplay_;
    SavedSettingSource settingSource_;
    HalloweenEventConfig halloweenEvent_;
    GameContext context_;
    std::unique_ptr<World> world_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<tween::TweenSystem> tweens_;
    std::unique_ptr<render::RenderWorld> renderWorld_;
    std::unique_ptr<scene::RenderSync> renderSync_;
    render::CameraDirector cameras_;
    render::Camera viewCamera_;  // the director's output of the last frame: drawn with, projected through
    GameLedger ledger_;  // props and money through the holder and the hole, over the whole run
    Random gameplayRandom_;
    Random incidentalRandom_;  // wake delays and sold props' spins, apart from the gameplay draws
    GameplayContext gameplay_;  // what the map-side components read; its hole parts follow the scene
    FloatingJoystick joystick_;
    std::int64_t fixedSteps_ = 0;
    double gameSeconds_ = 0;
    Ref<LevelHole> hole_;
    Ref<LevelManager> level_;
    Ref<HoleOpeningSync> opening_;
    Random adRandom_;  // the network's draws, seeded from the game's seed apart from the gameplay draws
    std::unique_ptr<SimulatedAdNetwork> adNetwork_;
    std::unique_ptr<AdStack> adStack_;
    Random storeRandom_;  // the store's draws, apart from the others
    std::unique_ptr<SimulatedStore> purchasing_;
    std::unique_ptr<LocalNotifications> localNotifications_;
    CloudCore cloudCore_;
    std::vector<std::string> delivered_;  // notifications that fell due while the game was closed
    double scaleUnderAd_ = 1.0;
    bool adCovering_ = false;
    bool sheetCovering_ = false;  // the store's purchase sheet
    InputFrame ownInput_;  // the autopilot's copy, kept so its storage is reused
    mutable int statsObjects_ = -1;
    mutable int statsComponents_ = 0;
};

}  // namespace sinkhole
