// BotSteering.h: turns "go there" into joystick values, and gets the hole unstuck when it stops making way.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/time/Random.h"

namespace sinkhole {

// Positions are on the ground plane (world x, z). Every half second the way made towards the goal is
// measured; too little way (a wall, a gate corner) starts a detour to one side, the other side next time.
class BotSteering {
public:
    static constexpr double kCheckSeconds = 0.5;
    static constexpr double kDetourSeconds = 0.7;
    static constexpr float kMinProgress = 0.25f;  // share of the expected way that counts as moving
    static constexpr float kPassRadius =
        0.35f;  // over a body this close, keep the heading instead of turning

    explicit BotSteering(std::uint64_t seed) : random_(seed ^ 0x5eedb07ULL) {}

    // A new goal (or the same one again): the stuck count starts over only for a new goal id.
    void SetGoal(glm::vec2 goal, std::uint64_t goalId);
    void ClearGoal() { hasGoal_ = false; }
    bool HasGoal() const { return hasGoal_; }
    glm::vec2 Goal() const { return goal_; }
    void MoveGoal(glm::vec2 goal) { goal_ = goal; }

    // The stick for this frame, from the hole's place and speed (world units per second). Zero on arrival
    // within `arriveWithin`; a negative `arriveWithin` never arrives: the hole drives over the goal and on.
    glm::vec2 Steer(glm::vec2 hole, float unitsPerSecond, float arriveWithin, double now);
    // How many detours the current goal has needed.
    int StuckCount() const { return stuck_; }
    int Detours() const { return detours_; }

private:
    Random random_;
    glm::vec2 goal_{0.0f};
    std::uint64_t goalId_ = 0;
    bool hasGoal_ = false;
    int stuck_ = 0;
    int detours_ = 0;
    double checkAt_ = -1.0;
    float lastDistance_ = 0.0f;
    double detourUntil_ = -1.0;
    glm::vec2 detour_{0.0f};
    glm::vec2 last_{0.0f, 1.0f};
    float side_ = 1.0f;
};

}  // namespace sinkhole
