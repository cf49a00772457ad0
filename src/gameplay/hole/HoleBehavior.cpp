// HoleBehavior.cpp: statistics, scaling, the capacity check and the start and end of play.
#include "gameplay/hole/HoleBehavior.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "game/RuntimeData.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/GameLedger.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/hole/CameraController.h"
#include "gameplay/hole/HoleCover.h"
#include "gameplay/hole/HoleDetection.h"
#include "gameplay/hole/HoleGuide.h"
#include "gameplay/hole/HoleSkin.h"
#include "gameplay/hole/Movement.h"
#include "platform/core/Require.h"
#include "platform/log/Log.h"
#include "platform/physics/CharacterMover.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

// Turns the upgrade levels, the worn skin and the buffs into the hole's size, speed and capacity,
// and steers its lid, guide, camera, selling and money queue. OnCreate finds the parts, Init hands
// over the data, and OnStart then checks both and subscribes, so Init has to come before OnStart.
// From there a changed level or skin calls the recompute methods, which return early until
// ResetForPlaying sets isPlaying_ and again after CleanupForNewMapTransition clears it.
// CheckCapacity is where the holder's count meets the capacity. Two sizes exist side by side:
// scale_ is the statistic, the scaler's transform is what the player sees.
void HoleBehavior::Init(RuntimeData& runtime, const GameConfig& config) {
    runtimeData_ = &runtime;
    gameConfig_ = &config;
    if (holeSkin == nullptr) holeSkin = GetComponentInChildren<HoleSkin>(true);
    if (holeSkin != nullptr) holeSkin->Init(runtime);
}

void HoleBehavior::ChangeSkin(int skinIndex) {
    if (holeSkin != nullptr) holeSkin->ChangeSkin(skinIndex);
}

// Returns a copy, and an empty SkinDetail when there is no list, no runtime data or no such index,
// so callers can write (1 + bonus) without a check of their own. The test for a negative index
// comes before the cast to an unsigned type.
SkinDetail HoleBehavior::WornSkinBonus() const {
    if (skinDetails == nullptr || runtimeData_ == nullptr) return {};
    const int skin = runtimeData_->CurrentSkin.Value();
    if (skin < 0 || static_cast<std::size_t>(skin) >= skinDetails->size()) return {};
    return (*skinDetails)[static_cast<std::size_t>(skin)];
}

// The income bonus goes to the money owner even while the hole is not playing. The three
// recomputes do nothing then; ResetForPlaying runs them again, so a skin changed between maps
// still counts.
void HoleBehavior::ApplySkinBonus() {
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld())) money->SetIncomeBonus(WornSkinBonus().increaseIncome);
    RecalculateHoleScaleWithRuntimeData();
    RecalculateHoleSpeedWithRuntimeData();
    RecalculateHoleCapacityWithRuntimeData();
}

// Looks up just the parts that are still null, so one assigned beforehand is kept. What is still
// missing afterwards is reported by OnStart, not here.
void HoleBehavior::OnCreate() {
    if (movement == nullptr) movement = GetComponent<Movement>();
    if (characterController == nullptr) characterController = GetComponent<CharacterMover>();
    if (consumedObstacleHolder == nullptr)
        consumedObstacleHolder = GetComponentInChildren<ConsumedObstacleHolder>();
    if (holeCover == nullptr) holeCover = GetComponentInChildren<HoleCover>();
    if (holeDetection == nullptr) holeDetection = GetComponentInChildren<HoleDetection>();
    if (holeGuide == nullptr) holeGuide = GetComponentInChildren<HoleGuide>(true);
    if (consumedObstacleHolder != nullptr) {
        consumedObstacleHolder->hole = this;
        // Tells the mouth of each body the holder catches, unless a callback is already set. The
        // lambda holds a plain pointer to the mouth, so the mouth must live as long as the holder
        // can call it.
        if (holeDetection != nullptr && !consumedObstacleHolder->onCaught) {
            HoleDetection* mouth = holeDetection;
            consumedObstacleHolder->onCaught = [mouth](GameObject& body) { mouth->MarkSwallowed(body); };
        }
        if (!sellObstacleRoutineFactory) {
            ConsumedObstacleHolder* holder = consumedObstacleHolder;
            sellObstacleRoutineFactory = [holder](glm::vec3 target, SoldCallback sold) {
                return holder->SellObstacleRoutine(target, std::move(sold));
            };
        }
    }
}

