// HoleBehavior.h: the player's hole: its statistics from the upgrade curves and buffs, its size and the full check.
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class CameraController;
class CharacterMover;
class Collider;
class ConsumedObstacleHolder;
class GameConfig;
class HoleCover;
class Movement;
class RuntimeData;

// The single entry point to the hole. Init() hands it the active mode's runtime data and the game
// configuration before it starts; the camera controller is CameraController::Instance() unless set.
// Statistics are recomputed only while IsPlaying is set; ResetForPlaying begins play.
class HoleBehavior : public Component {
public:
    static constexpr int kUnlimitedCapacity = 999;
    static constexpr float kMoverRadiusPerScale = 0.5f;

    Movement* movement = nullptr;
    Transform* holeScaler = nullptr;
    Transform* playerFollowVCamTarget = nullptr;
    Collider* holeBorderCollider = nullptr;
    ConsumedObstacleHolder* consumedObstacleHolder = nullptr;
    HoleCover* holeCover = nullptr;
    CharacterMover* characterController = nullptr;
    CameraController* cameraController = nullptr;

    void Init(RuntimeData& runtime, const GameConfig& config);

    int Capacity() const { return capacity_; }
    float Speed() const { return speed_; }
    float Scale() const { return scale_; }
    bool IsFull() const { return isFull_; }
    bool IsPlaying() const { return isPlaying_; }

    void RecalculateHoleScaleWithRuntimeData();
    void RecalculateHoleSpeedWithRuntimeData();
    void RecalculateHoleCapacityWithRuntimeData();
    void CheckCapacity();
    // Sets Scale to the factor and applies it (the bonus level grows the hole this way).
    void ScaleHoleForBonusLevel(float scale);
    // The visual size: scaler, mover radius and camera distance; Scale itself is unchanged.
    void ScaleHole(float factor);

    void SetControllable(bool controllable);
    void EnterSellingSite(bool enter);
    void ResetForPlaying();
    void CleanupForNewMapTransition();

    void OnCreate() override;
    void OnStart() override;

private:
    CameraController* Camera() const;

    RuntimeData* runtimeData_ = nullptr;
    const GameConfig* gameConfig_ = nullptr;
    int capacity_ = 20;
    float speed_ = 1.0f;
    float scale_ = 1.0f;
    bool isFull_ = false;
    bool isPlaying_ = false;
    Lifetime lifetime_;
};

}  // namespace sinkhole
