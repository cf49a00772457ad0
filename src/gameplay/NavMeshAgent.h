// NavMeshAgent.h: a navigation agent for open ground: it walks straight to its destination at its speed.
#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole {

// The bonus maps are open ground with nothing to path around, so the agent needs no navigation mesh: a
// destination is reached along the straight line, on the ground plane (heights are kept). A path is never
// pending. While disabled it stands still and keeps its destination.
class NavMeshAgent : public Component {
public:
    float speed = 1.5f;
    float stoppingDistance = 0.0f;
    bool agentEnabled = true;

    void SetDestination(glm::vec3 destination);
    glm::vec3 Destination() const { return destination_; }
    bool HasPath() const { return hasPath_; }
    bool PathPending() const { return false; }
    // Ground distance left to the destination; 0 without one.
    float RemainingDistance() const;
    glm::vec3 Velocity() const { return velocity_; }

    void OnFrame(double dt) override;

private:
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool hasPath_ = false;
};

}  // namespace sinkhole
