// PlayBonusStage.cpp: the bonus stage's hooks in the gameplay scene.
#include "play/PlayBonusStage.h"

#include "gameplay/MobLayers.h"
#include "gameplay/hole/HoleBehavior.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/bonus/PopupCountDown.h"
#include "screens/bonus/ScreenBonusMain.h"

namespace sinkhole {

// Fills the table of callbacks through which the bonus stage reaches its screens, the countdown
// and the hole, and registers it as a world service. The table is a member of the component, so
// the service pointer is good only while the component lives. OnDestroy withdraws it, but only if
// the world still points at this table, so another stage's registration survives.
void PlayBonusStage::OnDestroy() {
    if (GetWorld().GetService<BonusStageHooks>() == &hooks) GetWorld().SetService<BonusStageHooks>(nullptr);
}

PlayBonusStage& AddBonusStage(World& world, HoleBehavior& hole) {
    if (PhysicsSystem* physics = PhysicsOf(world)) mob_layers::Configure(*physics);
    PlayBonusStage& stage = world.CreateObject("BonusStage").AddComponent<PlayBonusStage>();
    BonusStageHooks& hooks = stage.hooks;
    hooks.incrementMobCount = [] { ScreenBonusMain::IncrementMobCount(); };
    hooks.timeUp = [] { ScreenBonusMain::TimeUp(); };
    // Held as a Ref so that growth asked for after the hole is gone does nothing.
    const Ref<HoleBehavior> holeRef(&hole);
    hooks.scaleHole = [holeRef](float scale) {
        if (HoleBehavior* behavior = holeRef.Get()) behavior->ScaleHoleForBonusLevel(scale);
    };
    hooks.showCountDown = [](std::function<void()> onComplete) {
        // Without the popup's template the stage starts at once rather than never.
        std::function<void()> done = onComplete;
        // Show took the original callback by move, so the copy is the one to call.
        if (PopupCountDown::Show(std::move(onComplete)) == nullptr && done) done();
    };
    hooks.showBonusMain = [](bool preview) { ScreenBonusMain::Show(preview); };
    hooks.hideInitialScreen = [] { ScreenInitialScreen::UnShow(); };
    world.SetService<BonusStageHooks>(&hooks);
    return stage;
}

}  // namespace sinkhole
