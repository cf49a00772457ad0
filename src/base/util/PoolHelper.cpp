// PoolHelper.cpp: pool names from templates and instances, and spawning through the world's pools.
#include "base/util/PoolHelper.h"

#include "platform/log/Log.h"
#include "platform/runtime/ObjectPool.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Pools are matched purely by name: Spawn() creates or finds one under the template's name, and
// Despawn() recovers that name from the instance. Renaming a live instance therefore cuts it off
// from its pool.
std::string PoolHelper::PoolNameFor(const Template& source, PoolId pool) {
    // None is the only named pool there is, and it means "named after the template".
    (void)pool;
    return source.Name();
}

std::string PoolHelper::PoolNameOfInstance(std::string_view instanceName) {
    // The cut matches PoolNameFor() only if the template's own name has no '(' after its first
    // character. Spaces are kept, so "Coin (Clone)" gives "Coin " with a trailing space.
    const auto bracket = instanceName.find('(');
    if (bracket == std::string_view::npos || bracket == 0) return std::string(instanceName);
    return std::string(instanceName.substr(0, bracket));
}

Transform& PoolHelper::Spawn(World& world, const std::shared_ptr<const Template>& source, PoolId pool) {
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    return Spawn(world, source, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr, pool);
}

Transform& PoolHelper::Spawn(World& world, const std::shared_ptr<const Template>& source, Transform* parent,
                             PoolId pool) {
    return Spawn(world, source, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent, pool);
}

Transform& PoolHelper::Spawn(World& world, const std::shared_ptr<const Template>& source, glm::vec3 position,
                             glm::quat rotation, PoolId pool) {
    return Spawn(world, source, position, rotation, nullptr, pool);
}

Transform& PoolHelper::Spawn(World& world, const std::shared_ptr<const Template>& source, glm::vec3 position,
                             glm::quat rotation, Transform* parent, PoolId pool) {
    // The other overloads all end here. `source` is dereferenced for its name and must not be
    // null.
    Pool& target = world.Pools().Create(PoolNameFor(*source, pool), source);
    return target.Spawn(position, rotation, parent).GetTransform();
}

bool PoolHelper::Despawn(GameObject& instance, PoolId /*pool*/) {
    const std::string name = PoolNameOfInstance(instance.Name());
    Pool* pool = instance.GetWorld().Pools().Find(name);
    // The instance is left as it was in this case, so the caller must deal with it on a false
    // result.
    if (pool == nullptr) {
        log::Warn("pool", "no pool named ", name, " to return ", instance.Name(), " to");
        return false;
    }
    return pool->Despawn(instance);
}

}  // namespace sinkhole
