// WorldLifecycle.cpp: creating, enabling, starting and tearing down components as objects change state.
#include <algorithm>

#include "platform/runtime/World.h"

namespace sinkhole {

void World::OnAttached(Component& component, bool wantsFrame, bool wantsFixed) {
    component.table_ = handles_;
    component.id_ = handles_->Acquire();
    component.wantsFrame_ = wantsFrame;
    component.wantsFixed_ = wantsFixed;
    if (wantsFrame) {
        component.frameIndex_ = static_cast<std::int32_t>(frameList_.size());
        frameList_.push_back(&component);
    }
    if (wantsFixed) {
        component.fixedIndex_ = static_cast<std::int32_t>(fixedList_.size());
        fixedList_.push_back(&component);
    }
    if (component.owner_->destroyed_) {
        // Added to an object already on its way out: it goes with it, never created.
        component.destroyed_ = true;
        handles_->Release(component.id_);
        return;
    }
    SyncComponent(component);
}

void World::SyncComponent(Component& c) {
    if (c.destroyed_ || building_ > 0) return;
    const GameObject& owner = *c.owner_;
    const bool objectLive = owner.activeInHierarchy_ && !owner.destroyed_;
    if (objectLive && !c.created_) {
        c.created_ = true;
        c.OnCreate();
        if (c.destroyed_) return;
    }
    const bool shouldLive = c.created_ && c.enabled_ && owner.activeInHierarchy_ && !owner.destroyed_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        if (!c.started_) startQueue_.push_back(RefOf(c));
        c.OnEnable();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        routines_->StopAll(&c);
        c.OnDisable();
    }
}

void World::RefreshActivity(GameObject& object) {
    if (object.destroyed_) return;
    const Transform* parent = object.transform_.Parent();
    object.activeInHierarchy_ =
        object.activeSelf_ && (parent == nullptr || parent->Object().activeInHierarchy_);
    // Index loop: a step may add components to this object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) SyncComponent(*object.components_[i]);
    // Index loop, no copy (pool spawns come through here): a child a step re-parents away was refreshed
    // by its own re-parenting, and refreshing one twice changes nothing.
    const std::vector<Transform*>& children = object.transform_.children_;
    for (std::size_t i = 0; i < children.size(); ++i) RefreshActivity(children[i]->Object());
}

void World::MarkDestroyed(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    handles_->Release(object.id_);
    object.transform_.NoteObjectChange(kDestroyChange);
    for (const auto& c : object.components_) {
        if (!c->destroyed_) {
            c->destroyed_ = true;
            handles_->Release(c->id_);
            routines_->StopAll(c.get());
        }
    }
    for (Transform* child : object.transform_.Children()) MarkDestroyed(child->Object());
}

void World::EnsureStarted(Component& component) {
    if (component.live_ && !component.started_ && !component.destroyed_) StartComponent(component);
}

void World::StartComponent(Component& component) {
    if (!component.live_ || component.started_ || component.destroyed_) return;
    component.started_ = true;
    component.OnStart();
}

void World::StartPending() {
    // Starting may enable more components; they start in the same pass.
    while (!startQueue_.empty()) {
        startScratch_.swap(startQueue_);
        for (const Ref<Component>& ref : startScratch_) {
            if (Component* c = ref.Get()) StartComponent(*c);
        }
        startScratch_.clear();
    }
}

void World::RunDelayedDestroys() {
    if (delayed_.empty()) return;
    bool any = false;
    for (DelayedDestroy& entry : delayed_) {
        if (entry.when <= Time()) {
            if (GameObject* object = entry.object.Get()) Destroy(*object);
            entry.object.Reset();
            any = true;
        } else if (entry.object == nullptr) {
            any = true;
        }
    }
    if (any) {
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                      [](const DelayedDestroy& e) { return e.object == nullptr; }),
                       delayed_.end());
    }
}

