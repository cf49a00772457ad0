// CharacterMover.cpp: the capsule mover as a component: its body is the capsule, its moves move the object.
#include "platform/physics/CharacterMover.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

CharacterMover::~CharacterMover() {
    // The base destructor would release through the base's ReleaseBody; the capsule goes here.
    if (PhysicsSystem* system = System()) ReleaseBody(*system);
}

physics::BodyId CharacterMover::MakeBody(PhysicsSystem& system) {
    physics::MoverDesc d;
    d.position = BodyPosition();
    d.radius = radius_;
    d.height = height_;
    d.layer = Object().Layer();
    d.tag = Object().Tag();
    d.user = reinterpret_cast<std::uintptr_t>(static_cast<Collider*>(this));
    mover_ = std::make_unique<physics::CapsuleMover>(system.Physics(), d);
    // Parts of the character itself (a rim, a catch volume) never stop it.
    mover_->SetPassThrough([this, &system](physics::BodyId body) {
        const Collider* collider = system.ColliderOf(body);
        return collider && collider->GetTransform().IsChildOf(GetTransform());
    });
    return mover_->Body();
}

void CharacterMover::ReleaseBody(PhysicsSystem&) {
    mover_.reset();
    ForgetBody();
}

physics::MoveResult CharacterMover::Move(glm::vec3 displacement) {
    if (!mover_ || !InWorld()) {
        GetTransform().Translate(displacement);
        return physics::MoveResult{displacement, false};
    }
    // Code may have placed the object since the last step: start from there.
    if (TransformMoved()) mover_->Teleport(BodyPosition());
    physics::MoveResult result = mover_->Move(displacement);
    GetTransform().Translate(result.moved);
    MarkSynced();
    return result;
}

void CharacterMover::SetRadius(float radius) {
    radius_ = radius;
    if (mover_) mover_->SetRadius(radius);
}

void CharacterMover::SetHeight(float height) {
    height_ = height;
    if (mover_) mover_->SetHeight(height);
}

}  // namespace sinkhole
