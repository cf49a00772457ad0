// BotSteering.cpp: heading for a goal, measuring the way made, detours.
#include "bot/BotSteering.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace sinkhole {

void BotSteering::SetGoal(glm::vec2 goal, std::uint64_t goalId) {
    goal_ = goal;
    if (!hasGoal_ || goalId != goalId_) {
        stuck_ = 0;
        checkAt_ = -1.0;
        detourUntil_ = -1.0;
    }
    goalId_ = goalId;
    hasGoal_ = true;
}

glm::vec2 BotSteering::Steer(glm::vec2 hole, float unitsPerSecond, float arriveWithin, double now) {
    if (!hasGoal_) return glm::vec2(0.0f);
    const glm::vec2 toGoal = goal_ - hole;
    const float distance = glm::length(toGoal);
    if (distance <= arriveWithin) {
        checkAt_ = -1.0;
        return glm::vec2(0.0f);
    }
    if (arriveWithin < 0.0f && distance < kPassRadius) {
        // Driving over a body: keep going the way we came, so the hole passes under it still moving.
        checkAt_ = -1.0;
        return last_;
    }
    if (detourUntil_ >= 0.0) {
        if (now < detourUntil_) return detour_;
        detourUntil_ = -1.0;  // measuring starts over from where the detour ended
        checkAt_ = -1.0;
    }
    if (checkAt_ < 0.0) {
        checkAt_ = now + kCheckSeconds;
        lastDistance_ = distance;
    } else if (now >= checkAt_) {
        const float expected = unitsPerSecond * static_cast<float>(kCheckSeconds);
        const float made = lastDistance_ - distance;
        checkAt_ = now + kCheckSeconds;
        lastDistance_ = distance;
        if (made < expected * kMinProgress) {
            ++stuck_;
            ++detours_;
            // Sideways, a little backwards, to the side after the last one; a random lean keeps two
            // detours from retracing each other.
            side_ = -side_;
            const glm::vec2 ahead = toGoal / distance;
            const glm::vec2 across(-ahead.y * side_, ahead.x * side_);
            const float back = 0.2f + 0.4f * random_.Value();
            detour_ = glm::normalize(across - ahead * back);
            last_ = detour_;
            detourUntil_ = now + kDetourSeconds * (1.0 + 0.5 * stuck_ / 4.0);
            return detour_;
        }
    }
    last_ = toGoal / distance;
    return last_;
}

}  // namespace sinkhole
