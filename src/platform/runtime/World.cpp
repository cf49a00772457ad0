// World.cpp: object creation, finding, services, systems and the fixed-step and frame order.
#include "platform/runtime/World.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/ObjectPool.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/StaticReset.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole {

namespace {
// Live worlds, oldest first; the newest is the current one.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World* World::Current() {
    return LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

World::World()
    : handles_(std::make_shared<HandleTable>()),
      routines_(std::make_unique<RoutineScheduler>(clock_)),
      delayedCalls_(std::make_unique<DelayedCalls>(clock_)),
      scenes_(std::make_unique<SceneManager>(*this)),
      registry_(std::make_unique<ComponentRegistry>()),
      templates_(std::make_unique<TemplateLibrary>(*registry_)),
      pools_(std::make_unique<PoolRegistry>(*this)) {
    SetService<GameTime>(&clock_);
    SetService<RoutineScheduler>(routines_.get());
    SetService<DelayedCalls>(delayedCalls_.get());
    // Runs before this world joins the list, so Current() still gives the previous one, or null,
    // during the reset.
    ResetStatics();
    LiveWorlds().push_back(this);
}

World::~World() {
    // Everything still alive gets its OnDisable and OnDestroy, as on quitting.
    for (const auto& object : objects_) {
        // Roots alone are enough, as destroying an object takes its children along.
        if (object != nullptr && object->transform_.Parent() == nullptr) Destroy(*object);
    }
    // Must come before the lines below: OnDisable and OnDestroy may still use routines, delayed
    // calls and pools.
    FlushDestroyed();
    routines_->StopEverything();
    delayedCalls_->CancelEverything();
    pools_.reset();
    handles_->ReleaseAll();
    auto& live = LiveWorlds();
    // Worlds need not end in reverse order, so this one is looked up rather than popped off the
    // back.
    live.erase(std::find(live.begin(), live.end(), this));
    ResetStatics();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref.table_ = handles_;
    ref.id_ = handles_->Acquire();
    ref.sceneIndex_ = scenes_->ActiveIndex();
    // Taken before the push, so it is the index the object is about to get.
    ref.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    // The local pose stays at its defaults, so the object starts at its parent's origin. Under a
    // parent already destroyed SetParent destroys it too, and the returned reference is then good
    // only until the flush.
    if (parent != nullptr) ref.transform_.SetParent(parent, false);
    return ref;
}

void World::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    // Marked now but freed at the flush, so references held by code still running stay usable. The
    // mark also keeps the object from being queued twice.
    MarkDestroyed(object);
    destroyQueue_.push_back(&object);
}

void World::Destroy(GameObject& object, double delaySeconds) {
    if (delaySeconds <= 0.0) {
        Destroy(object);
        return;
    }
    // Kept as a Ref, not a pointer, since the object may go before its time. At time 10 a delay of
    // 2.5 is due at 12.5.
    delayed_.push_back(DelayedDestroy{RefOf(object), Time() + delaySeconds});
}

// The handle is released, routines stop and watches hear at once, but the component itself waits
// in the queue for the flush.
void World::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    handles_->Release(component.id_);
    routines_->StopAll(&component);
    component.owner_->transform_.NoteObjectChange(kComponentDestroyChange);
    destroyComponentQueue_.push_back(&component);
}

void World::KeepAcrossLoads(GameObject& object) {
    // The flag goes on the root; SetParent copies it to a child that later becomes a root itself.
    object.transform_.Root().Object().surviveLoads_ = true;
}

void World::MoveToActiveScene(GameObject& object) {
    GameObject& root = object.transform_.Root().Object();
    root.sceneIndex_ = scenes_->ActiveIndex();
    root.surviveLoads_ = false;
}

