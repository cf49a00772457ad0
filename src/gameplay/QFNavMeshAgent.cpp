// QFNavMeshAgent.cpp: destinations, the snap and the arrival.
#include "gameplay/QFNavMeshAgent.h"

#include <glm/geometric.hpp>

#include "platform/runtime/GameObject.h"

namespace sinkhole {

// Drives the plain agent towards a target object and announces the arrival once. SetDestination
// stores the target and wakes the agent, GoTo also replaces the arrival listeners, and OnFrame
// follows a moving target and checks the distance. An agent without a path has 0 left and counts
// as arrived, so OnFrame also demands a live target before it dispatches.
bool NavMeshHelper::IsDestinationReached(const NavMeshAgent& agent) {
    return !agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance;
}

void QFNavMeshAgent::OnCreate() {
    if (agent == nullptr) agent = GetComponent<NavMeshAgent>();
    if (agent != nullptr) recordedStoppingDistance_ = agent->stoppingDistance;
}

float QFNavMeshAgent::Speed() const {
    return agent != nullptr ? glm::length(agent->Velocity()) : 0.0f;
}

void QFNavMeshAgent::SetAgentEnable(bool enable) {
    if (agent != nullptr) agent->agentEnabled = enable;
}

void QFNavMeshAgent::SetDestination(Transform& target) {
    SetAgentEnable(true);
    target_ = Ref<GameObject>(&target.Object());
    if (agent != nullptr) agent->SetDestination(target.Position());
}

void QFNavMeshAgent::GoTo(Transform& target, std::function<void()> callback, bool snap) {
    SetDestination(target);
    OnDestinationReach.RemoveAll();
    once_.clear();
    // A snap that was interrupted by this call never ran its restoring listener, so the recorded
    // distance is put back before a new snap may shorten it.
    if (agent != nullptr) agent->stoppingDistance = recordedStoppingDistance_;
    if (snap && agent != nullptr) {
        agent->stoppingDistance = kSnapDistance;
        const Ref<QFNavMeshAgent> self(this);
        once_.push_back(OnDestinationReach.AddOnce([self] {
            QFNavMeshAgent* wrapper = self.Get();
            if (wrapper != nullptr && wrapper->agent != nullptr)
                wrapper->agent->stoppingDistance = wrapper->recordedStoppingDistance_;
        }));
    }
    if (callback)
        once_.push_back(OnDestinationReach.AddOnce([callback = std::move(callback)] { callback(); }));
}

void QFNavMeshAgent::OnFrame(double) {
    if (agent == nullptr || !agent->agentEnabled) return;
    GameObject* target = target_.Get();
    if (target != nullptr && movingTarget) agent->SetDestination(target->GetTransform().Position());
    if (!NavMeshHelper::IsDestinationReached(*agent) || target_.Get() == nullptr) return;
    // The target is forgotten and the agent switched off before the dispatch, so a listener that
    // calls GoTo again keeps its new target and an enabled agent.
    target_ = nullptr;
    if (disableAgentWhenIdle) SetAgentEnable(false);
    OnDestinationReach.Dispatch();
}

}  // namespace sinkhole
