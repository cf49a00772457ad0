// HoleBehavior.cpp: statistics, scaling, the capacity check and the start and end of play.
#include "gameplay/hole/HoleBehavior.h"

#include <cmath>

#include "core/config/GameConfig.h"
#include "core/game/RuntimeData.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/hole/CameraController.h"
#include "gameplay/hole/HoleCover.h"
#include "gameplay/hole/Movement.h"
#include "platform/physics/CharacterMover.h"

namespace sinkhole {

void HoleBehavior::Init(RuntimeData& runtime, const GameConfig& config) {
    runtimeData_ = &runtime;
    gameConfig_ = &config;
}

void HoleBehavior::OnCreate() {
    if (movement == nullptr) movement = GetComponent<Movement>();
    if (characterController == nullptr) characterController = GetComponent<CharacterMover>();
    if (consumedObstacleHolder == nullptr) consumedObstacleHolder = GetComponentInChildren<ConsumedObstacleHolder>();
    if (holeCover == nullptr) holeCover = GetComponentInChildren<HoleCover>();
}

CameraController* HoleBehavior::Camera() const {
    return cameraController != nullptr ? cameraController : CameraController::Instance();
}

void HoleBehavior::OnStart() {
    if (runtimeData_ == nullptr || gameConfig_ == nullptr) return;
    const LifetimeWatch watch = lifetime_.Watch();
    runtimeData_->CapacityLevel.Subscribe(watch, [this](const int&) { RecalculateHoleCapacityWithRuntimeData(); });
    runtimeData_->ScaleLevel.Subscribe(watch, [this](const int&) { RecalculateHoleScaleWithRuntimeData(); });
    runtimeData_->SpeedLevel.Subscribe(watch, [this](const int&) { RecalculateHoleSpeedWithRuntimeData(); });
    if (consumedObstacleHolder != nullptr)
        consumedObstacleHolder->consumedObstacleCount.Subscribe(watch, [this](const int&) { CheckCapacity(); });
    if (CameraController* camera = Camera(); camera != nullptr && playerFollowVCamTarget != nullptr) {
        camera->SetVCamTarget(*playerFollowVCamTarget, CameraController::CameraView::PlayerFollowView);
        camera->SetCameraView(CameraController::CameraView::PlayerFollowView);
    }
    ScaleHole(gameConfig_->GetPlayerScaleByLevel(runtimeData_->ScaleLevel.Value()));
}

void HoleBehavior::RecalculateHoleScaleWithRuntimeData() {
    if (!isPlaying_ || runtimeData_ == nullptr) return;
    float s = gameConfig_->GetPlayerScaleByLevel(runtimeData_->ScaleLevel.Value());
    if (runtimeData_->ScaleBuffCounter.Value() > 0) s *= 2.0f;
    scale_ = s;
    ScaleHole(s);
}

void HoleBehavior::RecalculateHoleSpeedWithRuntimeData() {
    if (!isPlaying_ || runtimeData_ == nullptr) return;
    const float v = gameConfig_->GetPlayerSpeedByLevel(runtimeData_->SpeedLevel.Value());
    speed_ = runtimeData_->SpeedBuffCounter.Value() > 0 ? 2.0f * v : v;
}

void HoleBehavior::RecalculateHoleCapacityWithRuntimeData() {
    if (!isPlaying_ || runtimeData_ == nullptr) return;
    if (runtimeData_->CapacityBuffCounter.Value() >= 1) {
        capacity_ = kUnlimitedCapacity;
    } else {
        capacity_ = static_cast<int>(std::trunc(gameConfig_->GetPlayerCapacityByLevel(runtimeData_->CapacityLevel.Value())));
    }
    CheckCapacity();
}

void HoleBehavior::CheckCapacity() {
    const int count = consumedObstacleHolder != nullptr ? consumedObstacleHolder->consumedObstacleCount.Value() : 0;
    if (count < capacity_) {
        isFull_ = false;
        if (holeCover != nullptr) holeCover->Open(true);
    } else {
        isFull_ = true;
        if (holeCover != nullptr) holeCover->Open(false);
    }
}

void HoleBehavior::ScaleHoleForBonusLevel(float scale) {
    scale_ = scale;
    ScaleHole(scale);
}

void HoleBehavior::ScaleHole(float factor) {
    if (holeScaler != nullptr) holeScaler->SetLocalScale(glm::vec3(factor));
    if (characterController != nullptr) characterController->SetRadius(kMoverRadiusPerScale * factor);
    if (CameraController* camera = Camera()) camera->ChangePlayerFollowVCamFOV(factor);
}

void HoleBehavior::SetControllable(bool controllable) {
    if (movement != nullptr) movement->Controllable = controllable;
}

void HoleBehavior::EnterSellingSite(bool enter) {
    if (CameraController* camera = Camera()) camera->SetupCameraForSellingSite(enter);
    if (enter) return;
    if (holeCover != nullptr) holeCover->IsSelling = false;
    RecalculateHoleScaleWithRuntimeData();
    CheckCapacity();
}

void HoleBehavior::ResetForPlaying() {
    isPlaying_ = true;
    SetControllable(true);
    RecalculateHoleCapacityWithRuntimeData();
    RecalculateHoleScaleWithRuntimeData();
    RecalculateHoleSpeedWithRuntimeData();
    CheckCapacity();
}

void HoleBehavior::CleanupForNewMapTransition() {
    isPlaying_ = false;
    SetControllable(false);
}

}  // namespace sinkhole
