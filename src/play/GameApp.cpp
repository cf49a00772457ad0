// GameApp.cpp: the game's composition root: store, configuration, services, world, scenes and start-up.
#include "play/GameApp.h"

#include "platform/app/AddressOpener.h"

#include <nlohmann/json.hpp>
#include <random>

#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "feedback/AudioAssistant.h"
#include "game/AnalyticManager.h"
#include "game/ApplicationEvents.h"
#include "game/CloudServicesManager.h"
#include "game/EventGlobalManager.h"
#include "game/GameManager.h"
#include "game/ILevelManager.h"
#include "game/GameServices.h"
#include "game/IAPManager.h"
#include "game/LoadingManager.h"
#include "game/PlatformDisplaySettings.h"
#include "game/PushNotificationManager.h"
#include "game/SceneIndex.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/PropKeeper.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "platform/app/DrawContext.h"
#include "platform/app/PlatformServices.h"
#include "platform/audio/AudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/EventLog.h"
#include "platform/prefs/MemoryEventTable.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqliteEventTable.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/render/IRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "platform/scene/RenderSync.h"
#include "platform/sdk/AdCard.h"
#include "platform/sdk/NotificationPrompt.h"
#include "platform/sdk/StoreSheet.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/WidgetSystem.h"
#include "play/PlayScene.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/bonus/ScreenBonusLevelReward.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/popups/PopupNotification.h"
#include "screens/effects/RegisterEffectComponents.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupNotification.h"
#include "screens/popups/RegisterPopupComponents.h"
#include "screens/popups/VictoryScreen.h"
#include "screens/popups/VictoryScreenHalloween.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/SdkServices.h"
#include "uikit/UiBootstrap.h"