// A controller set on the hole wins over the scene's instance. The result can be null and is
// looked up anew on each call, so callers test it every time.
CameraController* HoleBehavior::Camera() const {
    return cameraController != nullptr ? cameraController : CameraController::Instance();
}

void HoleBehavior::OnStart() {
    // What the hole cannot play without, checked once: a hole built without them is a wiring fault.
    constexpr std::string_view kWho = "HoleBehavior";
    Require(runtimeData_, kWho, "its runtime data (Init before it starts)");
    Require(gameConfig_, kWho, "the game configuration (Init before it starts)");
    Require(consumedObstacleHolder, kWho, "a ConsumedObstacleHolder under it");
    Require(holeDetection, kWho, "a HoleDetection (the mouth) under it");
    Require(holeCover, kWho, "a HoleCover (the lid) under it");
    Require(holeGuide, kWho, "a HoleGuide (the arrows) under it");
    Require(holeScaler, kWho, "its scaler transform");
    Require(characterController, kWho, "a CharacterMover beside it");
    Require(movement, kWho, "a Movement beside it");
    Require(MoneyInPlay::Of(GetWorld()), kWho, "the money owner (a MoneyInPlay world service)");
    // The callbacks below capture a plain `this` and are tied to this watch. lifetime_ is the last
    // member declared and therefore the first destroyed, so it ends while the members those
    // callbacks use still exist.
    const LifetimeWatch watch = lifetime_.Watch();
    runtimeData_->CapacityLevel.Subscribe(watch,
                                          [this](const int&) { RecalculateHoleCapacityWithRuntimeData(); });
    runtimeData_->ScaleLevel.Subscribe(watch, [this](const int&) { RecalculateHoleScaleWithRuntimeData(); });
    runtimeData_->SpeedLevel.Subscribe(watch, [this](const int&) { RecalculateHoleSpeedWithRuntimeData(); });
    runtimeData_->CurrentSkin.Subscribe(watch, [this](const int&) { ApplySkinBonus(); });
    consumedObstacleHolder->consumedObstacleCount.Subscribe(watch, [this](const int&) { CheckCapacity(); });
    runtimeData_->LevelProgressPercentage.Subscribe(
        watch, [this](const float& progress) { UpdateProgressGuide(progress); });
    // ReleaseMoneyRoutine can change Money every 0.02 s during a sale. With the debounce,
    // UpdateUpgradeGuide runs once the stream has ended rather than once per bundle.
    SubscribeOptions<double> settled;
    settled.debounceSeconds = kUpgradeGuideDebounceSeconds;
    settled.debounceOn = &GetWorld().Delayed();
    runtimeData_->Money.Subscribe(
        watch, [this](const double& money) { UpdateUpgradeGuide(money); }, std::move(settled));
    if (CameraController* camera = Camera(); camera != nullptr && playerFollowVCamTarget != nullptr) {
        camera->SetVCamTarget(*playerFollowVCamTarget, CameraController::CameraView::PlayerFollowView);
        camera->SetCameraView(CameraController::CameraView::PlayerFollowView);
    }
    StartRoutine(ReleaseMoneyRoutine());
    if (GameplayContext* context = GameplayContext::Of(GetWorld());
        context != nullptr && context->ledger != nullptr) {
        // The ledger keeps this function after the hole is gone, as OnDestroy does not take it
        // back. It therefore holds a Ref, not `this`, and answers 0 once the hole no longer
        // exists.
        const Ref<HoleBehavior> self(this);
        context->ledger->queued = [self] { return self ? self->QueuedMoneyValue() : 0.0; };
    }
    // Calls ScaleHole directly because the recompute returns early before play begins. The hole is
    // drawn at its proper size from the start, while scale_ waits for ResetForPlaying.
    ScaleHole(gameConfig_->GetPlayerScaleByLevel(runtimeData_->ScaleLevel.Value()) *
              (1.0f + WornSkinBonus().increaseScale));
}

