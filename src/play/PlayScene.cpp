// PlayScene.cpp: putting the gameplay scene together.
#include "play/PlayScene.h"

#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "base/data/GameData.h"
#include "game/GameManager.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/HoleGuide.h"
#include "gameplay/hole/Movement.h"
#include "gameplay/hole/PropKeeper.h"
#include "level/LevelManager.h"
#include "platform/core/DataFileError.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "gameplay/hole/HoleSkin.h"
#include "play/HoleOpeningSync.h"
#include "play/LevelHole.h"
#include "play/PlayBonusStage.h"
#include "play/PlayBuffs.h"
#include "play/PlayCameraRig.h"
#include "play/PlayFlowServices.h"
#include "screens/MainScreen.h"
#include "screens/MainScreenHalloween.h"
#include "screens/PlayLoopLinks.h"
#include "screens/effects/EffectOverlay.h"
#include "screens/effects/AddEffectOverlay.h"

namespace sinkhole {
namespace {

// Builds the gameplay scene and ties its pieces together. BuildPlayScene makes the camera rig, the
// hole, the flow services and the level, then adds the buffs, the bonus stage, the overlay and the
// screen links, as later steps read what earlier ones stored in PlaySceneParts. Callbacks to
// components hold a Ref and give null or do nothing once the component is gone. The game, economy
// config and view camera are mostly captured as plain pointers and must outlive the callbacks that
// use them. AddOverlay returns null when a data file fails, and the scene then goes on without
// effects.
EffectOverlay* AddOverlay(World& world, const PlaySceneSetup& setup, const PlaySceneParts& parts) {
    EffectOverlaySetup overlay;
    overlay.assetsDir = setup.assetsDir;
    GameManager* game = setup.game;
    overlay.hooks.runtime = [game] { return game->RuntimeData.get(); };
    const render::Camera* camera = setup.viewCamera;
    // Copied now, so a later change of the view's aspect does not reach the overlay; the camera is
    // followed through its pointer.
    const float aspect = setup.viewAspect;
    overlay.hooks.view = EffectViewOf([camera] { return camera; }, [aspect] { return aspect; });
    Ref<HoleBehavior> hole(parts.hole.behavior);
    // Must follow the EffectViewOf line, which assigns the whole view and would wipe this hook.
    overlay.hooks.view.hole = [hole]() -> Transform* {
        HoleBehavior* behavior = hole.Get();
        return behavior != nullptr ? &behavior->GetTransform() : nullptr;
    };
    const bool halloween = setup.halloween;
    overlay.hooks.isHalloween = [halloween] { return halloween; };
    overlay.hooks.seed = setup.seed;
    // Only a DataFileError costs just the overlay; other exceptions pass on to the caller of
    // BuildPlayScene.
    try {
        return &AddEffectOverlay(world, overlay);
    } catch (const DataFileError& error) {
        log::Error("game", "no effect overlay: ", error.what());
        return nullptr;
    }
}

// The guide's arrows point at the level flow's current map; the upgrade arrow stays hidden while the user
// record says a bonus level is played.
void LinkGuide(const PlaySceneParts& parts, GameManager& game) {
    if (parts.hole.guide == nullptr) return;
    Ref<LevelManager> level(parts.level.manager);
    parts.hole.guide->currentMap = [level]() -> MapController* {
        LevelManager* manager = level.Get();
        // Looked up at each call, so the guide follows the flow from one map to the next.
        return manager != nullptr ? manager->CurrentMap : nullptr;
    };
    Ref<GameManager> owner(&game);
    parts.hole.guide->isBonusLevel = [owner] {
        GameManager* manager = owner.Get();
        // A missing manager or missing data counts as no bonus level.
        return manager != nullptr && manager->data && manager->data->User.IsBonusLevel;
    };
}

// Gives the play loop's screens their way to the level, the economy, the hole and the overlay. It
// needs parts.overlay to be settled already; a null one makes an empty Ref, and showCoinText then
// does nothing.
void LinkScreens(World& world, const PlaySceneSetup& setup, const PlaySceneParts& parts) {
    PlayLoopHooks hooks;
    Ref<LevelManager> level(parts.level.manager);
    hooks.startPlay = [level] {
        if (LevelManager* manager = level.Get()) manager->StartPlay();
    };
    GameManager* game = setup.game;
    // Asks the game each time instead of keeping the pointer, so replaced runtime data is picked
    // up.
    hooks.runtime = [game] { return game->RuntimeData.get(); };
    const GameConfig* economy = &setup.config->Game;
    hooks.config = [economy] { return economy; };
    Ref<HoleBehavior> hole(parts.hole.behavior);
    hooks.hole = [hole]() -> ISiteVisitor* { return hole.Get(); };
    Ref<EffectOverlay> overlay(parts.overlay);
    hooks.showCoinText = [overlay](bool show) {
        if (EffectOverlay* effects = overlay.Get()) effects->ShowCoinText(show);
    };
    // A purchase plays the matching burst out of the hole.
    hooks.showUpgradeFx = [hole](HoleStat stat) {
        HoleBehavior* behavior = hole.Get();
        if (behavior == nullptr) return;
        // Indexed by the number of the HoleStat, so the order must match that enum: value 1 plays
        // SCALE. A new stat needs its own entry here, or the index runs past the end.
        constexpr HoleEffect::FXType kFx[] = {HoleEffect::FXType::SPEED, HoleEffect::FXType::SCALE,
                                              HoleEffect::FXType::CAPACITY};
        behavior->ShowUpgradeFX(kFx[static_cast<int>(stat)]);
    };
    SetUpPlayLoopScreens(world, std::move(hooks));
}

}  // namespace

// The game, the config and the cameras in setup must be set and the world must already have its
// TweenSystem, as all are used unchecked. A null renderWorld only leaves out the opening's sync.
PlaySceneParts BuildPlayScene(World& world, const PlaySceneSetup& setup) {
    PlaySceneParts parts;
    GameManager& game = *setup.game;
    const ConfigManager& config = *setup.config;

    // The one hole there is is built here, in code: the configuration must name that one.
    if (config.Player.playerTemplate != kHoleTemplate) {
        // Thrown before the first object is made, so a wrong name leaves the world as it was.
        throw ConfigError(config.Player.sourceFile, "/playerTemplate",
                          "no hole named \"" + config.Player.playerTemplate + "\": the game's hole is \"" +
                              kHoleTemplate + "\"");
    }
    tween::TweenManager* tweens = tween::TweenSystem::Find(world);
    PlayCameraRig& rig = world.CreateObject("CameraRig").AddComponent<PlayCameraRig>(*setup.cameras, *tweens);

    parts.hole = BuildHole(world, glm::vec3(0.0f));
    HoleBehavior& behavior = *parts.hole.behavior;
    behavior.cameraController = &rig.Controller();
    behavior.skinDetails = &config.Player.skinDetail;
    // Runs after the camera controller and skin details are set, so both are there for it to use.
    behavior.Init(*game.RuntimeData, config.Game);
    if (parts.hole.skin != nullptr) {
        const bool seasonal = setup.halloween;
        parts.hole.skin->isSeasonalMode = [seasonal] { return seasonal; };
    }
    parts.hole.movement->joystick = setup.joystick;
    GameObject& root = behavior.Object();
    PropKeeper& keeper = root.AddComponent<PropKeeper>();
    keeper.mouth = parts.hole.mouth;
    parts.levelHole = &root.AddComponent<LevelHole>(parts.hole, game.RuntimeData, &keeper);
    if (setup.renderWorld != nullptr && behavior.holeScaler != nullptr)
        root.AddComponent<HoleOpeningSync>(*setup.renderWorld, *behavior.holeScaler, parts.hole.skin);

    parts.flow = &world.CreateObject("PlayFlow").AddComponent<PlayFlowServices>();
    parts.flow->inPlay = [hole = Ref<HoleBehavior>(&behavior)] {
        const HoleBehavior* playing = hole.Get();
        return playing != nullptr && playing->IsPlaying();
    };
    // Set, like inPlay, before the level is built with this flow, so a call made during the build
    // already picks the right screens.
    parts.flow->halloween = setup.halloween;
    // Takes levelHole and flow, so both must exist by now. The manager it returns is what the
    // guide, the buffs and the screens link to below.
    parts.level = setup.halloween
                      ? BuildHalloweenLevelScene(world, game, config, setup.assetsDir, parts.levelHole, parts.flow)
                      : BuildLevelScene(world, game, config, setup.assetsDir, parts.levelHole, parts.flow);
    LinkGuide(parts, game);
    AddBuffs(world, setup, parts);
    AddBonusStage(world, behavior);
    parts.overlay = AddOverlay(world, setup, parts);
    if (parts.overlay != nullptr) {
        // Money credited by the hole floats up above it.
        Ref<EffectOverlay> overlay(parts.overlay);
        Ref<HoleBehavior> hole(&behavior);
        behavior.onMoneyCollected = [overlay, hole](double amount) {
            EffectOverlay* effects = overlay.Get();
            HoleBehavior* self = hole.Get();
            if (effects == nullptr || self == nullptr) return;
            // The text starts one unit above the hole and grows with it: a hole at (2, 0, 5) with
            // scale 1.5 gives (2, 1, 5) and a size of 1.5 on each axis.
            effects->ShowPlusPoint(amount, self->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f),
                                   glm::vec3(self->Scale()));
        };
    }
    if (parts.overlay != nullptr) {
        // A token rises out of the hole into the counter; the seasonal main screen's event button pulses.
        Ref<EffectOverlay> overlay(parts.overlay);
        behavior.onTokenCollected = [overlay](HalloweenTokenType type) {
            EffectOverlay* effects = overlay.Get();
            if (effects == nullptr) return;
            // The screens are looked up when the overlay runs this callback, not when the token is
            // collected, so one closed in between is skipped.
            effects->ShowTokenCollected(type, [] {
                if (MainScreenHalloween* screen = MainScreenHalloween::Instance()) screen->NotifyTokenCollected();
                if (MainScreen* screen = MainScreen::Instance()) screen->NotifyTokenCollected();
            });
        };
    }
    // Comes last so that the overlay, null or not, is known when the hooks are made.
    LinkScreens(world, setup, parts);
    return parts;
}

}  // namespace sinkhole
