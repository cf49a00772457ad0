// BonusLevelBuffBehavior.cpp: the bonus pick-up's one grant and its fall into the hole.
#include "gameplay/BonusLevelBuffBehavior.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "feedback/AudioAssistant.h"
#include "game/RuntimeData.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/HoleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

// Carries the pick-up from touch to removal. OnTriggerEnter accepts the first collider with a hole
// above it, fixes the start, end and tilt of the fall, and schedules Grant. Setting fallAge_ to 0
// is what makes OnFrame begin moving the object. Grant raises the speed level and requests the
// delayed destruction, while OnFrame carries on with the fall.
void BonusLevelBuffBehavior::OnTriggerEnter(Collider& other) {
    if (consumed) return;
    IHoleEffects* hole = other.GetComponentInParent<IHoleEffects>();
    auto* holeComponent = dynamic_cast<Component*>(hole);
    if (hole == nullptr || holeComponent == nullptr) return;
    consumed = true;
    if (idleFX != nullptr) idleFX->SetActive(false);
    // The fall: up turns towards the hole and down, while the pick-up hops to two units below the hole.
    fallFrom_ = GetTransform().Position();
    const glm::vec3 holeAt = holeComponent->GetTransform().Position();
    glm::vec3 flat = holeAt - fallFrom_;
    flat.y = 0.0f;
    const float length = glm::length(flat);
    // A hole straight along +x gives about (0.71, -0.71, 0), so up turns through 135 degrees. With
    // almost no horizontal distance the flat part is left out, which avoids dividing by zero, and
    // the tilt points straight down.
    tilt_ = glm::normalize((length > 1e-4f ? flat / length : glm::vec3(0.0f)) + glm::vec3(0.0f, -1.0f, 0.0f));
    fallTo_ = holeAt - glm::vec3(0.0f, kSinkBelowHole, 0.0f);
    fallAge_ = 0.0;
    OnBuffConsumed.Dispatch();
    hole->ShowUpgradeFX(HoleEffect::FXType::SPEED);
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "BonusLevelBuffBehavior";
    options.clock = TimeKind::Real;
    // The delayed call holds a Ref and tests it when it runs, because the pick-up may be gone
    // before the delay ends.
    const Ref<BonusLevelBuffBehavior> self(this);
    GetWorld().Delayed().After(
        kGrantDelay,
        [self] {
            if (BonusLevelBuffBehavior* pickup = self.Get()) pickup->Grant();
        },
        options);
}

void BonusLevelBuffBehavior::Grant() {
    AudioAssistant::Shot(TypeSound::OPENBUFF);
    RuntimeData* data = runtime;
    if (data == nullptr) {
        const GameplayContext* context = GetWorld().GetService<GameplayContext>();
        data = context != nullptr ? context->runtime : nullptr;
    }
    // Goes through the observable so that listeners and the write-back see the new level; level 3
    // becomes 5.
    if (data != nullptr) data->SpeedLevel.Set(data->SpeedLevel.Value() + kSpeedLevels);
    GetWorld().Destroy(Object(), kDestroyDelay);
}

void BonusLevelBuffBehavior::OnFrame(double dt) {
    if (fallAge_ < 0.0) return;
    fallAge_ += dt;
    const float tilt = static_cast<float>(std::min(fallAge_ / kTiltSeconds, 1.0));
    const float jump = static_cast<float>(std::min(fallAge_ / kJumpSeconds, 1.0));
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::quat turn(up, tilt_);
    GetTransform().SetRotation(glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), turn, tilt));
    glm::vec3 p = fallFrom_ + (fallTo_ - fallFrom_) * jump;
    // 4j(1-j) is 0 at both ends and 1 at the middle, so the arc lifts the straight path by the
    // full kJumpHeight halfway and leaves the start and landing points exact.
    p.y += kJumpHeight * 4.0f * jump * (1.0f - jump);
    GetTransform().SetPosition(p);
}

}  // namespace sinkhole
