// ObjectPool.cpp: spawning and parking template instances, and the registry of named pools.
#include "platform/runtime/ObjectPool.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace {
// Reuses instances of a template instead of building and destroying them. Spawn takes a parked
// instance or makes one, poses it while asleep, wakes it and then calls the spawn hooks; Despawn
// runs the other way and parks it under an inactive holder object. Pools keep handles, not
// pointers, so instances destroyed elsewhere read null and are skipped or pruned. The registry
// finds pools by name and creates them on demand.
void CallHooks(GameObject& object, bool spawned) {
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& c = *object.Components()[i];
        if (c.Destroyed()) continue;
        if (spawned) {
            c.OnSpawned();
        } else {
            c.OnDespawned();
        }
    }
    // Children come after the object's own components, depth first. Activity is not checked, so
    // inactive objects get the hooks too.
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) CallHooks(children[i]->Object(), spawned);
}

void Prune(std::vector<Ref<GameObject>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<GameObject>& r) { return r == nullptr; }),
               list.end());
}
}  // namespace

Pool::Pool(World& world, std::string name, std::shared_ptr<const Template> source)
    : world_(world), name_(std::move(name)), source_(std::move(source)) {}

Transform& Pool::Holder() {
    // The holder is made on first use, and made again if it has since been destroyed.
    if (GameObject* holder = holder_.Get()) return holder->GetTransform();
    GameObject& holder = world_.CreateObject("[Pool] " + name_);
    world_.KeepAcrossLoads(holder);
    // Inactive: parked instances (and fresh ones) stay asleep until spawned.
    holder.SetActive(false);
    holder_ = RefOf(holder);
    return holder.GetTransform();
}

GameObject& Pool::Make() {
    GameObject& instance = world_.Instantiate(*source_, &Holder());
    instance.pool_ = this;
    // Handles of destroyed instances are dropped at each growth, so the list does not fill up with
    // dead entries.
    Prune(instances_);
    instances_.push_back(RefOf(instance));
    return instance;
}

GameObject& Pool::Spawn(glm::vec3 position, glm::quat rotation, Transform* parent) {
    GameObject* instance = nullptr;
    // Takes the most recently parked instance first and discards null handles: with A parked, then
    // B, and B destroyed since, B's handle is dropped and A is used.
    while (!parked_.empty() && instance == nullptr) {
        instance = parked_.back().Get();
        parked_.pop_back();
    }
    // Growth: a fresh copy, made under the sleeping holder so it first comes alive at its spawn pose.
    if (instance == nullptr) instance = &Make();
    instance->inPool_ = false;
    // A fresh copy may have its own active flag set and would wake on leaving the holder, before
    // it has its pose.
    instance->SetActive(false);
    Transform& t = instance->GetTransform();
    t.SetParent(parent, false);
    // Without a parent the instance is a root, and the scene index is read from roots.
    if (parent == nullptr) world_.MoveToActiveScene(*instance);
    t.SetPositionAndRotation(position, rotation);
    // Follows the template: one whose root is inactive stays asleep after spawning, yet its spawn
    // hooks still run.
    instance->SetActive(source_->Root().active);
    CallHooks(*instance, true);
    return *instance;
}

bool Pool::Despawn(GameObject& instance) {
    if (instance.pool_ != this) {
        log::Warn("runtime", "'", instance.Name(), "' was not made by pool '", name_, "'");
        return false;
    }
    if (instance.inPool_ || instance.Destroyed()) {
        log::Warn("runtime", "'", instance.Name(), "' is already back in pool '", name_, "'");
        return false;
    }
    // Runs before deactivation, so the hooks see the instance as it was in play.
    CallHooks(instance, false);
    instance.SetActive(false);
    instance.GetTransform().SetParent(&Holder(), false);
    instance.inPool_ = true;
    parked_.push_back(RefOf(instance));
    return true;
}

void Pool::Prewarm(int count) {
    // Null handles would count towards the size and leave too few usable instances.
    Prune(parked_);
    // Tops up to a total and does not add `count` more: with 3 parked, a count of 5 makes 2 and a
    // count of 3 or less makes none.
    while (static_cast<int>(parked_.size()) < count) {
        GameObject& instance = Make();
        instance.SetActive(false);
        instance.inPool_ = true;
        parked_.push_back(RefOf(instance));
    }
}

int Pool::ParkedCount() const {
    // Counts live handles only, since entries destroyed while parked stay listed until Spawn or
    // Prewarm drops them.
    return static_cast<int>(std::count_if(parked_.begin(), parked_.end(), [](const auto& r) { return r != nullptr; }));
}

int Pool::SpawnedCount() const {
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](const Ref<GameObject>& r) {
        const GameObject* instance = r.Get();
        return instance != nullptr && !instance->InPool();
    }));
}

PoolRegistry::~PoolRegistry() = default;

Pool& PoolRegistry::Create(std::string_view name, std::shared_ptr<const Template> source) {
    // The first pool of a name wins; a source passed for an existing name is ignored.
    if (Pool* existing = Find(name)) return *existing;
    // Instances point back to their pool, so each pool is allocated separately and keeps its
    // address as the list grows.
    pools_.push_back(std::make_unique<Pool>(world_, std::string(name), std::move(source)));
    return *pools_.back();
}

Pool* PoolRegistry::Get(std::string_view name) {
    if (Pool* existing = Find(name)) return existing;
    // A template of the same name is enough: its pool is made on first request. Callers must
    // handle null when neither exists.
    auto source = world_.Templates().Find(name);
    if (source == nullptr) {
        log::Error("runtime", "no pool and no template named '", name, "'");
        return nullptr;
    }
    return &Create(name, std::move(source));
}

Pool* PoolRegistry::Find(std::string_view name) const {
    for (const auto& pool : pools_) {
        if (pool->Name() == name) return pool.get();
    }
    return nullptr;
}

bool PoolRegistry::Despawn(GameObject& instance) {
    if (instance.OwningPool() == nullptr) {
        log::Warn("runtime", "'", instance.Name(), "' was not made by any pool");
        return false;
    }
    return instance.OwningPool()->Despawn(instance);
}

}  // namespace sinkhole
