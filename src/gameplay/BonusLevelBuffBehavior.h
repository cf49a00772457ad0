// BonusLevelBuffBehavior.h: the bonus level's pick-up: it tips into the hole that touches it and raises the
// hole's speed level.
#pragma once

#include <glm/vec3.hpp>

#include "platform/reactive/Signal.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class IHoleEffects;
class RuntimeData;

// Taken once: a second touch, or a collider no hole owns, does nothing. Half a second (real time) after
// the touch the speed level rises by 2; the pick-up goes a second after that. Its layer decides which
// bodies reach the trigger (only the hole's mover); the owner of the entering collider is looked up, never
// assumed.
class BonusLevelBuffBehavior : public Component {
public:
    static constexpr double kGrantDelay = 0.5;
    static constexpr double kDestroyDelay = 1.0;
    static constexpr double kTiltSeconds = 1.0;
    static constexpr double kJumpSeconds = 1.2;
    static constexpr float kJumpHeight = 1.2f;
    static constexpr float kSinkBelowHole = 2.0f;
    static constexpr int kSpeedLevels = 2;

    GameObject* idleFX = nullptr;
    bool consumed = false;
    Signal<> OnBuffConsumed;
    // The speed level it raises; the world's gameplay context's runtime data when unset.
    RuntimeData* runtime = nullptr;

    void OnTriggerEnter(Collider& other) override;
    void OnFrame(double dt) override;

private:
    void Grant();

    double fallAge_ = -1.0;  // below 0: not falling
    glm::vec3 fallFrom_{0.0f};
    glm::vec3 fallTo_{0.0f};
    glm::vec3 tilt_{0.0f, 1.0f, 0.0f};
};

}  // namespace sinkhole
