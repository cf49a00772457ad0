// QFNavMeshAgent.h: a small wrapper over the navigation agent: go to a target, optionally snap onto it,
// follow a moving one, and hear when it is reached.
#pragma once

#include <functional>
#include <vector>

#include "gameplay/NavMeshAgent.h"
#include "platform/reactive/Signal.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

namespace NavMeshHelper {
// No path is pending and what is left is at most the stopping distance.
bool IsDestinationReached(const NavMeshAgent& agent);
}  // namespace NavMeshHelper

// For templates that carry an agent (the agent on the same object unless wired). GoTo replaces whatever
// was listening for the arrival; with `snap` the agent stops 0.1 from the target instead of at its own
// stopping distance, which comes back once it arrives. A target that is gone is forgotten.
class QFNavMeshAgent : public Component {
public:
    static constexpr float kSnapDistance = 0.1f;

    NavMeshAgent* agent = nullptr;
    bool disableAgentWhenIdle = false;
    bool movingTarget = false;
    Signal<> OnDestinationReach;

    float Speed() const;
    void SetDestination(Transform& target);
    void GoTo(Transform& target, std::function<void()> callback, bool snap = false);
    void SetAgentEnable(bool enable);
    const Transform* Target() const {
        return target_.Get() != nullptr ? &target_.Get()->GetTransform() : nullptr;
    }

    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    Ref<GameObject> target_;
    float recordedStoppingDistance_ = 0.0f;
    std::vector<Subscription> once_;  // the one-shot arrival listeners; dropping one would remove it
};

}  // namespace sinkhole
