// ObjectPool.h: named pools of one template each: spawn, despawn, growth on demand.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Ref.h"

namespace sinkhole {

class World;
class GameObject;
class Transform;
class Template;

// Instances are named "<template>(Clone)". A parked instance is inactive, under the pool's holder
// object (which survives scene loads). An instance destroyed by someone else simply leaves the pool.
class Pool {
public:
    Pool(World& world, std::string name, std::shared_ptr<const Template> source);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name_; }
    const Template& Source() const { return *source_; }

    // Takes a parked instance (or makes one), places it at the world pose under `parent` (a root of
    // the active scene when null), activates it and calls OnSpawned on its components.
    GameObject& Spawn(glm::vec3 position = glm::vec3(0.0F), glm::quat rotation = glm::quat(1.0F, 0.0F, 0.0F, 0.0F),
                      Transform* parent = nullptr);
    // Calls OnDespawned, deactivates and parks the instance. False (and a warning) for an object this
    // pool did not make or one already parked.
    bool Despawn(GameObject& instance);
    // Makes instances until `count` are parked.
    void Prewarm(int count);

    int ParkedCount() const;
    int SpawnedCount() const;

private:
    GameObject& Make();
    Transform& Holder();

    World& world_;
    std::string name_;
    std::shared_ptr<const Template> source_;
    Ref<GameObject> holder_;
    std::vector<Ref<GameObject>> parked_;
    std::vector<Ref<GameObject>> instances_;  // every copy made, parked or not
};

class PoolRegistry {
public:
    explicit PoolRegistry(World& world) : world_(world) {}
    ~PoolRegistry();

    // The pool of that name, made for `source` if there is none yet.
    Pool& Create(std::string_view name, std::shared_ptr<const Template> source);
    // The pool of that name; if there is none, one for the world's template of the same name (null
    // and an error logged when there is no such template either).
    Pool* Get(std::string_view name);
    Pool* Find(std::string_view name) const;
    // Returns an instance to the pool that made it.
    bool Despawn(GameObject& instance);

private:
    World& world_;
    std::vector<std::unique_ptr<Pool>> pools_;
};

}  // namespace sinkhole