// Tickets still queued are dropped from the money owner before the list that names them is
// cleared. Both sequences are killed because their callbacks capture this hole or its transform.
void HoleBehavior::OnDestroy() {
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld())) {
        for (const MoneyTicket ticket : moneyList_) money->Drop(ticket);
    }
    moneyList_.clear();
    StopSellObstacleRoutine();
    alertFullSequence_.Kill();
    walk_.Kill();
}

// A bonus size replaces the whole calculation, skin and buff included. Otherwise the skin
// multiplies the curve's value and the buff doubles the result: 1.5 from the curve with a bonus of
// 0.1 gives 1.65, and 3.3 under the buff.
void HoleBehavior::RecalculateHoleScaleWithRuntimeData() {
    if (!isPlaying_ || runtimeData_ == nullptr) return;
    if (bonusScale_ > 0.0f) {
        ScaleHoleForBonusLevel(bonusScale_);
        return;
    }
    float s = gameConfig_->GetPlayerScaleByLevel(runtimeData_->ScaleLevel.Value()) *
              (1.0f + WornSkinBonus().increaseScale);
    if (runtimeData_->ScaleBuffCounter.Value() > 0) s *= 2.0f;
    scale_ = s;
    ScaleHole(s);
}

void HoleBehavior::RecalculateHoleSpeedWithRuntimeData() {
    if (!isPlaying_ || runtimeData_ == nullptr) return;
    const float v = gameConfig_->GetPlayerSpeedByLevel(runtimeData_->SpeedLevel.Value()) *
                    (1.0f + WornSkinBonus().increaseSpeed);
    speed_ = runtimeData_->SpeedBuffCounter.Value() > 0 ? 2.0f * v : v;
}

// The buff replaces the capacity with kUnlimitedCapacity instead of multiplying it, so curve and
// skin play no part while it lasts. CheckCapacity follows because a new limit can change the state
// without any prop moving: 20 held is full at 20 but not at 25.
void HoleBehavior::RecalculateHoleCapacityWithRuntimeData() {
    if (!isPlaying_ || runtimeData_ == nullptr) return;
    if (runtimeData_->CapacityBuffCounter.Value() >= 1) {
        capacity_ = kUnlimitedCapacity;
    } else {
        // In double, with a little slack: 20 units and a 0.05 bonus make 21, not 20.99999 rounded down.
        const double base = gameConfig_->GetPlayerCapacityByLevel(runtimeData_->CapacityLevel.Value());
        const double bonus = 1.0 + static_cast<double>(WornSkinBonus().increaseCapacity);
        // The slack also catches bonuses that a float stores slightly too low: 10 units with a
        // bonus of 0.7 come to about 16.9999999, which floor alone would make 16 and the slack
        // makes 17. A true 16.9 still gives 16.
        capacity_ = static_cast<int>(std::floor(base * bonus + kCapacitySlack));
    }
    CheckCapacity();
}

void HoleBehavior::ShowUpgradeFX(HoleEffect::FXType type) {
    if (holeEffect != nullptr) holeEffect->ShowFX(type);
}

// Holding exactly the capacity counts as full: at 20, a count of 19 opens the lid and 20 closes
// it. The guide's flag and the pulse react to the change of state alone, while the lid is told on
// every call, so repeated calls do no harm. A missing holder counts as 0 props. Leaving the full
// state does not end the pulse here; the pulse sees isFull_ at its next step and ends itself.
void HoleBehavior::CheckCapacity() {
    const int count =
        consumedObstacleHolder != nullptr ? consumedObstacleHolder->consumedObstacleCount.Value() : 0;
    if (count < capacity_) {
        if (isFull_) {
            isFull_ = false;
            if (holeGuide != nullptr) holeGuide->IsFull = false;
        }
        if (holeCover != nullptr) holeCover->Open(true);
    } else {
        if (!isFull_) {
            isFull_ = true;
            if (holeGuide != nullptr) holeGuide->IsFull = true;
            AlertIsFull();
        }
        if (holeCover != nullptr) holeCover->Open(false);
    }
}

