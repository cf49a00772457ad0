// Rigidbody.cpp: rigid-body settings and forces, passed to the body of the collider on the same object.
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

namespace {

// The collider's body and world when the collider is in a physics world; null world otherwise.
struct Target {
    physics::PhysicsWorld* world = nullptr;
    physics::BodyId body{};
};

Target TargetOf(const Collider* collider) {
    if (!collider || !collider->Body().Valid()) return {};
    PhysicsSystem* system = PhysicsOf(collider->GetWorld());
    return system ? Target{&system->Physics(), collider->Body()} : Target{};
}

}  // namespace

Rigidbody::~Rigidbody() = default;

Collider* Rigidbody::Attached() const {
    return GetComponent<Collider>();
}

void Rigidbody::Reapply() {
    // Templates bind settings into components not yet on an object: those wait for OnEnable.
    if (!active_) return;
    if (Collider* collider = Attached()) collider->ApplyRigidbody();
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    Reapply();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    Reapply();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    Reapply();
}

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    Reapply();
}

void Rigidbody::SetConstraints(std::uint8_t freeze) {
    freeze_ = freeze;
    Reapply();
}

glm::vec3 Rigidbody::Velocity() const {
    Target t = TargetOf(Attached());
    return t.world ? t.world->LinearVelocity(t.body) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    Target t = TargetOf(Attached());
    if (t.world) t.world->SetLinearVelocity(t.body, velocity);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    Target t = TargetOf(Attached());
    return t.world ? t.world->AngularVelocity(t.body) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    Target t = TargetOf(Attached());
    if (t.world) t.world->SetAngularVelocity(t.body, velocity);
}

void Rigidbody::AddForce(glm::vec3 force, physics::ForceMode mode) {
    Target t = TargetOf(Attached());
    if (t.world) t.world->AddForce(t.body, force, mode);
}

void Rigidbody::AddTorque(glm::vec3 torque, physics::ForceMode mode) {
    Target t = TargetOf(Attached());
    if (t.world) t.world->AddTorque(t.body, torque, mode);
}

void Rigidbody::WakeUp() {
    Target t = TargetOf(Attached());
    if (t.world) t.world->WakeUp(t.body);
}

void Rigidbody::Sleep() {
    Target t = TargetOf(Attached());
    if (t.world) t.world->Sleep(t.body);
}

bool Rigidbody::IsSleeping() const {
    Target t = TargetOf(Attached());
    return t.world && t.world->IsSleeping(t.body);
}

void Rigidbody::MovePosition(glm::vec3 position) {
    Collider* collider = Attached();
    Target t = TargetOf(collider);
    if (!t.world) return;
    glm::vec3 offset = t.world->Position(t.body) - collider->GetTransform().Position();
    t.world->MoveKinematic(t.body, position + offset, t.world->Rotation(t.body));
    // The object is where the body will be; the step carries the body there, pushing what is in the way.
    collider->GetTransform().SetPosition(position);
    collider->MarkSynced();
}

void Rigidbody::OnEnable() {
    active_ = true;
    Reapply();
}

void Rigidbody::OnDisable() {
    active_ = false;
}

void Rigidbody::OnDestroy() {
    gone_ = true;
    active_ = true;
    Reapply();
    active_ = false;
}

}  // namespace sinkhole
