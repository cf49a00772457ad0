// HoleBehavior.h: the player's hole: its statistics from the upgrade curves and buffs, its size and the full
// check.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/HoleEffect.h"
#include "gameplay/IPlayerHole.h"
#include "gameplay/ISiteVisitor.h"
#include "gameplay/hole/MouthContents.h"
#include "base/config/PlayerConfig.h"
#include "gameplay/hole/HoleShape.h"
#include "platform/core/Lifetime.h"
#include "platform/runtime/Component.h"
#include "platform/tween/TweenHandle.h"

namespace sinkhole {

class CameraController;
class CharacterMover;
class Collider;
class ConsumedObstacleHolder;
class GameConfig;
class HoleCover;
class HoleDetection;
class HoleGuide;
class HoleSkin;
class Movement;
class ObstacleBehavior;
class RuntimeData;

// The single entry point to the hole. Init() hands it the active mode's runtime data and the game
// configuration before it starts; it starts only with its parts (holder, mouth, lid, guide, scaler, mover,
// movement)
// and the money owner in its world, and names what is missing otherwise (MissingCollaborator); the camera
// controller is CameraController::Instance() unless set. Statistics are recomputed only while IsPlaying is
// set; ResetForPlaying begins play. The pads reach it as an ISiteVisitor, its holder and the end-of-level
// props as an IPlayerHole; the level flow reaches it through the play layer's LevelHole. Unless a test sets
// its own, the selling routine is the holder's.
class HoleBehavior : public Component, public ISiteVisitor, public IPlayerHole, public IHoleEffects {
public:
    static constexpr int kUnlimitedCapacity = 999;
    // The mover is as wide as the drawn rim, so the visible edge stops at a wall instead of sliding under
    // it. (Half the scale factor would suit an opening of radius 0.5; ours has radius
    // HoleShape::kMouthRadius = 1 and a drawn rim out to kRimOuterRadius.)
    static constexpr float kMoverRadiusPerScale = HoleShape::kRimOuterRadius;
    static constexpr double kMoneyReleaseSeconds = 0.02;
    static constexpr float kWalkScaleLevel = 7.0f;
    static constexpr float kFullPulseFactor = 1.2f;
    static constexpr float kFullPulseSeconds = 0.5f;
    static constexpr double kUpgradeGuideDebounceSeconds = 2.0;  // money must rest this long for the hint
    static constexpr float kProgressGuideAbove = 0.95f;  // progress past this shows the way to the exit

    Movement* movement = nullptr;
    Transform* obstacleToSellSpawnPosition = nullptr;
    Transform* holeScaler = nullptr;
    Transform* playerFollowVCamTarget = nullptr;
    Collider* holeBorderCollider = nullptr;
    ConsumedObstacleHolder* consumedObstacleHolder = nullptr;
    HoleCover* holeCover = nullptr;
    HoleDetection* holeDetection = nullptr;
    HoleGuide* holeGuide = nullptr;
    CharacterMover* characterController = nullptr;
    CameraController* cameraController = nullptr;
    HoleEffect* holeEffect = nullptr;  // the bursts of upgrades and buffs; none: nothing plays
    HoleSkin* holeSkin = nullptr;  // the skin visuals; none: the hole wears no skin
    // The skins' bonuses by skin index (the player configuration's); null or an index past it: none.
    const std::vector<SkinDetail>* skinDetails = nullptr;

    // Also hands the runtime data to the skin, which follows the worn skin from then on.
    void Init(RuntimeData& runtime, const GameConfig& config);

    // Puts skin `skinIndex` on the hole without wearing it (the shop's preview); the worn skin comes back
    // with the next change of RuntimeData::CurrentSkin or another call.
    void ChangeSkin(int skinIndex) override;
    // The worn skin's bonuses (all 0 for a skin outside the list). They apply on top of the upgrade curves:
    // speed and scale times (1 + bonus) before a buff doubles them, capacity times (1 + bonus) rounded down,
    // and every credited bundle times (1 + income bonus) in the money owner, beside the selling buff.
    SkinDetail WornSkinBonus() const;

    int Capacity() const { return capacity_; }
    float Speed() const { return speed_; }
    float Scale() const { return scale_; }
    bool IsFull() const { return isFull_; }
    bool IsPlaying() const override { return isPlaying_; }

    void RecalculateHoleScaleWithRuntimeData();
    void RecalculateHoleSpeedWithRuntimeData();
    void RecalculateHoleCapacityWithRuntimeData();
    void CheckCapacity();
    void ShowUpgradeFX(HoleEffect::FXType type) override;
    // Sets Scale to the factor and applies it (the bonus level grows the hole this way). It holds until the
    // next map: a recompute meanwhile (an upgrade bought on the bonus map, a buff) keeps it.
    void ScaleHoleForBonusLevel(float scale);
    // The visual size: scaler, mover radius and camera distance; Scale itself is unchanged.
    void ScaleHole(float factor);