// Works whether or not the hole is playing. A scale of 0 or less is applied but not kept, since
// the recompute takes bonusScale_ into account above 0 only.
void HoleBehavior::ScaleHoleForBonusLevel(float scale) {
    bonusScale_ = scale;
    scale_ = scale;
    ScaleHole(scale);
}

// Keeps the drawn size, the mover's radius and the camera in step. Code that changes the size for
// good should come through here; the full pulse bypasses it on purpose, see AlertIsFull.
void HoleBehavior::ScaleHole(float factor) {
    if (holeScaler != nullptr) holeScaler->SetLocalScale(glm::vec3(factor));
    if (characterController != nullptr) characterController->SetRadius(kMoverRadiusPerScale * factor);
    if (CameraController* camera = Camera()) camera->ChangePlayerFollowVCamFOV(factor);
}

void HoleBehavior::SetControllable(bool controllable) {
    if (movement != nullptr) movement->Controllable = controllable;
}

// Entering changes the camera and the guide; the selling itself is started by
// StartSellObstacleRoutine. On leaving, the order matters: stopping the routine releases the lid's
// IsSelling hold first, so that CheckCapacity can then close the lid if the hole is still full.
void HoleBehavior::EnterSellingSite(bool enter) {
    if (CameraController* camera = Camera()) camera->SetupCameraForSellingSite(enter);
    if (holeGuide != nullptr) holeGuide->IsInSellingSite = enter;
    if (enter) return;
    StopSellObstacleRoutine();
    RecalculateHoleScaleWithRuntimeData();
    CheckCapacity();
}

void HoleBehavior::EnterShoppingSite(bool enter) {
    if (CameraController* camera = Camera())
        camera->SetCameraView(enter ? CameraController::CameraView::ShoppingSiteView
                                    : CameraController::CameraView::PlayerFollowView);
}

void HoleBehavior::EnterUpgradingSite(bool enter) {
    EnterShoppingSite(enter);
    if (holeGuide != nullptr) {
        holeGuide->IsInUpgradeSite = enter;
        // Cleared on entering and on leaving. The hint comes back through UpdateUpgradeGuide, at
        // the next settled change of Money or the next ResetForPlaying.
        holeGuide->CanUpgrade = false;
    }
}

// Looks at the cheapest sensible step, the next level of the lowest statistic: with levels 3, 5
// and 4 it asks the price of level 4. Money equal to the price is enough. It can raise the flag
// but does not lower it when money is spent. An empty level list returns before the price lookup.
void HoleBehavior::UpdateUpgradeGuide(double money) {
    if (!isPlaying_ || holeGuide == nullptr || runtimeData_ == nullptr || gameConfig_ == nullptr) return;
    if (gameConfig_->LevelConfigList.empty()) return;
    const RuntimeData& r = *runtimeData_;
    const int lowest = std::min({r.ScaleLevel.Value(), r.CapacityLevel.Value(), r.SpeedLevel.Value()});
    const double price =
        gameConfig_->GetLevelConfigurationDetailedByLevel(r.Level.Value()).GetUpgradePriceByLevel(lowest + 1);
    if (money >= price) holeGuide->CanUpgrade = true;
}

// The comparison is strict, so exactly 0.95 does not raise the flag. Falling progress does not
// lower it either.
void HoleBehavior::UpdateProgressGuide(float progress) {
    if (isPlaying_ && holeGuide != nullptr && progress > kProgressGuideAbove)
        holeGuide->CanProgressNextLevel = true;
}

// The cameras are switched off before the hole jumps, and the view returns with a damping of 0, so
// the jump is not followed as a glide. The size is set through ScaleHole because the hole may not
// be playing yet, in which case the recompute would do nothing.
void HoleBehavior::ResetForNewMap(Transform& start) {
    CameraController* camera = Camera();
    if (camera != nullptr) camera->DisableAllActiveVCam();
    GetTransform().SetPosition(start.Position());
    if (camera != nullptr) {
        camera->SetCustomDamping(0.0f);
        camera->SetCameraView(CameraController::CameraView::PlayerFollowView);
    }
    StartRoutine(EnableMovementRoutine());
    if (holeDetection != nullptr) holeDetection->Forget();
    if (consumedObstacleHolder != nullptr) consumedObstacleHolder->ResetForNewLevel();
    // Must be cleared before play begins again, or the recompute in ResetForPlaying would bring
    // the bonus size onto the new map.
    bonusScale_ = 0.0f;
    if (runtimeData_ != nullptr)
        ScaleHole(gameConfig_->GetPlayerScaleByLevel(runtimeData_->ScaleLevel.Value()) *
              (1.0f + WornSkinBonus().increaseScale));
}

