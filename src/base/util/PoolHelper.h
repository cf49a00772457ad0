// PoolHelper.h: spawning from and returning to the world's named pools, by template or instance name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/util/UtilEnums.h"

namespace sinkhole {

class GameObject;
class Template;
class Transform;
class World;

struct PoolHelper {
    // The pool a template spawns from: the pool's own name, or with PoolId::None the template's name.
    static std::string PoolNameFor(const Template& source, PoolId pool);
    // The pool an instance returns to: its name cut before the first '(' ("Coin(Clone)" gives "Coin"),
    // or the whole name when it starts with '(' or has none.
    static std::string PoolNameOfInstance(std::string_view instanceName);

    // Spawns from the pool (made on first use) at the pose, under `parent` when given. Returns the
    // instance's transform.
    static Transform& Spawn(World& world, const std::shared_ptr<const Template>& source,
                            PoolId pool = PoolId::None);
    static Transform& Spawn(World& world, const std::shared_ptr<const Template>& source, Transform* parent,
                            PoolId pool = PoolId::None);
    static Transform& Spawn(World& world, const std::shared_ptr<const Template>& source, glm::vec3 position,
                            glm::quat rotation, PoolId pool = PoolId::None);
    static Transform& Spawn(World& world, const std::shared_ptr<const Template>& source, glm::vec3 position,
                            glm::quat rotation, Transform* parent, PoolId pool = PoolId::None);

    // Returns the instance to the pool named after it. False (and a warning) when there is none.
    static bool Despawn(GameObject& instance, PoolId pool = PoolId::None);
};

}  // namespace sinkhole
