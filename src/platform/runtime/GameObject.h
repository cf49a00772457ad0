// GameObject.h: a named thing in a scene: tag, layer, active flag, a transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TransformWatch.h"

namespace sinkhole {

class Pool;

// Objects are made and owned by a World (World::CreateObject, World::Instantiate) and destroyed with
// World::Destroy; hold a Ref<GameObject> to know when one is gone.
class GameObject : public Handled {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& GetWorld() const { return *world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        ++tagChanges_;
        transform_.NoteObjectChange(kObjectChange);
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Grows with every SetTag: what copies the tag compares this instead of the text.
    std::uint32_t TagChanges() const { return tagChanges_; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        transform_.NoteObjectChange(kObjectChange);
    }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating runs OnCreate (first time) and OnEnable on the components of every object of the
    // subtree that becomes active; deactivating runs OnDisable. No trigger exit is sent.
    void SetActive(bool active);
    // Destroyed (pending removal at the end of the frame): handles already read null.
    bool Destroyed() const { return destroyed_; }

    // The scene the object's root belongs to, and whether the root survives scene loads.
    int SceneIndex() const;
    bool SurvivesSceneLoads() const;

    // Adds a component built from the arguments. On an active object it is created and enabled at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), detail::OverridesFrame<T>(), detail::OverridesFixedStep<T>());
        return ref;
    }
    // Adds a component made elsewhere (the component registry); says whether it has frame/fixed steps.
    Component& Attach(std::unique_ptr<Component> component, bool wantsFrame, bool wantsFixed);

    // Lookups skip destroyed components. "Inactive" objects are skipped in children unless asked.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents, nearest first.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Sends a trigger event to this object's enabled components, starting any not yet started first.
    void SendTriggerEnter(Collider& other);
    void SendTriggerExit(Collider& other);

    // The pool this object was made by (null if none), and whether it is parked in it.
    Pool* OwningPool() const { return pool_; }
    bool InPool() const { return inPool_; }

private:
    friend class World;
    friend class Pool;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* world_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint32_t tagChanges_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool tornDown_ = false;  // OnDisable/OnDestroy delivered, memory goes at the end of the flush
    std::size_t slot_ = 0;  // where the world keeps it
    // Meaningful on roots only.
    int sceneIndex_ = -1;
    bool surviveLoads_ = false;
    Pool* pool_ = nullptr;
    bool inPool_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : transform_.Children()) {
        child->Object().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        if (T* found = t->Object().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace sinkhole
