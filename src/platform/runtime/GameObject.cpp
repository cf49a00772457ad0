// GameObject.cpp: activation, components and trigger delivery of a game object.
#include "platform/runtime/GameObject.h"

#include "platform/runtime/World.h"

namespace sinkhole {

// Keeps an object's own state in step with its World: flag changes and new components are recorded
// here, then reported to the world. Scene questions are answered by the root of the transform
// chain.
GameObject::GameObject(World& world, std::string name) : world_(&world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A destroyed object still records the flag, but the world is no longer asked to act on it.
    if (!destroyed_) world_->RefreshActivity(*this);
}

int GameObject::SceneIndex() const {
    const Transform* t = &transform_;
    while (t->Parent() != nullptr) t = t->Parent();
    return t->Object().sceneIndex_;
}

bool GameObject::SurvivesSceneLoads() const {
    const Transform* t = &transform_;
    while (t->Parent() != nullptr) t = t->Parent();
    return t->Object().surviveLoads_;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, bool wantsFrame, bool wantsFixed) {
    Component& ref = *component;
    // The owner must be set before the world hears of the component, since its lookups go through
    // the owner.
    ref.owner_ = this;
    components_.push_back(std::move(component));
    world_->OnAttached(ref, wantsFrame, wantsFixed);
    return ref;
}

void GameObject::SendTriggerEnter(Collider& other) {
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.IsActiveAndEnabled()) continue;
        world_->EnsureStarted(c);
        // Checked again because starting the component may run code that switches it off.
        if (c.IsActiveAndEnabled()) c.OnTriggerEnter(other);
    }
}

void GameObject::SendTriggerExit(Collider& other) {
    // Components are held by unique_ptr, so the reference survives growth of the list.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.IsActiveAndEnabled()) continue;
        world_->EnsureStarted(c);
        if (c.IsActiveAndEnabled()) c.OnTriggerExit(other);
    }
}

}  // namespace sinkhole
