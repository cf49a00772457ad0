// StandInLot.h: the stand-in scene content until the levels land: a drag-to-steer hole on a lot of props.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/input/FloatingJoystick.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class DrawContext;
struct InputFrame;

// Drawn on the 2D canvas. A still lot (not playable) stands behind the loading of the first scene, so
// the window shows the game from the first frame; the playable one lives in the gameplay scene.
class StandInLot final : public Component {
public:
    StandInLot(std::uint64_t seed, bool playable);

    void Feed(const InputFrame& input);
    void Draw(DrawContext& draw);
    void OnFixedStep(double dt) override;

    bool Playable() const { return playable_; }
    int PropCount() const { return static_cast<int>(props_.size()); }
    int Swallowed() const { return swallowed_; }
    glm::vec2 HolePosition() const { return hole_; }

private:
    struct Prop {
        glm::vec2 position;  // lot coordinates, 0..1 across, 0..1 down
        float size;
        int colour;
        float sink = 0;  // 0 standing, 1 gone
    };
    std::vector<Prop> props_;
    glm::vec2 hole_{0.5f, 0.62f};
    FloatingJoystick joystick_;
    bool playable_;
    int swallowed_ = 0;
};

}  // namespace sinkhole