void World::TearDown(Component& c) {
    if (c.tornDown_) return;
    c.tornDown_ = true;
    if (c.live_) {
        c.live_ = false;
        routines_->StopAll(&c);
        c.OnDisable();
    }
    if (c.created_) c.OnDestroy();
    routines_->StopAll(&c);
    delayedCalls_->CancelAll(&c);
}

void World::TearDown(GameObject& object) {
    if (object.tornDown_) return;
    object.tornDown_ = true;
    tornDownObjects_.push_back(&object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A component added to a dying object is dying too.
        if (!c.destroyed_) {
            c.destroyed_ = true;
            handles_->Release(c.id_);
        }
        TearDown(c);
    }
    const std::vector<Transform*> children = object.transform_.Children();
    for (Transform* child : children) {
        GameObject& childObject = child->Object();
        MarkDestroyed(childObject);
        TearDown(childObject);
    }
}

void World::FlushDestroyed() {
    if (dispatching_ || flushing_) return;
    if (destroyQueue_.empty() && destroyComponentQueue_.empty()) return;
    flushing_ = true;
    // First every step, then the memory: a step may still look at other dying objects. Steps may
    // destroy more, so the queues are read by index until they stop growing.
    std::vector<GameObject*>& objects = destroyQueue_;
    std::vector<Component*>& components = destroyComponentQueue_;
    std::size_t objectsDone = 0;
    std::size_t componentsDone = 0;
    while (objectsDone < objects.size() || componentsDone < components.size()) {
        for (; objectsDone < objects.size(); ++objectsDone) TearDown(*objects[objectsDone]);
        for (; componentsDone < components.size(); ++componentsDone) TearDown(*components[componentsDone]);
    }

    auto unlist = [this](Component& c) {
        if (c.frameIndex_ >= 0) frameList_[static_cast<std::size_t>(c.frameIndex_)] = nullptr;
        if (c.fixedIndex_ >= 0) fixedList_[static_cast<std::size_t>(c.fixedIndex_)] = nullptr;
        c.frameIndex_ = -1;
        c.fixedIndex_ = -1;
        listsDirty_ = true;
    };

    // Components destroyed on their own, from objects that stay.
    for (Component* component : components) {
        GameObject& owner = *component->owner_;
        if (owner.tornDown_) continue;
        unlist(*component);
        auto& list = owner.components_;
        list.erase(std::find_if(list.begin(), list.end(),
                                [component](const auto& p) { return p.get() == component; }));
    }
    // Whole objects: unhook each dying subtree from a parent that stays, then free them all.
    for (GameObject* object : objects) {
        Transform* parent = object->transform_.Parent();
        if (parent != nullptr && !parent->Object().tornDown_) {
            auto& siblings = parent->children_;
            siblings.erase(std::find(siblings.begin(), siblings.end(), &object->transform_));
            object->transform_.parent_ = nullptr;
        }
    }
    for (GameObject* object : tornDownObjects_) {
        for (const auto& c : object->components_) unlist(*c);
    }
    for (GameObject* object : tornDownObjects_) objects_[object->slot_].reset();
    emptySlots_ += tornDownObjects_.size();
    tornDownObjects_.clear();
    objects.clear();
    components.clear();
    // Lookups walk past empty slots; once a quarter of them are empty they are closed up.
    if (emptySlots_ >= 64 && emptySlots_ * 4 >= objects_.size()) CompactObjects();
    flushing_ = false;
}

void World::CompactObjects() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        objects_[i]->slot_ = out;
        if (i != out) objects_[out] = std::move(objects_[i]);
        ++out;
    }
    objects_.resize(out);
    emptySlots_ = 0;
}

void World::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto compact = [](std::vector<Component*>& list, bool frame) {
        std::size_t out = 0;
        for (Component* c : list) {
            if (c == nullptr) continue;
            (frame ? c->frameIndex_ : c->fixedIndex_) = static_cast<std::int32_t>(out);
            list[out++] = c;
        }
        list.resize(out);
    };
    compact(frameList_, true);
    compact(fixedList_, false);
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [](const SystemEntry& e) { return e.system == nullptr; }),
                   systems_.end());
}

}  // namespace sinkhole