GameObject* World::Find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        // "Root/Child/Grandchild": a root by name, then the path below it.
        const std::string_view rootName = name.substr(0, slash);
        for (const auto& object : objects_) {
            // An inactive root may start the path; the active test is on the object found. If the
            // path fails here, the next root of the same name is tried.
            if (!Live(object) || object->transform_.Parent() != nullptr || object->name_ != rootName)
                continue;
            Transform* found = object->transform_.Find(name.substr(slash + 1));
            if (found != nullptr && found->Object().activeInHierarchy_) return &found->Object();
        }
        return nullptr;
    }
    for (const auto& object : objects_) {
        if (Live(object) && object->activeInHierarchy_ && object->name_ == name) return object.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (Live(object) && object->activeInHierarchy_ && object->tag_ == tag) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& object : objects_) {
        if (Live(object) && object->activeInHierarchy_ && object->tag_ == tag) out.push_back(object.get());
    }
    return out;
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> out;
    for (const auto& object : objects_) {
        if (Live(object)) out.push_back(object.get());
    }
    return out;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& object : objects_) {
        if (Live(object) && object->transform_.Parent() == nullptr) out.push_back(object.get());
    }
    return out;
}

std::size_t World::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return Live(o); }));
}

void World::FixedStep(double dt) {
    clock_.BeginFixedStep();
    const bool outer = !dispatching_;
    dispatching_ = true;
    StartPending();
    // An index with the size read anew stays valid when a callback makes the vector grow, where an
    // iterator would not.
    for (std::size_t i = 0; i < fixedList_.size(); ++i) {
        Component* c = fixedList_[i];
        // Tested at each turn, as a callback earlier in the pass can disable or destroy a
        // component further on.
        if (c != nullptr && c->live_ && c->started_ && !c->destroyed_) c->OnFixedStep(dt);
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].system != nullptr) systems_[i].system->OnFixedStep(dt);
    }
    routines_->UpdateFixedStep();
    // A nested call leaves the flag set, so InStep() stays true until the outermost step ends.
    if (outer) dispatching_ = false;
}

void World::Update(double dt, double unscaledDt) {
    clock_.BeginFrame(dt, unscaledDt);
    const bool outer = !dispatching_;
    dispatching_ = true;
    StartPending();
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* c = frameList_[i];
        if (c != nullptr && c->live_ && c->started_ && !c->destroyed_) c->OnFrame(dt);
    }
    routines_->UpdateFrame();
    delayedCalls_->Update();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].system != nullptr) systems_[i].system->OnFrame(dt, unscaledDt);
    }
    if (!outer) return;  // Update called from inside a step: the outer frame finishes the work
    // Cleared first, because FlushDestroyed does nothing during a step. Due delayed destroys come
    // before the flush so that they are freed in this same frame.
    dispatching_ = false;
    RunDelayedDestroys();
    scenes_->Advance();
    FlushDestroyed();
    CompactLists();
}

void World::AddSystem(IWorldSystem& system, int priority) {
    for (const SystemEntry& entry : systems_) {
        // Adding a system twice keeps the first entry and its priority.
        if (entry.system == &system) return;
    }
    // Lower priorities run first and equal ones in order of adding: with 0, 5 and 10 present,
    // another 5 goes just before the 10.
    auto at = std::find_if(systems_.begin(), systems_.end(), [priority](const SystemEntry& e) {
        return e.system != nullptr && e.priority > priority;
    });
    systems_.insert(at, SystemEntry{&system, priority});
}

void World::RemoveSystem(IWorldSystem& system) {
    for (SystemEntry& entry : systems_) {
        if (entry.system == &system) {
            // Emptied rather than erased, so a loop now running over systems_ keeps its place.
            entry.system = nullptr;
            listsDirty_ = true;
        }
    }
}

void World::SetServiceByKey(TypeKey key, void* service) {
    auto it =
        std::find_if(services_.begin(), services_.end(), [key](const auto& e) { return e.first == key; });
    if (service == nullptr) {
        if (it != services_.end()) services_.erase(it);
        return;
    }
    if (it != services_.end()) {
        it->second = service;
    } else {
        services_.emplace_back(key, service);
    }
}

void* World::GetServiceByKey(TypeKey key) const {
    for (const auto& entry : services_) {
        if (entry.first == key) return entry.second;
    }
    return nullptr;
}

GameObject& World::Instantiate(const Template& source, Transform* parent) {
    return BuildFromTemplate(source, parent, nullptr, nullptr);
}

GameObject& World::Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                               Transform* parent) {
    return BuildFromTemplate(source, parent, &position, &rotation);
}

}  // namespace sinkhole
