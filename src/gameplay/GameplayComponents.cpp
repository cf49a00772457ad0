// GameplayComponents.cpp: template fields of the gameplay components.
#include "gameplay/GameplayComponents.h"

#include "gameplay/BonusLevelBuffBehavior.h"
#include "gameplay/BuffOnMapBehavior.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/EndgameBeacon.h"
#include "gameplay/EndgameObstacleBehavior.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/HalloweenEndgameObstacleGroup.h"
#include "gameplay/HalloweenObstacleBehavior.h"
#include "gameplay/HalloweenUpgradingSiteBehavior.h"
#include "gameplay/MapController.h"
#include "gameplay/MobComponents.h"
#include "gameplay/MoneyBehavior.h"
#include "gameplay/MoneyHole.h"
#include "gameplay/MoneyStack.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/ParticleController.h"
#include "gameplay/SellingSiteBehavior.h"
#include "gameplay/ShoppingSiteBehavior.h"
#include "gameplay/UpgradingSiteBehavior.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/scene/MeshShape.h"

namespace sinkhole {

namespace {
// Tells the registry which gameplay components exist by name and which template keys fill their
// members. RegisterGameplayComponents opens one chain per component; the two prop kinds share
// RegisterProp, and small custom readers turn JSON into colours, a buff kind or a gradient. Such a
// reader answers false for a value it cannot use and leaves the member as it was when a list entry
// or a name is wrong. ReadColourList does this by filling a local list first and moving it out
// only when each entry was read; an empty array gives an empty list.
bool ReadColourList(std::vector<glm::vec4>& out, const Json& j) {
    if (!j.is_array()) return false;
    std::vector<glm::vec4> colours(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        // One bad entry refuses the whole list: with three colours and a bad second one, `out`
        // keeps its former content.
        if (!scene::ReadColour(j[i], colours[i])) return false;
    }
    out = std::move(colours);
    return true;
}
// The normal and the seasonal prop read the same fields.
template <class T>
void RegisterProp(ComponentRegistry& registry, const std::string& name) {
    // The fields are declared in ObstacleBehavior, and a pointer to an inherited member has the
    // base class's type even when taken through T. The casts turn it into a pointer to a member of
    // T; for ObstacleBehavior itself they change nothing.
    registry.Register<T>(name)
        .EnumField("itemTier", static_cast<ItemTier T::*>(&ObstacleBehavior::itemTier),
                   {{"TIER1", ItemTier::TIER1}, {"TIER2", ItemTier::TIER2}, {"TIER3", ItemTier::TIER3}})
        .Optional("itemIndex", static_cast<int T::*>(&ObstacleBehavior::itemIndex))
        .Custom(
            "color", "a colour", [](T& o, const Json& j) { return scene::ReadColour(j, o.color); }, false)
        .ObjectField("trailFX", static_cast<GameObject * T::*>(&ObstacleBehavior::trailFX), false);
}
}  // namespace

// The strings are the keys that templates carry, separate from the member names: `buffType` fills
// a member called `type`. Renaming a member is therefore free as long as its string stays, while
// changing a string cuts off the templates that use it.
void RegisterGameplayComponents(ComponentRegistry& registry) {
    RegisterProp<ObstacleBehavior>(registry, "ObstacleBehavior");
    RegisterProp<HalloweenObstacleBehavior>(registry, "HalloweenObstacleBehavior");
    // Registered without RegisterProp, so prop keys such as `itemTier` are not bound for this
    // component.
    registry.Register<EndgameObstacleBehavior>("EndgameObstacleBehavior");
    registry.Register<EndgameBeacon>("EndgameBeacon");
    // The group counts its props itself when it is made.
    registry.Register<EndgameObstacleGroup>("EndgameObstacleGroup")
        .Optional("isBonusLevel", &EndgameObstacleGroup::isBonusLevel);
    // `isBonusLevel` is inherited from EndgameObstacleGroup, so its member pointer needs the same
    // kind of cast as in RegisterProp.
    registry.Register<HalloweenEndgameObstacleGroup>("HalloweenEndgameObstacleGroup")
        .Optional("isBonusLevel", static_cast<bool HalloweenEndgameObstacleGroup::*>(&EndgameObstacleGroup::isBonusLevel));
    registry.Register<SellingSiteBehavior>("SellingSiteBehavior")
        .ObjectField("obstacleToTarget", &SellingSiteBehavior::obstacleToTarget, false)
        .ObjectField("moneyFromTarget", &SellingSiteBehavior::moneyFromTarget, false)
        .ObjectField("moneyToTarget", &SellingSiteBehavior::moneyToTarget, false)
        .ObjectField("moneyPoolTransform", &SellingSiteBehavior::moneyPoolTransform, false)
        .Optional("moneyObject", &SellingSiteBehavior::moneyObject);
    // This and the next two are registered by name only, with no template keys bound.
    registry.Register<MoneyStack>("MoneyStack");
    registry.Register<MoneyBehavior>("MoneyBehavior");
    registry.Register<ParticleController>("ParticleController");
    registry.Register<MoneyHole>("MoneyHole")
        .Optional("moneyTemplate", &MoneyHole::moneyTemplate)
        .ObjectField("holeVisual", &MoneyHole::holeVisual, false)
        .ObjectField("moneySpawnPoint", &MoneyHole::moneySpawnPoint, false);
    registry.Register<BuffOnMapBehavior>("BuffOnMapBehavior")
        .Custom(
            "buffType", "SPEEDBUFF, SCALEBUFF, CAPACITYBUFF or SPECIALBUFF",
            [](BuffOnMapBehavior& b, const Json& j) {
                // The type is tested before the string is taken out, so a number or a null is
                // refused here.
                if (!j.is_string()) return false;
                const std::string name = j.get<std::string>();
                // The order must follow the values of MapBuffType, because the position found is
                // cast to it: "SCALEBUFF" stands at 1 and becomes the kind with value 1.
                // Reordering either side changes what existing templates mean, and the compiler
                // does not notice.
                constexpr const char* kNames[] = {"SPEEDBUFF", "SCALEBUFF", "CAPACITYBUFF", "SPECIALBUFF"};
                // The bound is the length of the name list; a name added to the list is matched
                // only if the bound grows with it.
                for (int i = 0; i < 4; ++i) {
                    // The comparison is exact, so "speedbuff" passes all four names and ends at
                    // the refusal below.
                    if (name != kNames[i]) continue;
                    b.type = static_cast<MapBuffType>(i);
                    return true;
                }
                return false;
            })
        .Optional("confetti", &BuffOnMapBehavior::confetti)
        .ObjectField("buffVisualTransform", &BuffOnMapBehavior::buffVisualTransform);
    registry.Register<BonusLevelBuffBehavior>("BonusLevelBuffBehavior")
        .ObjectField("idleFX", &BonusLevelBuffBehavior::idleFX, false);
    RegisterMobComponents(registry);
    registry.Register<UpgradingSiteBehavior>("UpgradingSiteBehavior");
    registry.Register<HalloweenUpgradingSiteBehavior>("HalloweenUpgradingSiteBehavior");
    registry.Register<ShoppingSiteBehavior>("ShoppingSiteBehavior");
    registry.Register<ConsumedObstacleHolder>("ConsumedObstacleHolder")
        .ObjectField("consumedObstacleContainer", &ConsumedObstacleHolder::consumedObstacleContainer, false)
        .Optional("baseLevelProgressPerObstacle", &ConsumedObstacleHolder::baseLevelProgressPerObstacle);
    // No key is bound for `sellingSite`: MapController::OnCreate looks it up on the `sellingPad`
    // object, so that key decides which site the map uses. `platformMesh` may be left out, since
    // OnCreate then searches the children for the ground patch.
    registry.Register<MapController>("MapController")
        .ObjectField("obstacleHolderTransform", &MapController::obstacleHolderTransform)
        .Optional("bridgePiece", &MapController::bridgePiece)
        .Custom(
            "gradient", "an array of colours",
            [](MapController& m, const Json& j) { return ReadColourList(m.gradient, j); }, false)
        .Optional("tmpMat", &MapController::tmpMat)
        .Optional("confetti", &MapController::confetti)
        .ObjectField("startPoint", &MapController::startPoint)
        .ObjectField("endPoint", &MapController::endPoint)
        .ObjectField("levelTransitionStartPoint", &MapController::levelTransitionStartPoint)
        .ObjectField("levelTransitionEndPoint", &MapController::levelTransitionEndPoint)
        .ObjectField("sellingPad", &MapController::sellingPad)
        .ObjectField("upgradePad", &MapController::upgradePad)
        .ObjectField("groundCollider", &MapController::groundCollider)
        .ObjectField("platformMesh", &MapController::platformMesh, false);
}

}  // namespace sinkhole
