// AnimationStates.h: named motions of a drawn body (a bob, a waddle, a jump, a spin), played by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole::scene {

// What a state does to its body, around the pose the body had when the component started.
enum class Motion {
    Still,  // rests
    Bob,  // rises and sinks by `amount` once per period
    Waddle,  // rocks from side to side by `amount` degrees, with a small hop on each step
    Jump,  // hops `amount` high once per period
    Spin,  // turns about its up axis once per period
};

struct AnimationState {
    std::string name;
    Motion motion = Motion::Still;
    float amount = 0.0f;
    float period = 1.0f;  // seconds; values not above 0 count as 1
};

// The state machine of a drawn object: Play("Walk") switches to that state's motion, which runs on the
// frame time and moves only `body` (a child that carries the meshes), so whatever moves the object itself
// (its walk across the map, its fall) is left alone. The renderer sees the body's pose like any other.
class AnimationStates : public Component {
public:
    Transform* body = nullptr;  // null: the object's own transform
    std::vector<AnimationState> states;

    // Switches to the named state from its start; an unknown name changes nothing and returns false.
    bool Play(std::string_view name);
    // The state playing, empty before the first Play.
    const std::string& Current() const;
    static bool MotionFromName(std::string_view name, Motion& out);

    void OnStart() override;
    void OnFrame(double dt) override;

private:
    Transform& Body();
    void Apply();

    int current_ = -1;
    double time_ = 0.0;
    bool rested_ = false;
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace sinkhole::scene
