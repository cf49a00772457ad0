// CollectibleBehavior.h: the base of every body the hole can swallow (props, end-of-level props, money).
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

class Rigidbody;
class Collider;

// The downward push while the body is over the hole and the reaction to landing in the holder come
// with the hole and holder work; for now the base only finds its body and collider.
class CollectibleBehavior : public Component {
public:
    Rigidbody* thisRigidbody = nullptr;
    Collider* thisCollider = nullptr;
    Transform* thisTransform = nullptr;

    void OnCreate() override;
    // Called once the body has fallen into the holder.
    virtual void Collected() {}
};

}  // namespace sinkhole