// Restores the camera's damping and nothing else. The one-frame wait lets the camera take up its
// new place with a damping of 0; restoring it within ResetForNewMap would undo that before a frame
// had used it.
Routine HoleBehavior::EnableMovementRoutine() {
    co_await WaitFrames{1};
    if (CameraController* camera = Camera()) camera->SetCustomDamping(1.0f);
}

bool HoleBehavior::IsSelling() const {
    return GetWorld().Routines().IsRunning(sellObstacleRoutine_);
}

void HoleBehavior::StartSellObstacleRoutine(glm::vec3 target, SoldCallback sold) {
    // Done before the check for a running routine, so a repeated start opens the lid again as
    // well. A full hole arrives here with its lid closed.
    if (holeCover != nullptr) {
        holeCover->IsSelling = true;
        holeCover->Open(true);
    }
    RoutineScheduler& routines = GetWorld().Routines();
    if (routines.IsRunning(sellObstacleRoutine_)) {
        routines.Pause(sellObstacleRoutine_);
        routines.Resume(sellObstacleRoutine_);
        return;
    }
    if (sellObstacleRoutineFactory)
        sellObstacleRoutine_ = StartRoutine(sellObstacleRoutineFactory(target, std::move(sold)));
}

// The routine may already have finished by itself, so it is stopped only if running, but the
// handle and the lid's flag are reset either way. The lid is not closed here; that is left to
// CheckCapacity.
void HoleBehavior::StopSellObstacleRoutine() {
    if (GetWorld().Routines().IsRunning(sellObstacleRoutine_)) StopRoutine(sellObstacleRoutine_);
    sellObstacleRoutine_ = {};
    if (holeCover != nullptr) holeCover->IsSelling = false;
}

void HoleBehavior::AddMoneyToQueue(MoneyTicket ticket) {
    moneyList_.push_back(ticket);
}

double HoleBehavior::QueuedMoneyValue() const {
    const MoneyInPlay* money = MoneyInPlay::Of(GetWorld());
    if (money == nullptr) return 0.0;
    double value = 0.0;
    for (const MoneyTicket ticket : moneyList_) value += money->Amount(ticket);
    return value;
}

// Appends to `out` without clearing it. A body listed both as swallowed and as over the mouth goes
// in once, and collected props are left out because the holder already counts them. Each object
// added has an ObstacleBehavior, which ReadMouth relies on when it uses the component without a
// null check.
void HoleBehavior::BodiesInMouth(std::vector<const GameObject*>& out) const {
    if (holeDetection == nullptr) return;
    // Through the mouth, or still in it but already below the ground: either way on its way down.
    const auto add = [&out](const GameObject* object) {
        if (object == nullptr || !object->ActiveInHierarchy()) return;
        const auto* prop = object->GetComponent<ObstacleBehavior>();
        if (prop != nullptr && !prop->IsCollected() && std::find(out.begin(), out.end(), object) == out.end())
            out.push_back(object);
    };
    for (const Ref<GameObject>& body : holeDetection->Swallowed()) add(body.Get());
    for (const Ref<GameObject>& body : holeDetection->Over()) {
        const GameObject* object = body.Get();
        if (object != nullptr && object->GetTransform().Position().y < holeDetection->swallowedBelow)
            add(object);
    }
}

double HoleBehavior::MoneyInMouth() const {
    std::vector<const GameObject*> bodies;
    return ReadMouth(bodies).money;
}

