// EndgameBeacon.cpp: the beacon's pulse, and its going out with the group's last prop.
#include "gameplay/EndgameBeacon.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "gameplay/EndgameObstacleGroup.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {

// Pulses a shaft of light and a ground ring on one shared wave until the group above has ended its
// level or has no props left, then switches its own object off. The shaft's colour is stored at
// creation, and each frame works from that copy so the fading does not build up.
void EndgameBeacon::OnCreate() {
    if (shaft == nullptr) {
        if (Transform* child = GetTransform().Find("Shaft"))
            shaft = child->Object().GetComponent<scene::MeshRenderer>();
    }
    if (ring == nullptr) ring = GetTransform().Find("Ring");
    if (shaft != nullptr) shaftColour_ = shaft->Colour();
}

void EndgameBeacon::OnFrame(double dt) {
    const auto* group = GetComponentInParent<EndgameObstacleGroup>();
    if (group != nullptr && (group->LevelEnded() || group->obstacleCount <= 0)) {
        Object().SetActive(false);
        return;
    }
    clock_ += dt;
    // Runs from 0 to 1: the ring goes from 1.0 to 1.1 times its width, the shaft from 0.55 of its
    // own opacity to all of it.
    const float wave =
        0.5f + 0.5f * std::sin(glm::two_pi<float>() * kPulseHertz * static_cast<float>(clock_));
    if (ring != nullptr)
        ring->SetLocalScale(glm::vec3(1.0f + kRingGrowth * wave, 1.0f, 1.0f + kRingGrowth * wave));
    if (shaft != nullptr) {
        glm::vec4 colour = shaftColour_;
        colour.a *= 1.0f - kShaftFade + kShaftFade * wave;
        shaft->SetColour(colour);
    }
}

}  // namespace sinkhole