namespace sinkhole {
namespace {

// Translates the platform's parts into the setup. Without options the seed is 1 and the start
// level 0. Audio, haptics and display are handed over as pointers that may be null, which the
// constructor checks for.
GameAppSetup SetupFrom(PlatformServices& platform) {
    GameAppSetup setup;
    setup.dataDir = platform.dataDir;
    setup.assetsDir = platform.assetsDir;
    setup.seed = platform.options != nullptr ? platform.options->seed : 1;
    setup.startLevel = platform.options != nullptr ? platform.options->startLevel : 0;
    setup.audio = platform.audio;
    setup.haptics = platform.haptics;
    setup.display = platform.display;
    setup.render = !platform.headless;
    // A window has a player; a screenshot or video run and a headless one have nobody to close an ad. A
    // replay has whoever its recorded run had.
    setup.adViewer = !platform.headless && (platform.options == nullptr ||
                                            (platform.options->screenshot.empty() && platform.options->video.empty()));
    // An explicit answer overrides the one worked out above, in either direction.
    if (platform.viewer) setup.adViewer = *platform.viewer;
    // A recorded or replayed run reads the clock both runs share.
    if (platform.wallClock) setup.now = [clock = platform.wallClock] { return DateTime{clock()}; };
    return setup;
}

// The seasonal maps are played at night: a pale blue moon low in the sky, violet ambient, a dark sky.
render::Lighting NightLighting() {
    // Fields not set here keep the renderer's defaults. BuildGameplay() picks between this and the
    // default lighting each time it builds a play scene.
    render::Lighting night;
    night.direction = {-0.4f, -1.0f, -0.6f};
    night.colour = {0.72f, 0.78f, 1.0f};
    night.intensity = 0.7f;
    night.skyAmbient = {0.30f, 0.24f, 0.46f};
    night.groundAmbient = {0.22f, 0.14f, 0.12f};
    night.rimColour = {1.0f, 0.62f, 0.25f};
    night.rimStrength = 0.35f;
    night.clearColour = {0.07f, 0.05f, 0.16f};
    return night;
}

}  // namespace

GameApp::GameApp(PlatformServices& platform) : GameApp(SetupFrom(platform)) {}

namespace {
// Lets the caller change the setup before the main constructor reads it. A delegating constructor
// can pass only expressions, hence the helper; an empty `adjust` is allowed.
GameAppSetup Adjusted(GameAppSetup setup, const std::function<void(GameAppSetup&)>& adjust) {
    if (adjust) adjust(setup);
    return setup;
}
}  // namespace

GameApp::GameApp(PlatformServices& platform, const std::function<void(GameAppSetup&)>& adjust)
    : GameApp(Adjusted(SetupFrom(platform), adjust)) {}

// Builds in dependency order: store, event log, configuration, services, context, world, and last
// the Splash scene, whose objects look all of these up. display_ is initialised from setup_ after
// the argument was moved, so setup_ has to stay declared before display_ in the class.
GameApp::GameApp(GameAppSetup setup) : setup_(std::move(setup)), display_(setup_.nativeSize) {
    // A store made by the caller comes first, then memory when there is no data folder, then the
    // store on disk.
    if (setup_.makeStore) {
        store_ = setup_.makeStore();
    } else if (setup_.dataDir.empty()) {
        store_ = std::make_unique<MemoryPreferenceStore>();
    } else {
        store_ = OpenPreferenceStore(setup_.dataDir);
    }
    // Needs the store, and has to come before the default services, which receive the log's
    // pointer.
    OpenEventLog();
    if (!setup_.assetsDir.empty()) {
        config_ = LoadGameConfig(setup_.assetsDir);
        if (config_) context_.timings = TimingsOf(*config_);
        try {
            context_.gameSetting = QFGameSetting::Load(QFGameSetting::FileIn(setup_.assetsDir));
        } catch (const ConfigError& error) {
            // A configuration error is logged and start-up goes on, here and for the seasonal
            // event below.
            log::Error("config", error.what(), "; the build settings keep their defaults");
        }
    }
    context_.keys = GameConst::Load(setup_.assetsDir, setup_.dataDir);
    try {
        halloweenEvent_ = HalloweenEventConfig::Load(setup_.assetsDir, setup_.dataDir);
    } catch (const ConfigError& error) {
        log::Error("config", error.what(), "; the seasonal event keeps its default window");
    }
    context_.halloweenEvent = &halloweenEvent_;
    log::Info("config", "account keys: ", context_.keys.Describe());

    // Applied after the configuration's timings, so explicit ones win.
    if (setup_.timings) context_.timings = *setup_.timings;
    services_ = GameServiceSet::Default(eventLog_.get());
    {
        // A caller's clock replaces the system's, and the lambda below turns its ticks into whole
        // seconds.
        const std::function<DateTime()> now =
            setup_.now ? setup_.now : std::function<DateTime()>(&DateTime::Now);
        localNotifications_ = std::make_unique<LocalNotifications>(
            setup_.dataDir, [now] { return now().ticks / DateTime::kTicksPerSecond; });
        // The prompt waits for a player; the autopilot and runs without a window get the usual answer.
        localNotifications_->SetViewer(setup_.adViewer && !setup_.autopilot);
        // What the system showed while the game was closed, before this start replaces the reminder.
        for (const LocalNotification& n : localNotifications_->TakeDelivered()) delivered_.push_back(n.text);
        services_.notifications = std::make_unique<PushNotificationManager>(*localNotifications_);
        services_.cloud = std::make_unique<SdkCloudServices>(cloudCore_);
    }
    // Runs after the default services are in place, so any of them can be swapped, and before the
    // context copies their raw pointers. A service replaced later would leave the context pointing
    // at the old one.
    if (setup_.adjustServices) setup_.adjustServices(services_);
    // The remote values: the stand-in for a fetch is an optional file in the data folder.
    if (services_.remoteConfig) {
        // Done before the ad stack and the revenue tracker are given the remote configuration.
        services_.remoteConfig->Fetch(setup_.dataDir);
        services_.remoteConfig->Activate();
    }

    context_.store = store_.get();
    context_.startLevel = setup_.startLevel;
    // Without a clock in the setup the context keeps the one it already has.
    if (setup_.now) context_.now = setup_.now;
    if (halloweenEvent_.clock) {
        // The event's clock starts at the setting's time and runs on with the game's clock.
        const std::function<DateTime()> now = context_.now;
        // Taken once, so the event's time moves at the pace of the game's clock. If the event is
        // set to 12:00 while the game reads 09:00, the offset is three hours, and at 09:30 the
        // event reads 12:30.
        const std::int64_t offset = halloweenEvent_.clock->ticks - now().ticks;
        context_.eventNow = [now, offset] { return DateTime{now().ticks + offset}; };
        log::Info("game", "the seasonal event's clock starts at ", halloweenEvent_.clock->ToIso());
    }
    if (setup_.display != nullptr)
        platformDisplay_ = std::make_unique<PlatformDisplaySettings>(*setup_.display);
    // The platform's display is used when there is one; otherwise the app's own, made from the
    // setup's native size.
    context_.display = platformDisplay_ ? platformDisplay_.get() : &display_;
    context_.remoteConfig = services_.remoteConfig.get();
    context_.offline = setup_.offline;
    context_.attribution = services_.attribution.get();
    context_.analytics = services_.analytics.get();
    context_.cloud = services_.cloud.get();
    context_.notifications = services_.notifications.get();
    // The tracker takes both services by reference, so it is made only when both exist.
    if (services_.analytics && services_.remoteConfig) {
        // The two functions below capture this raw pointer, so the event log has to outlive the
        // tracker that uses them.
        EventLog* events = eventLog_.get();
        AnalyticsRevenueAds::Store book;
        book.read = [events](std::string_view key) { return events->Read(key); };
        book.write = [events](std::string key, std::string value) {
            events->Write(std::move(key), std::move(value));
        };
        revenue_ = std::make_unique<AnalyticsRevenueAds>(*services_.analytics, *services_.remoteConfig, book,
                                                         context_.now);
        context_.revenue = revenue_.get();
    }
    context_.showInitialScreen = [] { ScreenInitialScreen::Show(false); };
    context_.showNoInternet = [] { PopupNoInternet::Show(); };
    context_.tellPlayer = [](const std::string& message) { PopupNotification::Show(message, 6.0f); };
    // Only a window with a player behind it starts the system's opener; other runs log the request.
    addressOpener_ = std::make_unique<AddressOpener>(
        setup_.adViewer && !setup_.autopilot ? AddressOpener::kSystemOpener : "");
    context_.openAddress = [opener = addressOpener_.get()](std::string_view address) {
        return opener->Open(address);
    };

    // The world comes before physics, tweens and render sync, which are built on a reference to
    // it; the destructor takes them down the other way round.
    world_ = std::make_unique<World>();
    physics_ = std::make_unique<PhysicsSystem>(*world_);
    tweens_ = std::make_unique<tween::TweenSystem>(*world_);
    // Without rendering both pointers stay null, and Draw() and BuildGameplay() check for that.
    if (setup_.render) {
        renderWorld_ = std::make_unique<render::RenderWorld>();
        renderSync_ = std::make_unique<scene::RenderSync>(*world_, *renderWorld_);
    }
    // Services are set before a scene is loaded, so components can find them from their creation
    // on.
    world_->SetService<GameContext>(&context_);
    gameplayRandom_.Seed(setup_.seed);
    gameplay_.ledger = &ledger_;
    gameplay_.random = &gameplayRandom_;
    // A second random stream from the same seed: a run still repeats, and draws made here do not
    // shift the sequence of the gameplay stream. The ads and the store get their own streams in
    // the same way.
    incidentalRandom_.Seed(setup_.seed ^ 0x3a4e5eed0b0d1e5ULL);
    gameplay_.incidentalRandom = &incidentalRandom_;
    // Finds the manager at each call, because it does not exist yet and is created by the Splash
    // scene. Without a manager or a level the answer is false.
    gameplay_.isHalloween = [this] {
        GameManager* game = Manager();
        return game != nullptr && game->LevelManager != nullptr && game->LevelManager->IsHalloween();
    };
    gameplay_.showHalloweenLevelEnd = [] { VictoryScreenHalloween::Show(); };
    gameplay_.showLevelEnd = [](bool bonusLevel) {
        if (bonusLevel) {
            ScreenBonusLevelReward::Show();
            return;
        }
        VictoryScreen::Show();
    };
    world_->SetService<GameplayContext>(&gameplay_);
    world_->SetService<ISettingSource>(&settingSource_);
    // Without a configuration these pointers are not set, and BuildGameplay() leaves its scene
    // empty.
    if (config_) {
        OfferConfig(*world_, *config_);
        gameplay_.game = &config_->Game;
        gameplay_.halloweenGame = &config_->HalloweenGame;
    }
    if (setup_.audio != nullptr) world_->SetService<AudioBackend>(setup_.audio);
    if (setup_.haptics != nullptr) world_->SetService<Haptics>(setup_.haptics);

    if (setup_.drawInterface) {
        // Keeps the joystick from starting on a button. It is set only when the interface is
        // drawn, as there are no buttons on screen otherwise.
        joystick_.SetBlocker([this](float x, float y) {
            ui::WidgetSystem* widgets = ui::WidgetSystem::Of(*world_);
            return widgets != nullptr && widgets->BlocksPointer({x, y});
        });
    }
    // Ads and store are built on the world's delayed calls, and have to be in the context before
    // Splash creates the managers.
    BuildAds();
    BuildStore();
    RegisterScenes();
    // Added before the first load. FindPlay() refreshes the references to the scene's objects
    // after a load, so that input and drawing do not work with the previous scene's.
    world_->Scenes().AddLoadedHook([this](int) {
        FindPlay();
        ShowDeliveredNotifications();
    });
    world_->Scenes().LoadNow(static_cast<int>(SceneIndex::Splash));
}

GameApp::~GameApp() {
    // The advertisement managers go first, while the world's delayed calls and signals they use are there;
    // nothing in the world reaches them afterwards.
    context_.ads = services_.ads.get();
    // context_.ads and context_.appOpenAds pointed into the ad stack; both go back to the service
    // set before the stack is freed.
    context_.appOpenAds = services_.appOpenAds.get();
    // The stack works on a reference to the network, so it goes first.
    adStack_.reset();
    adNetwork_.reset();
    context_.purchasing = nullptr;  // the purchase manager, going with the world, finds no store
    purchasing_.reset();
    // Systems go before the world they joined; the world before the store, services, cameras and render
    // world it points at.
    renderSync_.reset();
    tweens_.reset();
    physics_.reset();
    world_.reset();
}

// Sets up the simulated network and the stack on top of it, then points the context at the stack.
// When the service set brings its own ads, that service is used and both pointers stay null, which
// is why other methods test them.
void GameApp::BuildAds() {
    context_.ads = services_.ads.get();
    context_.appOpenAds = services_.appOpenAds.get();
    if (services_.ads != nullptr) return;  // a test's own advertisement service
    AdNetworkSettings settings = AdNetworkSettings::Load(setup_.assetsDir, setup_.dataDir);
    // Can only switch offline mode on; an offline setup is not undone by the settings.
    if (settings.offline) context_.offline = true;
    adRandom_.Seed(setup_.seed ^ 0xad5eed0fa11ba11ULL);
    adNetwork_ = std::make_unique<SimulatedAdNetwork>(world_->Delayed(), world_->Clock(), adRandom_,
                                                      std::move(settings));
    adNetwork_->SetViewer(setup_.adViewer);
    adNetwork_->online = [] { return GameManager::NetworkAvailable(); };
    adNetwork_->onCover = [this](bool covered) { OnAdCover(covered); };
    AdStackSetup ads;
    // The order counts: interstitial, rewarded, banner, app-open.
    ads.units = {context_.keys.InterstitialAdUnit, context_.keys.RewardedAdUnit, context_.keys.BannerAdUnit,
                 context_.keys.AppOpenAdUnit};
    ads.sdkKey = context_.keys.AdMediationSdkKey;
    ads.remote = services_.remoteConfig.get();
    ads.showNoInternet = [] { PopupNoInternet::Show(); };
    adStack_ = std::make_unique<AdStack>(world_->Delayed(), *adNetwork_, std::move(ads));
    context_.ads = &adStack_->Ads();
    context_.appOpenAds = &adStack_->AppOpen();
}

// Makes the simulated store. It has to run after the context's clock is chosen, because that clock
// is copied into the store's time function.
void GameApp::BuildStore() {
    StoreSettings settings = StoreSettings::Load(setup_.assetsDir, setup_.dataDir);
    storeRandom_.Seed(setup_.seed ^ 0x5707e5eed1a9ULL);
    purchasing_ = std::make_unique<SimulatedStore>(world_->Delayed(), storeRandom_, std::move(settings),
                                                   setup_.dataDir);
    // The sheet waits for a player; the autopilot and runs without a window get the settings' answer.
    purchasing_->SetViewer(setup_.adViewer && !setup_.autopilot);
    // The sheet has a flag of its own beside the ad's, so the two covers can overlap and end in
    // either order.
    purchasing_->onCover = [this](bool covered) { SetCovered(sheetCovering_, covered); };
    const std::function<DateTime()> now = context_.now;
    // Ticks per second divided by 1000 is ticks per millisecond, so the result is in whole
    // milliseconds.
    purchasing_->nowMillis = [now] { return now().ticks / (DateTime::kTicksPerSecond / 1000); };
    context_.purchasing = purchasing_.get();
}

void GameApp::OnAdCover(bool covered) {
    SetCovered(adCovering_, covered);
}

// A full-screen ad or the store's sheet covers the game as another app would on a phone: the game pauses
// (and saves) under it, scaled time and physics stop, and it resumes when the last cover is gone.
void GameApp::SetCovered(bool& flag, bool covered) {
    // A repeated report changes nothing. Without this a second "covered" could store the stopped
    // clock's 0 as the scale to return to.
    if (covered == flag) return;
    // Compared with the state after the change, so only the first cover pauses and only the last
    // one resumes. If the sheet opens over an ad, both answers are true and the method ends early.
    const bool before = Covered();
    flag = covered;
    // Let go even when the pause state does not change, since the cover's input handling keeps the
    // finger's later events from the joystick.
    joystick_.Release();
    if (before == Covered()) return;
    if (covered) {
        // Remembered so that a game running at 0.5 comes back at 0.5 and not at 1.
        scaleUnderAd_ = world_->Clock().TimeScale();
        world_->Clock().SetTimeScale(0.0);
        DeliverAppEvent(*world_, AppEvent::Pause);
    } else {
        world_->Clock().SetTimeScale(scaleUnderAd_);
        DeliverAppEvent(*world_, AppEvent::Resume);  // not a return from elsewhere: no app-open ad
    }
}

// Zero means no strip: input and drawing subtract this height from the content area, so both have
// to ask here to agree.
float GameApp::BannerHeight() const {
    return adNetwork_ != nullptr && adNetwork_->BannerVisible() ? adNetwork_->Settings().bannerHeight : 0.0f;
}

// While a full-screen ad shows, presses go to it alone: the close button once its countdown ended, a
// click anywhere else.
// On the desktop a notification that fell due while the game was closed shows as a banner in the game.
void GameApp::ShowDeliveredNotifications() {
    // The texts wait through Splash and any other scene until Gameplay is the active one.
    if (delivered_.empty() || world_->Scenes().ActiveIndex() != static_cast<int>(SceneIndex::Gameplay))
        return;
    for (const std::string& text : delivered_) log::Info("notify", "shown while away: ", text);
    // All texts are logged, but the popup shows just the last. Clearing the list makes this happen
    // once.
    PopupNotification::Show(delivered_.back(), 4.0f);
    delivered_.clear();
}

// While the permission prompt shows, presses go to it alone.
bool GameApp::PromptTakesInput(const InputFrame& input) {
    // While the prompt is up the method returns true even for a frame without presses, so nothing
    // behind it gets input.
    if (!localNotifications_->Prompting()) return false;
    const glm::vec2 content{input.contentWidth, input.contentHeight};
    for (const PointerEvent& p : input.pointers) {
        if (p.phase != PointerPhase::Down) continue;
        const PromptHit hit = HitNotificationPrompt(content, {p.x, p.y});
        // The first press on a button answers, and the rest of the frame's presses are skipped. A
        // press beside the buttons leaves the prompt open.
        if (hit != PromptHit::None) {
            localNotifications_->Answer(hit == PromptHit::Allow);
            break;
        }
    }
    joystick_.Release();
    return true;
}

// While the purchase sheet shows, presses go to it alone: Buy, Cancel, or nothing.
bool GameApp::SheetTakesInput(const InputFrame& input) {
    if (purchasing_ == nullptr || purchasing_->Sheet() == nullptr) return false;
    const glm::vec2 content{input.contentWidth, input.contentHeight};
    for (const PointerEvent& p : input.pointers) {
        if (p.phase != PointerPhase::Down) continue;
        const SheetHit hit = HitStoreSheet(content, {p.x, p.y});
        // The loop ends only when the store accepts the answer; a refused one lets the next press
        // in the frame be tried.
        if (hit == SheetHit::Buy && purchasing_->Confirm()) break;
        if (hit == SheetHit::Cancel && purchasing_->Cancel()) break;
    }
    joystick_.Release();
    return true;
}

bool GameApp::AdTakesInput(const InputFrame& input) {
    if (adNetwork_ == nullptr || adNetwork_->Showing() == nullptr) return false;
    const glm::vec2 content{input.contentWidth, input.contentHeight};
    for (const PointerEvent& p : input.pointers) {
        if (p.phase != PointerPhase::Down) continue;
        // A press on the close button is not counted as a click on the ad, even when Close()
        // refuses it.
        if (HitsAdClose(content, {p.x, p.y})) {
            if (adNetwork_->Close()) break;
        } else {
            adNetwork_->Click();
        }
    }
    joystick_.Release();
    return true;
}

void GameApp::RegisterScenes() {
    world_->Scenes().Register(static_cast<int>(SceneIndex::Splash), "Splash",
                              [this](World& world) { BuildSplash(world); });
    world_->Scenes().Register(static_cast<int>(SceneIndex::Gameplay), "Gameplay",
                              [this](World& world) { BuildGameplay(world); });
    // The seasonal scene shares the Gameplay builder and differs by the flag.
    world_->Scenes().Register(static_cast<int>(SceneIndex::Halloween), "Halloween",
                              [this](World& world) { BuildGameplay(world, true); });
}

// Creates the interface first and then the managers. GameManager comes last, because its start-up
// looks for the others.
void GameApp::BuildSplash(World& world) {
    UiSetup ui;
    ui.assetsDir = setup_.assetsDir;
    ui.withSoundPlayer = setup_.audio != nullptr;
    // Without a configuration the interface setup keeps its own default for the sounds.
    if (config_) ui.sounds = &config_->Audio;
    ui.extraComponents = {&RegisterScreenComponents, &RegisterPopupComponents, &RegisterEffectComponents};
    BuildUi(world, ui);
    EventGlobalManager& events = world.CreateObject("EventGlobalManager").AddComponent<EventGlobalManager>();
    world.CreateObject("LoadingManager").AddComponent<LoadingManager>();
    world.CreateObject("AnalyticManager").AddComponent<AnalyticManager>();
    world.CreateObject("GameServices").AddComponent<GameServices>();
    world.CreateObject("IAPManager").AddComponent<IAPManager>();
    world.CreateObject("CloudServicesManager").AddComponent<CloudServicesManager>();
    // There may be no sound player, for example in a run without audio, so the instance is
    // checked.
    if (AudioAssistant* sound = AudioAssistant::Instance()) sound->ListenTo(events.OnUpdateSetting);
    // Last: its creation runs the start-up, which needs the others.
    world.CreateObject("GameManager").AddComponent<GameManager>();
}

// Needs the GameManager that Splash created, with its runtime data ready, as well as the
// configuration. If one is missing it warns and leaves the scene empty instead of failing.
void GameApp::BuildGameplay(World& world, bool halloween) {
    GameManager* game = Manager();
    if (config_ == nullptr || game == nullptr || !game->RuntimeData) {
        log::Warn("game",
                  "no game data to play with (no data folder or no game manager): the scene stays empty");
        return;
    }
    PlaySceneSetup setup;
    setup.game = game;
    setup.config = config_.get();
    setup.assetsDir = setup_.assetsDir;
    setup.cameras = &cameras_;
    setup.joystick = &joystick_;
    setup.renderWorld = renderWorld_.get();
    setup.viewCamera = &viewCamera_;
    setup.seed = setup_.seed;
    setup.halloween = halloween;
    // The render world is kept from scene to scene, so the lighting is assigned each time;
    // otherwise a normal map after a seasonal one would stay dark.
    if (renderWorld_ != nullptr) renderWorld_->lighting = halloween ? NightLighting() : render::Lighting{};
    const PlaySceneParts parts = BuildPlayScene(world, setup);
    gameplay_.runtime = game->RuntimeData.get();
    // These pointers lead into the manager and the scene just built. FindPlay() clears the hole's
    // pointers when a scene without a hole is loaded.
    ledger_.money = &game->Money();
    // Reads the saved level at each call, and answers 1 while there is no save data.
    gameplay_.savedLevel = [game] { return game->data ? game->data->User.Level : 1; };
    gameplay_.holeBorder = parts.hole.rim;
    gameplay_.hole = parts.hole.behavior;
}

GameManager* GameApp::Manager() const {
    // Null until Splash has created the manager, and again once the destructor resets the world.
    return world_ ? world_->GetService<GameManager>() : nullptr;
}

LevelManager* GameApp::Level() const {
    return level_.Get();
}

int GameApp::LevelsFinished() const {
    // If the player moved on from five levels and one of them was a bonus level, the result is 4.
    const LevelManager* level = Level();
    // Normal levels only: a bonus level between two of them is not one of the levels asked for.
    return level != nullptr ? level->LevelsMovedOn() - level->BonusLevelsMovedOn() : 0;
}

bool GameApp::WantsQuit() const {
    // With levelsToFinish at 0 the run does not end by itself.
    return setup_.levelsToFinish > 0 && LevelsFinished() >= setup_.levelsToFinish;
}

void GameApp::FindPlay() {
    hole_.Reset();
    if (world_->FindObjectOfType<LevelHole>() == nullptr) {
        // No hole in this scene: nothing may reach the last scene's.
        gameplay_.holeBorder = nullptr;
        gameplay_.hole = nullptr;
    }
    level_ = Ref<LevelManager>(world_->FindObjectOfType<LevelManager>());
    opening_ = Ref<HoleOpeningSync>(world_->FindObjectOfType<HoleOpeningSync>());
    joystick_.Release();
    for (LevelHole* hole : world_->FindObjectsOfType<LevelHole>()) {
        // A hole already marked as destroyed can still be in the list, so the first one not marked
        // is taken.
        if (hole->Object().Destroyed()) continue;
        hole_ = Ref<LevelHole>(hole);
        break;
    }
}

double GameApp::TimeScale() const {
    return world_ ? world_->Clock().TimeScale() : 1.0;
}

void GameApp::OnAppEvent(AppEvent event) {
    log::Info("game", "app event: ", AppEventName(event));
    // The world hears of the event first; an app-open ad comes after the game has handled the
    // resume.
    DeliverAppEvent(*world_, event);
    // Back from another app: the app-open ad's chance (never after one of the game's own overlays).
    if (event == AppEvent::Resume && adStack_ != nullptr && !Covered())
        adStack_->AppOpen().OnApplicationResumed();
    // What leaving logged (the save, the last events) reaches the log before the app goes.
    if (eventLog_ && event == AppEvent::Quit) eventLog_->CommitFrame(frames_);
}

// Offers the frame to the store sheet, the permission prompt and the ad in turn, and the first one
// showing takes all of it. Draw() paints them in the reverse order, so what is on top also gets
// the presses. Otherwise the widgets see the frame before the joystick.
void GameApp::OnInput(const InputFrame& given) {
    const InputFrame* frame = &given;
    if (setup_.autopilot) {
        // The autopilot changes the input, and the given frame is const, so it works on a copy.
        ownInput_ = given;
        setup_.autopilot(*this, ownInput_);
        frame = &ownInput_;
    }
    const InputFrame& input = *frame;
    if (SheetTakesInput(input)) return;
    if (PromptTakesInput(input)) return;
    if (AdTakesInput(input)) return;
    if (const float banner = BannerHeight(); banner > 0.0f && setup_.drawInterface) {
        // The layout leaves the banner its strip along the bottom.
        ownInput_ = input;
        // With a content height of 1920 and a banner of 150 the interface gets 1770. Draw() takes
        // off the same height, so a button is hit where it is drawn. Under the autopilot `input`
        // is this same object, so its height shrinks too.
        ownInput_.contentHeight -= banner;
        if (ui::WidgetSystem* widgets = ui::WidgetSystem::Of(*world_)) widgets->HandleInput(ownInput_);
        joystick_.Feed(ownInput_);
        return;
    }
    if (setup_.drawInterface) {
        if (ui::WidgetSystem* widgets = ui::WidgetSystem::Of(*world_)) widgets->HandleInput(input);
    }
    // The joystick gets the frame even when a widget used it; the blocker set in the constructor
    // keeps it from starting on a button.
    joystick_.Feed(input);
}

void GameApp::FixedStep(double fixedSeconds) {
    ++fixedSteps_;
    world_->FixedStep(fixedSeconds);
}

// Runs one frame in a fixed order: notifications and cloud first, so their answers reach the world
// in this frame, then the world, then the hole's opening and the cameras, which follow what the
// world has moved.
void GameApp::Update(double dt, double unscaledDt) {
    gameSeconds_ += dt;
    localNotifications_->Update();
    cloudCore_.Update();
    world_->Update(dt, unscaledDt);
    if (HoleOpeningSync* opening = opening_.Get()) opening->Push();
    cameras_.Update(static_cast<float>(dt));
    // Copied for Draw() and for the play scene, which was given this camera's address.
    viewCamera_ = cameras_.Output();
    // The frame's events (and the preference writes made with them) are committed together.
    if (eventLog_) eventLog_->CommitFrame(frames_);
    // Counted after the commit, so the first frame is number 0.
    ++frames_;
}

// Events share the database of an SQLite store. With another kind of store, or when the table
// cannot be opened, they are kept in memory.
void GameApp::OpenEventLog() {
    if (auto* sqlite = dynamic_cast<SqlitePreferenceStore*>(store_.get()))
        eventTable_ = SqliteEventTable::Open(*sqlite);
    if (!eventTable_) eventTable_ = std::make_unique<MemoryEventTable>();
    const auto now = setup_.now ? setup_.now : std::function<DateTime()>(&DateTime::Now);
    const auto clock = [now] { return EventLog::UtcIso(now().ticks / (DateTime::kTicksPerSecond / 1000)); };
    std::random_device entropy;
    // Two draws fill the upper and lower half of 64 bits. They come from the system and not from
    // the setup's seed, so the run's id can differ between two runs with the same seed while
    // gameplay repeats.
    const std::uint64_t draw = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    eventLog_ = std::make_unique<EventLog>(*store_, *eventTable_, EventLog::NewRunId(clock(), draw), clock);
}

// Paints from back to front: the 3D scene, joystick, interface, banner, ad card, permission prompt
// and store sheet. A change of this order also needs one in OnInput().
void GameApp::Draw(DrawContext& draw) {
    render::IRenderer* renderer = draw.Renderer();
    if (renderer != nullptr && renderWorld_ != nullptr)
        renderer->Render(*renderWorld_, viewCamera_, draw.SceneViewport());
    // Shown only in a scene with a hole to steer, and beneath the interface.
    if (hole_.Get() != nullptr) joystick_.Draw(draw.Canvas());
    const float banner = BannerHeight();
    if (setup_.drawInterface) {
        if (ui::WidgetSystem* widgets = ui::WidgetSystem::Of(*world_))
            widgets->Draw(draw.Canvas(), draw.ContentSize() - glm::vec2(0.0f, banner));
    }
    if (banner > 0.0f) DrawAdBanner(draw.Canvas(), draw.ContentSize(), banner);
    if (adNetwork_ != nullptr) {
        if (const AdScreen* ad = adNetwork_->Showing()) DrawAdCard(draw.Canvas(), draw.ContentSize(), *ad);
    }
    if (localNotifications_->Prompting()) DrawNotificationPrompt(draw.Canvas(), draw.ContentSize());
    if (purchasing_ != nullptr) {
        if (const StoreSheetScreen* sheet = purchasing_->Sheet())
            DrawStoreSheet(draw.Canvas(), draw.ContentSize(), *sheet);
    }
}

GameDebugStats GameApp::DebugStats() const {
    // The overlay asks every frame: components are counted again only when the object count moved.
    const int objects = static_cast<int>(world_->ObjectCount());
    // The last counts are kept between calls, so a component added to an existing object shows up
    // once the number of objects changes.
    if (objects != statsObjects_) {
        statsObjects_ = objects;
        statsComponents_ = 0;
        for (GameObject* object : world_->Objects())
            statsComponents_ += static_cast<int>(object->Components().size());
    }
    return {statsObjects_, statsComponents_};
}

// Entries about the hole, the level and the player's data are written only when those exist, so a
// reader of the report has to expect missing keys.
void GameApp::AddToReport(nlohmann::json& report) const {
    report["game_fixed_steps"] = fixedSteps_;
    report["game_seconds"] = gameSeconds_;
    report["scene"] = world_->Scenes().ActiveIndex();
    report["levels_finished"] = LevelsFinished();
    if (const LevelHole* hole = hole_.Get()) {
        const HoleParts& parts = hole->Parts();
        report["hole_scale"] = parts.behavior->Scale();
        const glm::vec3 at = parts.behavior->GetTransform().Position();
        // The ground plane is x and z; the height is left out.
        report["hole_position"] = {at.x, at.z};
        report["props_held"] = parts.holder != nullptr ? parts.holder->ConsumedObstacles.size() : 0;
        report["props_restored"] = hole->Keeper() != nullptr ? hole->Keeper()->Rescued() : 0;
    }
    if (const LevelManager* level = Level()) {
        if (const MapFlow* main = level->Loader().MainMap()) report["props"] = main->StandingProps().size();
    }
    if (const GameManager* gm = Manager()) {
        report["game_inited"] = gm->gameInited;
        if (gm->data) {
            report["level"] = gm->data->User.Level;
            report["money"] = gm->data->User.Money;
        }
        // What reached the player's money, by where it came from, and what still waits on its way.
        nlohmann::json bySource = nlohmann::json::object();
        // Lists each source, also those that brought nothing.
        for (std::size_t i = 0; i < kMoneySourceCount; ++i) {
            const auto source = static_cast<MoneySource>(i);
            bySource[MoneySourceName(source)] = gm->Money().Credited(source);
        }
        report["money_by_source"] = bySource;
        report["money_waiting"] = gm->Money().Waiting();
    }
    report["props_swallowed"] = ledger_.PropsSwallowed();
    report["props_sold"] = ledger_.PropsSold();
    report["money_credited"] = ledger_.CreditedMoney();
    report["invariants_broken"] = BrokenInvariants();
    if (adStack_ != nullptr) adStack_->AddToReport(report["ads"]);
    // Runs last, so the caller's function can add to the finished report or replace entries in it.
    if (setup_.report) setup_.report(*this, report);
}

std::optional<std::uint64_t> GameApp::StateHash() const {
    // No hash function means no answer, which is different from a hash of 0.
    if (!setup_.stateHash) return std::nullopt;
    return setup_.stateHash(*this);
}

std::vector<std::string> GameApp::BrokenInvariants() const {
    return ledger_.Check();
}

}  // namespace sinkhole
