// EndgameObstacleBehavior.cpp: an end-of-level prop reporting to its group.
#include "gameplay/EndgameObstacleBehavior.h"

#include "feedback/AudioAssistant.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Plays the sound, reports to the group, which may end the level within that call, and then
// removes the prop's physics while its object stays.
void EndgameObstacleBehavior::OnCollected() {
    AudioAssistant::Shot(TypeSound::EAT);
    if (auto* group = GetComponentInParent<EndgameObstacleGroup>()) group->ObstacleCollected();
    World& world = GetWorld();
    if (Rigidbody* body = GetComponent<Rigidbody>()) world.Destroy(*body);
    if (Collider* collider = GetComponent<Collider>()) world.Destroy(*collider);
    // The inherited raw pointers would otherwise still point at the destroyed components.
    thisRigidbody = nullptr;
    thisCollider = nullptr;
}

}  // namespace sinkhole
