// MobBehavior.cpp: a creature's idle, walk, turn and fall.
#include "gameplay/MobBehavior.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/scene/AnimationStates.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Random.h"

namespace sinkhole {

namespace {

// Runs a creature as a small state machine. Active starts it idling or walking, and OnFrame then
// advances the current state, with idling and walking handing over to each other. Deactive stops
// it in the excited state, and a trigger entry starts its fall and later removes the object;
// `timeup` and `consumed` keep Active from restarting it after either. Init has to supply wander
// points before it can walk; without them each wait is followed by another.
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kTiny = 1e-5f;

glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}

// The signed angle about the world up axis from `from` to `to` (both flattened); 0 when either has no
// horizontal part.
float SignedAngleAboutUp(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 a = Flat(from);
    const glm::vec3 b = Flat(to);
    if (glm::length(a) < kTiny || glm::length(b) < kTiny) return 0.0f;
    // atan2 of the up component of a x b against a . b: counter-clockwise seen from above is positive.
    const float cross = a.z * b.x - a.x * b.z;
    return std::atan2(cross, glm::dot(a, b));
}

}  // namespace

void MobBehavior::OnCreate() {
    // An animator set beforehand is kept. If none is found, Play does nothing and the creature
    // still moves.
    if (animator == nullptr) animator = Object().GetComponentInChildren<scene::AnimationStates>(true);
}

void MobBehavior::Init(std::vector<Transform*> points) {
    wanderPoints = std::move(points);
}

float MobBehavior::Draw() {
    if (random != nullptr) return random->Value();
    // A small generator of its own: the creature stays deterministic without the game's draws.
    ownDraws_ = ownDraws_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 24 of the 64 bits divided by 2^24 give a value from 0 up to but not including 1. A
    // float holds 24 bits exactly, so rounding cannot lift the result to 1.
    return static_cast<float>(ownDraws_ >> 40) / static_cast<float>(1ULL << 24);
}

void MobBehavior::Play(const char* name) {
    if (animator != nullptr) animator->Play(name);
}

void MobBehavior::Active() {
    if (consumed || timeup) return;
    if (Draw() > kIdleChanceAbove) {
        Idle();
    } else {
        Wander();
    }
}

void MobBehavior::Deactive() {
    if (consumed) return;  // already falling: it finishes its fall
    // Active and OnTriggerEnter both test this, so an excited creature neither walks again nor
    // gets swallowed.
    timeup = true;
    state_ = State::Excited;
    target_ = nullptr;
    Play("Excited");
}

void MobBehavior::Idle() {
    state_ = State::Idle;
    target_ = nullptr;
    Play("Idle");
    idleLeft_ = kIdleMin + (kIdleMax - kIdleMin) * Draw();
}

void MobBehavior::Wander() {
    if (wanderPoints.empty()) {
        Idle();
        return;
    }
    // The product is cut to a whole index: a draw of 0.5 with 5 points gives 2. The upper limit
    // keeps a draw of exactly 1 inside the list.
    const auto index = std::min(static_cast<std::size_t>(Draw() * static_cast<float>(wanderPoints.size())),
                                wanderPoints.size() - 1);
    const Transform* target = wanderPoints[index];
    if (target == nullptr) {
        Idle();
        return;
    }
    state_ = State::Walk;
    target_ = target;
    Play("Walk");
    const Transform& self = GetTransform();
    // The path is fixed here, so a target that moves later is not followed. It keeps the height
    // difference, although the walking time below leaves it out.
    path_ = target->Position() - self.Position();
    turnAngle_ = SignedAngleAboutUp(self.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f), path_);
    turnLeft_ = kTurnSeconds;
    // Walking speed counts only the ground covered; a target where it stands takes no time at all.
    walkTime_ = glm::length(Flat(path_)) / kWalkSpeed;
    walkLeft_ = walkTime_;
    // Written as a negation so that a NaN time also ends in Idle. OnFrame divides by `walkTime_`,
    // which must be above zero while walking.
    if (!(walkTime_ > 0.0)) {
        turnLeft_ = 0.0;
        Idle();
    }
}

