// NavMeshAgent.cpp: the straight walk to the destination.
#include "gameplay/NavMeshAgent.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace sinkhole {

// Moves a body in a straight line over the ground plane: a destination is stored, and as frames
// pass the remaining distance decides whether to stand still or step closer, while a destination
// with a non-finite x or z clears the path.
void NavMeshAgent::SetDestination(glm::vec3 destination) {
    destination_ = destination;
    hasPath_ = std::isfinite(destination.x) && std::isfinite(destination.z);
}

float NavMeshAgent::RemainingDistance() const {
    if (!hasPath_) return 0.0f;
    const glm::vec3 at = GetTransform().Position();
    return glm::length(glm::vec3(destination_.x - at.x, 0.0f, destination_.z - at.z));
}

void NavMeshAgent::OnFrame(double dt) {
    velocity_ = glm::vec3(0.0f);
    if (!agentEnabled || !hasPath_ || !(speed > 0.0f)) return;
    const float left = RemainingDistance();
    if (left <= stoppingDistance || left <= 1e-5f) return;
    Transform& t = GetTransform();
    const glm::vec3 at = t.Position();
    const glm::vec3 way = glm::vec3(destination_.x - at.x, 0.0f, destination_.z - at.z) / left;
    // Never past the point where it would stop.
    const float step = std::min(speed * static_cast<float>(dt), left - stoppingDistance);
    // The velocity reports full speed even when the step was cut short at the stopping distance;
    // `way` has unit length because the return above rules out a `left` near zero.
    velocity_ = way * speed;
    t.SetPosition(at + way * step);
}

}  // namespace sinkhole
