// LevelHole.cpp: forwarding the level flow's calls to the hole.
#include "play/LevelHole.h"

#include "game/RuntimeData.h"
#include "gameplay/MapController.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/HoleDetection.h"
#include "gameplay/hole/HoleLayers.h"
#include "gameplay/hole/PropKeeper.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace sinkhole {
namespace {

// Passes the level flow's calls on to the hole's parts, mostly one to one to HoleBehavior.
// ResetForNewMap first points the mouth at the new map's ground, which MapOf finds by climbing
// from the start point itself to the nearest parent with a MapController. PrepareCollectibles
// readies a tree of props for the layers, the rim and the keeper. The behavior is used without a
// null check and must be set; the mouth, the rim and the keeper may be null.
MapController* MapOf(Transform& point) {
    for (Transform* at = &point; at != nullptr; at = at->Parent())
        if (auto* map = at->Object().GetComponent<MapController>()) return map;
    return nullptr;
}

}  // namespace

// Copies the parts, so pointers put into the caller's struct later do not reach this component.
LevelHole::LevelHole(const HoleParts& parts, std::shared_ptr<RuntimeData> runtime, PropKeeper* keeper)
    : parts_(parts), runtime_(std::move(runtime)), keeper_(keeper) {}

void LevelHole::ResetForNewMap(Transform& startPoint) {
    if (parts_.mouth != nullptr) {
        MapController* map = MapOf(startPoint);
        GameObject* ground = map != nullptr ? map->groundCollider : nullptr;
        // A missing map, ground object or collider ends as an empty Ref, which still replaces the
        // former map's collider.
        parts_.mouth->groundCollider =
            Ref<Collider>(ground != nullptr ? ground->GetComponent<Collider>() : nullptr);
        if (parts_.mouth->groundCollider.Get() == nullptr)
            log::Warn("hole", "the map under the start point has no ground collider");
    }
    // Comes after the mouth's update, so the reset already finds the new map's collider there.
    parts_.behavior->ResetForNewMap(startPoint);
}

void LevelHole::ResetForPlaying() {
    parts_.behavior->ResetForPlaying();
}

void LevelHole::MoveToNewMap(Transform& from, Transform& to, std::function<void()> buildBridge,
                             std::function<void()> onComplete) {
    parts_.behavior->MoveToNewMap(from, to, std::move(buildBridge), std::move(onComplete));
}

void LevelHole::SetControllable(bool controllable) {
    parts_.behavior->SetControllable(controllable);
}

MouthContents LevelHole::ReadMouth(std::vector<const GameObject*>& bodies) const {
    return parts_.behavior->ReadMouth(bodies);
}

double LevelHole::CalculateMoneyValueOfObjectsConsumed() const {
    return parts_.behavior->CalculateMoneyValueOfObjectsConsumed();
}

void LevelHole::SellAllObstaclesCollected() {
    parts_.behavior->SellAllObstaclesCollected();
}

float LevelHole::Scale() const {
    return parts_.behavior->Scale();
}

void LevelHole::RecalculateHoleSpeedWithRuntimeData() {
    parts_.behavior->RecalculateHoleSpeedWithRuntimeData();
}

void LevelHole::RecalculateHoleScaleWithRuntimeData() {
    parts_.behavior->RecalculateHoleScaleWithRuntimeData();
}

void LevelHole::RecalculateHoleCapacityWithRuntimeData() {
    parts_.behavior->RecalculateHoleCapacityWithRuntimeData();
}

void LevelHole::ShowUpgradeFX(HoleEffect::FXType type) {
    parts_.behavior->ShowUpgradeFX(type);
}

glm::vec3 LevelHole::Position() const {
    return parts_.behavior->GetTransform().Position();
}

void LevelHole::PrepareCollectibles(GameObject& root) {
    hole_layers::MarkCollectibles(root);
    // Without a rim or a keeper that step is skipped, and the props are still put on their layer.
    if (parts_.rim != nullptr) HoleDetection::IgnoreRimForCollectibles(root, *parts_.rim);
    if (keeper_ != nullptr) keeper_->Track(root);
}

}  // namespace sinkhole