void MobBehavior::OnFrame(double dt) {
    switch (state_) {
        case State::Frozen:
        case State::Excited:
            return;
        case State::Idle:
            idleLeft_ -= dt;
            if (idleLeft_ <= 0.0) Wander();
            return;
        case State::Walk: {
            Transform& t = GetTransform();
            if (turnLeft_ > 0.0) {
                turnLeft_ -= dt;
                // The angle stays the whole turn and each frame applies a share of it, so the
                // creature ends up facing its path only if kTurnRate times kTurnSeconds comes to
                // 1. Change the two together.
                const float step = kTurnRate * static_cast<float>(dt) * turnAngle_;
                t.SetRotation(glm::angleAxis(step, kUp) * t.Rotation());
            }
            if (walkLeft_ > 0.0) {
                walkLeft_ -= dt;
                // Each frame covers its share of the path: with a walk of 2 seconds, a frame of
                // 0.5 moves a quarter of the way.
                t.SetPosition(t.Position() + path_ * static_cast<float>(dt / walkTime_));
            }
            if (walkLeft_ <= 0.0) Idle();
            return;
        }
        case State::Falling: {
            fallAge_ += dt;
            // Tilt and jump share one age but have their own lengths; each stops at 1, so the
            // creature holds its end pose until it is destroyed.
            const float tilt = static_cast<float>(std::min(fallAge_ / kTiltSeconds, 1.0));
            const float jump = static_cast<float>(std::min(fallAge_ / kJumpSeconds, 1.0));
            Transform& t = GetTransform();
            t.SetRotation(glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), fallTurn_, tilt));
            glm::vec3 p = fallFrom_ + (fallTo_ - fallFrom_) * jump;
            // 4j(1 - j) is 0 at both ends and 1 halfway, so the arc rises kJumpHeight above the
            // straight line at its middle and three quarters of that at j = 0.25.
            p.y += kJumpHeight * 4.0f * jump * (1.0f - jump);
            t.SetPosition(p);
            t.SetLocalScale(glm::mix(fallScale_, fallScale_ * kFallScale, tilt));
            return;
        }
    }
}

void MobBehavior::OnTriggerEnter(Collider& other) {
    if (consumed || timeup) return;
    // Without a callback the swallow is allowed. A refusal changes nothing, so the next trigger
    // entry asks again.
    if (canBeSwallowed && !canBeSwallowed()) return;
    Fall(other.GetTransform().Position());
    // Set before the dispatch, so a listener that calls Active or Deactive cannot interrupt the
    // fall.
    consumed = true;
    OnMobConsumed.Dispatch();
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "MobBehavior";
    options.clock = TimeKind::Real;
    // The delayed call holds a Ref, not a bare pointer, because the object may be destroyed by
    // other means before the delay ends.
    const Ref<GameObject> self(&Object());
    GetWorld().Delayed().After(
        kGoneAfter,
        [self] {
            if (GameObject* gone = self.Get()) gone->GetWorld().Destroy(*gone);
        },
        options);
}

void MobBehavior::Fall(glm::vec3 holeAt) {
    state_ = State::Falling;
    target_ = nullptr;
    Play("fall");
    const Transform& t = GetTransform();
    fallFrom_ = t.Position();
    fallTo_ = holeAt - glm::vec3(0.0f, kSinkBelowHole, 0.0f);
    fallScale_ = t.LocalScale();
    fallAge_ = 0.0;
    // Its up turns towards the hole and down; straight above the hole it turns straight down.
    glm::vec3 towards = Flat(holeAt - fallFrom_);
    const float length = glm::length(towards);
    // Normalizing a zero vector would give NaN, so a hole straight below leaves no sideways part.
    towards = length > kTiny ? towards / length : glm::vec3(0.0f);
    // A sideways unit plus a downward unit points 45 degrees below the horizontal: (1, -1, 0)
    // becomes about (0.71, -0.71, 0). The creature's up thus turns 135 degrees, or 180 straight
    // above the hole.
    const glm::vec3 tilt = glm::normalize(towards + glm::vec3(0.0f, -1.0f, 0.0f));
    fallTurn_ = glm::quat(kUp, tilt);
}

}  // namespace sinkhole
