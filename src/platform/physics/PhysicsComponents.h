// PhysicsComponents.h: the physics components by name for templates, and the JSON form of a shape.
#pragma once

#include "platform/physics/Shape.h"
#include "platform/runtime/FieldCodec.h"

namespace sinkhole {

class ComponentRegistry;

// Registers "Collider", "Rigidbody" and "CharacterMover" with their template fields:
//   {"type": "Collider", "shape": {"kind": "box", "size": [1, 2, 1]}, "center": [0, 1, 0], "isTrigger": true}
//   {"type": "Rigidbody", "mass": 2, "drag": 0.5, "angularDrag": 0.05, "isKinematic": false,
//    "constraints": ["FreezeRotationX", "FreezeRotationZ"]}
//   {"type": "CharacterMover", "radius": 0.5, "height": 2, "center": [0, 1, 0]}
void RegisterPhysicsComponents(ComponentRegistry& registry);

// A shape: {"kind": "box", "size": [x, y, z]} (full size), {"kind": "sphere", "radius": r},
// {"kind": "capsule" or "cylinder", "radius": r, "height": h}, {"kind": "hull", "points": [[x, y, z], ...]},
// {"kind": "mesh", "vertices": [[x, y, z], ...], "indices": [i, ...]}, or {"kind": "compound", "parts":
// [{...a shape..., "position": [x, y, z], "rotation": [degrees x, y, z]}, ...]}. False when it is none of
// these.
bool ReadShape(const Json& json, physics::Shape& out);

}  // namespace sinkhole
