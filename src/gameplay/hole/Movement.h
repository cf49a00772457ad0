// Movement.h: steers the hole on the ground plane from the on-screen joystick.
#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole {

class CharacterMover;
class FloatingJoystick;
class HoleBehavior;

// Every frame while Controllable is set, the stick's direction (normalised, so any deflection outside
// the dead zone gives full speed) moves the mover by 2 x Speed units per second. Only the ground plane
// is ever used: the hole keeps its height whatever it slides along.
class Movement : public Component {
public:
    CharacterMover* characterController = nullptr;
    FloatingJoystick* joystick = nullptr;
    HoleBehavior* holeBehavior = nullptr;
    bool Controllable = false;

    void OnCreate() override;
    void OnFrame(double dt) override;

    // The world-space step for one frame of stick input (zero input stays zero).
    static glm::vec3 Step(float horizontal, float vertical, float speed, float dt);
};

}  // namespace sinkhole