MouthContents HoleBehavior::ReadMouth(std::vector<const GameObject*>& bodies) const {
    // Remembers where the caller's entries end, so that just the newly added props are summed. A
    // prop the caller had already listed is neither added again nor counted. Progress depends on
    // units, not on the number of props: units of 1, 2 and 5 at 0.01 each give 0.08.
    const std::size_t first = bodies.size();
    BodiesInMouth(bodies);
    MouthContents contents;
    int units = 0;
    for (std::size_t i = first; i < bodies.size(); ++i) {
        const auto* prop = bodies[i]->GetComponent<ObstacleBehavior>();
        contents.money += prop->Price();
        units += prop->Units();
    }
    if (consumedObstacleHolder != nullptr)
        contents.progress = consumedObstacleHolder->baseLevelProgressPerObstacle * static_cast<float>(units);
    return contents;
}

// The selling buff raises the queued part alone. With 50 held, 10 queued, 5 in the mouth and a
// factor of 1.2, the result is 50 + 12 + 5 = 67.
double HoleBehavior::CalculateMoneyValueOfObjectsConsumed() const {
    double queued = QueuedMoneyValue();
    if (runtimeData_ != nullptr && runtimeData_->SellingBuffCounter.Value() > 0)
        queued *= static_cast<double>(MoneyInPlay::kSellingBuffFactor);
    const double held = consumedObstacleHolder != nullptr
                            ? consumedObstacleHolder->CalculateMoneyValueOfObjectsConsumed()
                            : 0.0;
    return held + queued + MoneyInMouth();
}

void HoleBehavior::SellAllObstaclesCollected() {
    if (consumedObstacleHolder != nullptr) consumedObstacleHolder->SellAllObstaclesCollected();
}

// Enters the amount and credits it in one step, past the queue, so it does not wait behind older
// bundles. Without a money owner nothing is credited and the callback stays silent.
void HoleBehavior::CollectMoney(double amount) {
    MoneyInPlay* money = MoneyInPlay::Of(GetWorld());
    if (money == nullptr) return;
    const double credited = money->Credit(money->Enter(MoneyState::Queued, amount), MoneySource::Bundle);
    if (onMoneyCollected) onMoneyCollected(credited);
}

// Runs as long as the hole does. The wait stands at the top of the loop so that each `continue`
// passes through it again; otherwise an empty queue would spin without yielding. A hundred queued
// bundles take a hundred waits, 2 s in all.
Routine HoleBehavior::ReleaseMoneyRoutine() {
    while (true) {
        co_await WaitSeconds{kMoneyReleaseSeconds};
        if (moneyList_.empty()) continue;
        const MoneyTicket ticket = moneyList_.front();
        // Leaves the queue before it is credited, so anyone who reads QueuedMoneyValue in response
        // to the credit does not count the bundle twice.
        moneyList_.pop_front();
        MoneyInPlay* money = MoneyInPlay::Of(GetWorld());
        if (money == nullptr) continue;
        // Amount, buff and bonus are read before Credit, so the ledger gets the values the credit
        // was made under, whatever the credit sets off.
        const double amount = money->Amount(ticket);
        const bool buffed = runtimeData_ != nullptr && runtimeData_->SellingBuffCounter.Value() > 0;
        const double bonus = money->IncomeBonus();
        const double credited = money->Credit(ticket, MoneySource::Bundle);
        if (onMoneyCollected) onMoneyCollected(credited);
        GameplayContext* context = GameplayContext::Of(GetWorld());
        if (context != nullptr && context->ledger != nullptr)
            context->ledger->MoneyCredited(amount, credited, buffed, bonus);
    }
}

// One axis is enough because the scaler is given the same factor on all three. During a pulse this
// is the pulsed size, not scale_.
float HoleBehavior::ScalerFactor() const {
    return holeScaler != nullptr ? holeScaler->LocalScale().x : scale_;
}

