// CollectibleBehavior.cpp: finds the collectible's own body, collider and transform.
#include "gameplay/CollectibleBehavior.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sinkhole {

void CollectibleBehavior::OnCreate() {
    thisRigidbody = GetComponent<Rigidbody>();
    thisCollider = GetComponent<Collider>();
    thisTransform = &GetTransform();
}

}  // namespace sinkhole
