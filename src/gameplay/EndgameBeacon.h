// EndgameBeacon.h: the light over the end-of-level props, so the exit the guide's arrow points at stands out.
#pragma once

#include <glm/vec4.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole {

namespace scene {
class MeshRenderer;
}

// A child of the end-of-level group (not one of its props): a tall shaft of light and a ring round the props
// on the ground, both pulsing slowly. It goes out once the group's last prop is swallowed. Its children
// "Shaft" and "Ring" are found when it is made; either may be missing.
class EndgameBeacon : public Component {
public:
    static constexpr float kPulseHertz = 0.9f;
    static constexpr float kRingGrowth = 0.10f;  // the ring's size swings by this much
    static constexpr float kShaftFade = 0.45f;  // and the shaft's opacity by this share of its own

    scene::MeshRenderer* shaft = nullptr;
    Transform* ring = nullptr;

    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    double clock_ = 0.0;
    glm::vec4 shaftColour_{1.0f};
};

}  // namespace sinkhole
