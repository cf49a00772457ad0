// Movement.cpp: the joystick-driven step of the hole.
#include "gameplay/hole/Movement.h"

#include <glm/geometric.hpp>

#include "gameplay/hole/HoleBehavior.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/physics/CharacterMover.h"

namespace sinkhole {

// Turns the stick into a move through the character mover, then restores the hole's height. The
// mover and the hole behaviour are looked up on the same object if unassigned; the joystick has no
// such fallback, and without it no frame moves the hole.
void Movement::OnCreate() {
    if (characterController == nullptr) characterController = GetComponent<CharacterMover>();
    if (holeBehavior == nullptr) holeBehavior = GetComponent<HoleBehavior>();
}

glm::vec3 Movement::Step(float horizontal, float vertical, float speed, float dt) {
    glm::vec3 direction(horizontal, 0.0f, vertical);
    const float length = glm::length(direction);
    // A centred stick has no direction, and dividing by its length would give NaN.
    if (length <= 0.0f) return glm::vec3(0.0f);
    direction /= length;
    // Stick (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8); at speed 3 and dt 0.02 the step is
    // 0.12 long: (0.072, 0, 0.096).
    return direction * (2.0f * dt * speed);
}

void Movement::OnFrame(double dt) {
    if (!Controllable || joystick == nullptr || characterController == nullptr || holeBehavior == nullptr)
        return;
    const glm::vec3 step =
        Step(joystick->Horizontal(), joystick->Vertical(), holeBehavior->Speed(), static_cast<float>(dt));
    if (step == glm::vec3(0.0f)) return;
    Transform& transform = GetTransform();
    const float height = transform.Position().y;
    characterController->Move(step);
    // Sliding along a slanted wall must never lift the hole off the ground or sink it.
    glm::vec3 now = transform.Position();
    if (now.y != height) {
        now.y = height;
        transform.SetPosition(now);
    }
}

}  // namespace sinkhole
