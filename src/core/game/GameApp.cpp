// GameApp.cpp: the game's composition root: store, configuration, services, world, scenes and start-up.
#include "core/game/GameApp.h"

#include <nlohmann/json.hpp>

#include "core/config/ConfigError.h"
#include "core/game/ApplicationEvents.h"
#include "core/game/EventGlobalManager.h"
#include "core/game/GameManager.h"
#include "core/game/LoadingManager.h"
#include "core/game/PlatformDisplaySettings.h"
#include "core/game/SceneIndex.h"
#include "core/game/StandInLot.h"
#include "platform/app/DrawContext.h"
#include "platform/app/PlatformServices.h"
#include "platform/audio/AudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/WidgetSystem.h"
#include "ui/AudioAssistant.h"
#include "ui/UiBootstrap.h"

namespace sinkhole {
namespace {

// Assembles the game from platform services or a ready setup, then passes the platform's calls on
// to it. The constructor opens the store, loads configuration, fills the shared context_, offers
// it to a new World with the other services, and loads the splash scene, whose objects run the
// start-up. From then on steps and updates go to the world, while input and drawing go to the lot
// that FindLot picked after the latest scene load. The world holds plain pointers into this
// object, so it must be destroyed before the members it points at.
GameAppSetup SetupFrom(PlatformServices& platform) {
    GameAppSetup setup;
    setup.dataDir = platform.dataDir;
    setup.assetsDir = platform.assetsDir;
    // Without command options the game runs with seed 1 and start level 0.
    setup.seed = platform.options != nullptr ? platform.options->seed : 1;
    setup.startLevel = platform.options != nullptr ? platform.options->startLevel : 0;
    setup.audio = platform.audio;
    setup.haptics = platform.haptics;
    setup.display = platform.display;
    return setup;
}

}  // namespace

// Copies the platform's fields into a setup so both ways in share one start-up path; setup members
// that SetupFrom doesn't fill keep their defaults.
GameApp::GameApp(PlatformServices& platform) : GameApp(SetupFrom(platform)) {}

// display_ reads setup_ and not the moved-from parameter, so setup_ must be declared before
// display_ in the class. The body is order-dependent too: configuration, then services, then
// context pointers, then the world, then the first scene.
GameApp::GameApp(GameAppSetup setup) : setup_(std::move(setup)), display_(setup_.nativeSize) {
    if (setup_.dataDir.empty()) {
        store_ = std::make_unique<MemoryPreferenceStore>();
    } else {
        store_ = OpenPreferenceStore(setup_.dataDir);
    }
    if (!setup_.assetsDir.empty()) {
        config_ = LoadGameConfig(setup_.assetsDir);
        if (config_) context_.timings = TimingsOf(*config_);
        // A ConfigError is thrown before the assignment happens, so gameSetting keeps its defaults
        // and start-up goes on. The account keys load outside this block, so their errors aren't
        // caught here.
        try {
            context_.gameSetting = QFGameSetting::Load(QFGameSetting::FileIn(setup_.assetsDir));
        } catch (const ConfigError& error) {
            log::Error("config", error.what(), "; the build settings keep their defaults");
        }
        context_.keys = GameConst::Load(GameConst::FileIn(setup_.assetsDir));
    } else {
        context_.keys = GameConst::Load({});
    }
    log::Info("config", "account keys: ", context_.keys.Describe());

    // Applied after the configuration so that timings given in the setup win over the loaded ones.
    if (setup_.timings) context_.timings = *setup_.timings;
    // Needs gameSetting already loaded, since the analytics prefix comes from it.
    services_ = GameServiceSet::Default(context_.gameSetting.analyticsEventPrefix);
    // Must run before the raw pointers below are taken: replacing a service afterwards would leave
    // context_ pointing at a destroyed one.
    if (setup_.adjustServices) setup_.adjustServices(services_);

    context_.store = store_.get();
    context_.startLevel = setup_.startLevel;
    if (setup_.now) context_.now = setup_.now;
    if (setup_.display != nullptr) platformDisplay_ = std::make_unique<PlatformDisplaySettings>(*setup_.display);
    // Uses the platform's display settings when there are some, otherwise the in-process display_
    // built from the native size.
    context_.display = platformDisplay_ ? platformDisplay_.get() : &display_;
    context_.remoteConfig = services_.remoteConfig.get();
    context_.ads = services_.ads.get();
    context_.appOpenAds = services_.appOpenAds.get();
    context_.attribution = services_.attribution.get();
    context_.analytics = services_.analytics.get();
    context_.cloud = services_.cloud.get();
    context_.notifications = services_.notifications.get();

    // Physics and tweens are built on a reference to the world, so it comes first; the destructor
    // undoes this in reverse.
    world_ = std::make_unique<World>();
    physics_ = std::make_unique<PhysicsSystem>(*world_);
    tweens_ = std::make_unique<tween::TweenSystem>(*world_);
    // Services have to be in place before LoadNow, because components created with the splash
    // scene may look them up as they start.
    world_->SetService<GameContext>(&context_);
    world_->SetService<ISettingSource>(&settingSource_);
    if (config_) OfferConfig(*world_, *config_);
    if (setup_.audio != nullptr) world_->SetService<AudioBackend>(setup_.audio);
    if (setup_.haptics != nullptr) world_->SetService<Haptics>(setup_.haptics);

    RegisterScenes();
    log::Info(
        "game",
        "stand-in scene content: the boot game's lot is now the StandInLot component, until the levels land");
    // Hooked up before the first load so that the splash lot is found as well; otherwise lot_
    // would stay empty until a later scene.
    world_->Scenes().AddLoadedHook([this](int) { FindLot(); });
    world_->Scenes().LoadNow(static_cast<int>(SceneIndex::Splash));
}

GameApp::~GameApp() {
    // Systems go before the world they joined; the world before the store and services it points at.
    tweens_.reset();
    physics_.reset();
    world_.reset();
}

// Registers builders without running them. The splash builder needs this object, the other two
// copy just the seed. Halloween adds 1, so with seed 1 gameplay is laid out from 1 and Halloween
// from 2, both repeatable.
void GameApp::RegisterScenes() {
    const std::uint64_t seed = setup_.seed;
    world_->Scenes().Register(static_cast<int>(SceneIndex::Splash), "Splash",
                              [this](World& world) { BuildSplash(world); });
    world_->Scenes().Register(static_cast<int>(SceneIndex::Gameplay), "Gameplay", [seed](World& world) {
        world.CreateObject("StandInLot").AddComponent<StandInLot>(seed, true);
    });
    world_->Scenes().Register(static_cast<int>(SceneIndex::Halloween), "Halloween", [seed](World& world) {
        world.CreateObject("StandInLot").AddComponent<StandInLot>(seed + 1, true);
    });
}

void GameApp::BuildSplash(World& world) {
    world.CreateObject("SplashLot").AddComponent<StandInLot>(setup_.seed, false);
    UiSetup ui;
    ui.assetsDir = setup_.assetsDir;
    // A sound player is asked for just when there is an audio backend to play through.
    ui.withSoundPlayer = setup_.audio != nullptr;
    BuildUi(world, ui);
    EventGlobalManager& events = world.CreateObject("EventGlobalManager").AddComponent<EventGlobalManager>();
    world.CreateObject("LoadingManager").AddComponent<LoadingManager>();
    // Comes after the interface and the event manager are built, since it joins one to the other;
    // with no player present the signal stays unconnected.
    if (AudioAssistant* sound = AudioAssistant::Instance()) sound->ListenTo(events.OnUpdateSetting);
    // Last: its creation runs the start-up, which needs the others.
    world.CreateObject("GameManager").AddComponent<GameManager>();
}

// Looked up in the world on each call instead of being stored, so callers have to handle null.
GameManager* GameApp::Manager() const {
    return world_ ? world_->GetService<GameManager>() : nullptr;
}

StandInLot* GameApp::CurrentLot() const {
    return lot_.Get();
}

// Looks at root objects alone, so a lot placed under a parent wouldn't be found.
void GameApp::FindLot() {
    // After every scene activation: the playable lot when the scene has one, else the still one.
    lot_.Reset();
    for (GameObject* root : world_->Roots()) {
        // Skips roots that are on their way out or switched off, so a leaving scene's lot isn't
        // picked.
        if (root->Destroyed() || !root->ActiveInHierarchy()) continue;
        if (StandInLot* lot = root->GetComponent<StandInLot>()) {
            if (lot->Playable()) {
                lot_ = Ref<StandInLot>(lot);
                return;
            }
            // Remembers the first still lot but keeps searching: still A followed by playable B
            // gives B, still A followed by still C gives A.
            if (!lot_) lot_ = Ref<StandInLot>(lot);
        }
    }
}

double GameApp::TimeScale() const {
    return world_ ? world_->Clock().TimeScale() : 1.0;
}

void GameApp::OnAppEvent(AppEvent event) {
    log::Info("game", "app event: ", AppEventName(event));
    DeliverAppEvent(*world_, event);
}

void GameApp::OnInput(const InputFrame& input) {
    if (StandInLot* lot = CurrentLot()) lot->Feed(input);
}

void GameApp::FixedStep(double fixedSeconds) {
    ++fixedSteps_;
    world_->FixedStep(fixedSeconds);
}

// Adds up dt and not unscaledDt, so the reported game seconds follow whatever scaling the caller
// put into dt.
void GameApp::Update(double dt, double unscaledDt) {
    gameSeconds_ += dt;
    world_->Update(dt, unscaledDt);
}

// The lot is painted first so that the widgets lie on top of it.
void GameApp::Draw(DrawContext& draw) {
    if (StandInLot* lot = CurrentLot()) lot->Draw(draw);
    if (setup_.drawInterface) {
        if (ui::WidgetSystem* widgets = ui::WidgetSystem::Of(*world_))
            widgets->Draw(draw.Canvas(), draw.ContentSize());
    }
}

GameDebugStats GameApp::DebugStats() const {
    // The overlay asks every frame: components are counted again only when the object count moved.
    const int objects = static_cast<int>(world_->ObjectCount());
    if (objects != statsObjects_) {
        statsObjects_ = objects;
        statsComponents_ = 0;
        for (GameObject* object : world_->Objects())
            statsComponents_ += static_cast<int>(object->Components().size());
    }
    // With 40 objects on two calls running, the second returns the stored count; at 41 the
    // components of all objects are summed again.
    return {statsObjects_, statsComponents_};
}

// The prop counts are written as 0 when there is no lot, but the manager's keys are left out when
// there is no manager, and level and money also when it has no data yet. Readers of the report
// must allow for missing keys.
void GameApp::AddToReport(nlohmann::json& report) const {
    const StandInLot* lot = CurrentLot();
    report["props"] = lot != nullptr ? lot->PropCount() : 0;
    report["props_swallowed"] = lot != nullptr ? lot->Swallowed() : 0;
    report["game_fixed_steps"] = fixedSteps_;
    report["game_seconds"] = gameSeconds_;
    report["scene"] = world_->Scenes().ActiveIndex();
    if (const GameManager* gm = Manager()) {
        report["game_inited"] = gm->gameInited;
        if (gm->data) {
            report["level"] = gm->data->User.Level;
            report["money"] = gm->data->User.Money;
        }
    }
}

}  // namespace sinkhole
