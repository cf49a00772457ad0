// MobBehavior.h: one creature of the bonus level: it idles, walks between wander points and tips into the
// hole that touches it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/reactive/Signal.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class Random;
namespace scene {
class AnimationStates;
}

// Spawned frozen; Active starts it: with a chance of 0.3 it idles first (1 to 3 s), otherwise it walks at
// once to a wander point at 1.5 units per second, turning to face it over about half a second, and idles
// again when it gets there. A touch on its trigger (its layer meets only the hole's mover) swallows it
// once: it falls into the toucher, raises OnMobConsumed and is gone 2 s later (real time). Deactive ends
// its stage: it cheers and can no longer be swallowed. Moves are worked out every frame without a routine
// or an allocation.
class MobBehavior : public Component {
public:
    enum class State { Frozen, Idle, Walk, Falling, Excited };

    static constexpr float kWalkSpeed = 1.5f;
    static constexpr double kTurnSeconds = 0.5;
    static constexpr float kTurnRate = 2.0f;
    static constexpr float kIdleChanceAbove = 0.7f;
    static constexpr float kIdleMin = 1.0f;
    static constexpr float kIdleMax = 3.0f;
    static constexpr double kTiltSeconds = 1.0;
    static constexpr double kJumpSeconds = 1.2;
    static constexpr float kJumpHeight = 1.2f;
    static constexpr float kSinkBelowHole = 2.0f;
    static constexpr float kFallScale = 0.5f;
    static constexpr double kGoneAfter = 2.0;

    std::vector<Transform*> wanderPoints;
    scene::AnimationStates* animator = nullptr;  // the body's states; found on the object when unset
    bool consumed = false;
    bool timeup = false;
    Signal<> OnMobConsumed;
    Random* random = nullptr;  // draws from outside (a test); the creature's own when null
    // Starts the creature's own draws (the controller gives each creature a seed from the game's draws, so
    // one creature swallowed a frame sooner leaves the others' walks as they were).
    void SeedOwnDraws(std::uint64_t seed) { ownDraws_ = seed; }
    // Asked before a touch swallows it: false once the stage is over, even in the frame it ends.
    std::function<bool()> canBeSwallowed;

    void Init(std::vector<Transform*> points);
    void Active();
    void Deactive();
    State Current() const { return state_; }
    // The wander point it walks to (null while not walking).
    const Transform* Target() const { return target_; }

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnFrame(double dt) override;

private:
    void Idle();
    void Wander();
    void Fall(glm::vec3 holeAt);
    void Play(const char* state);
    float Draw();

    State state_ = State::Frozen;
    double idleLeft_ = 0.0;
    const Transform* target_ = nullptr;
    glm::vec3 path_{0.0f};
    double walkTime_ = 0.0;
    double walkLeft_ = 0.0;
    double turnLeft_ = 0.0;
    float turnAngle_ = 0.0f;
    double fallAge_ = 0.0;
    glm::vec3 fallFrom_{0.0f};
    glm::vec3 fallTo_{0.0f};
    glm::vec3 fallScale_{1.0f};
    glm::quat fallTurn_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t ownDraws_ = 0x6d6f62;
};

}  // namespace sinkhole
