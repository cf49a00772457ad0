// PhysicsTypes.h: the small value types of the physics world: body handles, body kinds, force modes, queries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/Shape.h"

namespace sinkhole::physics {

// A handle to a body of one PhysicsWorld. The generation tells a reused slot from the body that held it
// before, so a handle kept past DestroyBody is simply invalid instead of naming a stranger.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live body

    bool Valid() const { return generation != 0; }
    friend bool operator==(BodyId a, BodyId b) = default;
    friend bool operator<(BodyId a, BodyId b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
};

// Static bodies never move by physics (ground, walls); kinematic bodies are moved by code and push
// dynamic ones; dynamic bodies fall, collide and sleep.
enum class BodyType { Static, Kinematic, Dynamic };

// How AddForce and AddTorque interpret their vector, for the next step only.
enum class ForceMode {
    Force,  // newtons, spread over the step
    Acceleration,  // like Force but independent of mass
    Impulse,  // an instant change of momentum
    VelocityChange,  // an instant change of velocity, independent of mass
};

// Axes a dynamic body may not move along or turn about (bit flags, combine with |).
enum Freeze : std::uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
inline constexpr std::uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// Everything a body is made from. Sizes are in world units: the caller applies any object scale.
struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    Shape shape = Shape::Box(glm::vec3(0.5f));
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mass = 1.0f;  // dynamic bodies only
    float drag = 0.0f;  // per second: velocity loses drag * dt of itself each step
    float angularDrag = 0.05f;  // the same for spin
    float friction = 0.6f;
    float restitution = 0.0f;
    std::uint8_t freeze = kFreezeNone;
    bool trigger = false;  // reports enter and exit, takes no part in contacts
    bool canSleep = true;  // dynamic bodies at rest go to sleep unless this is cleared
    bool startAsleep = false;  // a dynamic body placed at rest: asleep from the start, until touched
    bool enabled = true;  // a disabled body is not in the world
    int layer = 0;  // 0..31, see the world's layer matrix
    std::string tag;
    std::uint64_t user = 0;  // the owner's own value (the component layer stores its collider here)
};

// What queries see: bodies whose layer bit is in layerMask; triggers only when asked for.
struct QueryFilter {
    std::uint32_t layerMask = kAllLayers;
    bool hitTriggers = false;
    BodyId exclude{};
};

struct RaycastHit {
    BodyId body{};
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace sinkhole::physics