// One step is half a second up to 1.2 and half a second back. The factor multiplies the current
// scale_, so at 2 the hole swings between 2 and 2.4, and an upgrade in between shows at once.
void HoleBehavior::AlertIsFull() {
    if (alertFullSequence_.Valid()) return;
    tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld());
    if (tweens == nullptr) return;
    Transform* scaler = holeScaler;
    alertFullSequence_ = tweens->NewSequence();
    tween::TweenHandle pulse =
        tweens->FromTo<float>(1.0f, kFullPulseFactor, kFullPulseSeconds, [this, scaler](const float& f) {
            // Sets the transform directly instead of calling ScaleHole, so the mover's radius and
            // the camera distance do not pulse along.
            if (scaler != nullptr) scaler->SetLocalScale(glm::vec3(scale_ * f));
        });
    pulse.Ease(tween::EasingType::Linear).Loops(2, tween::LoopType::Yoyo);
    alertFullSequence_.Append(pulse);
    alertFullSequence_.Loops(tween::kEndless);
    // Checked at the end of a step, when the factor is back at 1, so the hole does not stop at an
    // odd size. If it empties and fills again within one step, the same pulse simply goes on.
    // Resetting the handle is what allows AlertIsFull to start a new one later.
    alertFullSequence_.OnStepComplete([this] {
        if (isFull_) return;
        RecalculateHoleScaleWithRuntimeData();
        alertFullSequence_.Kill();
        alertFullSequence_ = {};
    });
}

void HoleBehavior::MoveToNewMap(Transform& endPoint, Transform& nextStartPoint,
                                std::function<void()> buildBridge, std::function<void()> done) {
    tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld());
    if (tweens == nullptr || gameConfig_ == nullptr) {
        // Nothing to walk with: the hole steps straight across, so the level flow still moves on.
        log::Warn("hole", "no ", tweens == nullptr ? "tween system" : "game configuration",
                  ": the walk to the next map is a step");
        GetTransform().SetPosition(nextStartPoint.Position());
        if (buildBridge) buildBridge();
        if (done) done();
        return;
    }
    // Ends an earlier walk first, or two sequences would both write the hole's position.
    walk_.Kill();
    Transform* self = &GetTransform();
    const auto getter = [self] { return self->Position(); };
    const auto setter = [self](const glm::vec3& p) { self->SetPosition(p); };
    // Both positions are copied now, so the walk does not depend on the two transforms after this
    // call.
    const glm::vec3 end = endPoint.Position();
    const glm::vec3 next = nextStartPoint.Position();
    walk_ = tweens->NewSequence();
    walk_.Append(tweens->To<glm::vec3>(getter, setter, end, 1.0f).Ease(tween::EasingType::Linear));
    walk_.InsertCallback(0.5f, [bridge = std::move(buildBridge)] {
        if (bridge) bridge();
    });
    walk_.Append(tweens->To<glm::vec3>(getter, setter, next, 3.0f).Ease(tween::EasingType::Linear));
    const float target = gameConfig_->playerScaleCurve.Evaluate(kWalkScaleLevel);
    // Inserted at 1 s and 3 s long, it runs exactly alongside the second stretch and ends with it
    // at 4 s, so it does not lengthen the sequence.
    walk_.Insert(1.0f, tweens
                           ->To<float>([this] { return ScalerFactor(); },
                                       [this](const float& f) { ScaleHole(f); }, target, 3.0f)
                           .Ease(tween::EasingType::Linear));
    walk_.AppendInterval(1.0f);
    walk_.AppendCallback([finished = std::move(done)] {
        if (finished) finished();
    });
}

void HoleBehavior::ResetForPlaying() {
    // Has to come first: the recomputes and both guide updates below return early while it is
    // false.
    isPlaying_ = true;
    if (holeGuide != nullptr) holeGuide->ShouldUpdate = true;
    SetControllable(true);
    RecalculateHoleCapacityWithRuntimeData();
    RecalculateHoleScaleWithRuntimeData();
    RecalculateHoleSpeedWithRuntimeData();
    // The capacity recompute already ends with this check, but it returns before reaching it when
    // there is no runtime data; the lid is brought into line in that case too.
    CheckCapacity();
    if (runtimeData_ != nullptr) {
        UpdateProgressGuide(runtimeData_->LevelProgressPercentage.Value());
        UpdateUpgradeGuide(runtimeData_->Money.Value());
    }
}

void HoleBehavior::CleanupForNewMapTransition() {
    // From here on, changes of level, skin, money or progress leave the statistics and the guide's
    // hints as they are; ResetForPlaying catches up on them.
    isPlaying_ = false;
    SetControllable(false);
    if (holeGuide != nullptr) {
        holeGuide->ShouldUpdate = false;
        holeGuide->ResetForNewLevel();
    }
}

}  // namespace sinkhole