    void SetControllable(bool controllable);
    void EnterSellingSite(bool enter) override;
    void EnterShoppingSite(bool enter) override;
    void EnterUpgradingSite(bool enter) override;
    // Places the hole on a freshly loaded map: the camera snaps there instead of gliding; the holder
    // starts the new level empty.
    void ResetForNewMap(Transform& start);
    // Begins play; the guide starts working, and a level resumed past the exit mark or with an upgrade
    // already affordable shows those arrows at once (the hole's subscriptions only hear changes).
    void ResetForPlaying();
    void CleanupForNewMapTransition() override;

    // The upgrade hint: the debounced money subscription calls it; while playing, money enough for the
    // next level of the lowest statistic raises the guide's CanUpgrade (the upgrading pad clears it).
    void UpdateUpgradeGuide(double money);
    // Progress past kProgressGuideAbove while playing raises the guide's CanProgressNextLevel.
    void UpdateProgressGuide(float progress);

    // What the hole holds beyond Money, read without touching anything: the held props, those flying to
    // the pad, the money waiting in the credit queue (as it would be credited now) and the props already
    // through the mouth that the holder has not caught yet.
    double CalculateMoneyValueOfObjectsConsumed() const;
    // Props through the mouth (or in it and below the ground) that the holder has not caught yet: they
    // count as held when a level is saved, and are left out of the standing props. Reads only.
    double MoneyInMouth() const;
    void BodiesInMouth(std::vector<const GameObject*>& out) const;
    // Adds those props to `bodies` and sums their money and the level progress the holder adds when it
    // catches them, in one look.
    MouthContents ReadMouth(std::vector<const GameObject*>& bodies) const;
    // The level ends: every held prop is sold at once (no selling buff).
    void SellAllObstaclesCollected();

    // Money that fell in is credited one amount per 0.02 s, oldest first.
    void AddMoneyToQueue(MoneyTicket ticket) override;
    double QueuedMoneyValue() const;
    Transform* SellSpawnPoint() const override { return obstacleToSellSpawnPosition; }
    std::size_t QueuedMoney() const { return moneyList_.size(); }
    // Credits a bundle's worth now, 1.2 times under the selling buff; `onMoneyCollected` hears the
    // credited amount.
    void CollectMoney(double amount);
    std::function<void(double amount)> onMoneyCollected;
    // Adds the token to its count in the runtime data; `onTokenCollected` then shows it.
    void CollectHalloweenToken(HalloweenTokenType type) override;
    std::function<void(HalloweenTokenType type)> onTokenCollected;

    // Selling: the holder supplies the routine that hands props to the selling pad. Starting while a
    // selling routine exists halts it and lets that same routine go on (with its first target and
    // callback); the lid is held open while selling. Stopping forgets the routine and lets the lid go.
    using SoldCallback = ISiteVisitor::SoldCallback;
    using SellRoutineFactory = std::function<Routine(glm::vec3 target, SoldCallback sold)>;
    SellRoutineFactory sellObstacleRoutineFactory;
    void StartSellObstacleRoutine(glm::vec3 target, SoldCallback sold) override;
    void StopSellObstacleRoutine();
    bool IsSelling() const;

    // The pulse of a full hole: runs until the hole is no longer full; a second call while it runs does
    // nothing.
    void AlertIsFull();
    bool IsPulsing() const { return alertFullSequence_.Valid(); }

    // The 5 s walk: to the map's end in 1 s (the bridge is built at 0.5 s), then in 3 s to the next
    // map's start while the visual size goes to the scale curve at 7, then 1 s of rest and `done`.
    void MoveToNewMap(Transform& endPoint, Transform& nextStartPoint, std::function<void()> buildBridge,
                      std::function<void()> done);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr double kCapacitySlack = 1e-4;
    CameraController* Camera() const;
    void ApplySkinBonus();
    Routine ReleaseMoneyRoutine();
    Routine EnableMovementRoutine();
    float ScalerFactor() const;

    RuntimeData* runtimeData_ = nullptr;
    const GameConfig* gameConfig_ = nullptr;
    int capacity_ = 20;
    float speed_ = 1.0f;
    float scale_ = 1.0f;
    float bonusScale_ = 0.0f;  // above 0: the bonus level's size, which recomputes keep
    bool isFull_ = false;
    bool isPlaying_ = false;
    std::deque<MoneyTicket> moneyList_;
    tween::SequenceHandle alertFullSequence_;
    tween::SequenceHandle walk_;
    RoutineHandle sellObstacleRoutine_;
    Lifetime lifetime_;
};

}  // namespace sinkhole
