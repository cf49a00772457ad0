// AnimationStates.cpp: switching states and the motions they play.
#include "platform/scene/AnimationStates.h"

#include <cmath>

#include "platform/runtime/GameObject.h"

namespace sinkhole::scene {

namespace {
// Plays named motions on a body by computing its pose from elapsed time. Play picks a state and
// restarts the clock, OnFrame advances it, and both end in Apply, which turns time into a phase
// and writes an offset and a turn around the stored rest pose. That rest pose has to be taken
// before the first Apply, so Play calls OnStart itself.
constexpr float kTwoPi = 6.28318531f;
const std::string kNone;
}  // namespace

bool AnimationStates::MotionFromName(std::string_view name, Motion& out) {
    constexpr std::pair<std::string_view, Motion> kNames[] = {{"still", Motion::Still},
                                                              {"bob", Motion::Bob},
                                                              {"waddle", Motion::Waddle},
                                                              {"jump", Motion::Jump},
                                                              {"spin", Motion::Spin}};
    for (const auto& [text, motion] : kNames) {
        if (text != name) continue;
        out = motion;
        return true;
    }
    return false;
}

Transform& AnimationStates::Body() {
    return body != nullptr ? *body : GetTransform();
}

// Takes the rest pose only once. A second capture, after Play has already moved the body, would
// make a displaced pose the new rest.
void AnimationStates::OnStart() {
    if (rested_) return;
    restPosition_ = Body().LocalPosition();
    restRotation_ = Body().LocalRotation();
    rested_ = true;
}

bool AnimationStates::Play(std::string_view name) {
    // With duplicate names the first state in the list wins.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != name) continue;
        OnStart();  // played before the first frame: the rest pose is the pose now
        current_ = static_cast<int>(i);
        time_ = 0.0;
        Apply();
        return true;
    }
    return false;
}

const std::string& AnimationStates::Current() const {
    return current_ >= 0 ? states[static_cast<std::size_t>(current_)].name : kNone;
}

void AnimationStates::OnFrame(double dt) {
    if (current_ < 0) return;
    time_ += dt;
    Apply();
}

void AnimationStates::Apply() {
    const AnimationState& state = states[static_cast<std::size_t>(current_)];
    // Guards the division below: a zero, negative, infinite or NaN period becomes one second.
    const float period = std::isfinite(state.period) && state.period > 0.0f ? state.period : 1.0f;
    const float amount = std::isfinite(state.amount) ? state.amount : 0.0f;
    // The phase in [0, 1) of the current period, kept small so long runs stay exact.
    const float phase = static_cast<float>(std::fmod(time_, static_cast<double>(period)) / period);
    glm::vec3 offset(0.0f);
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    switch (state.motion) {
        case Motion::Still:
            break;
        case Motion::Bob:
            // With amount 0.2 the height is 0 at phase 0, 0.1 at 0.25, 0.2 at 0.5, and 0 again at
            // the end, so the loop has no jump.
            offset.y = amount * 0.5f * (1.0f - std::cos(kTwoPi * phase));
            break;
        case Motion::Waddle: {
            const float rock = glm::radians(amount) * std::sin(kTwoPi * phase);
            turn = glm::angleAxis(rock, glm::vec3(0.0f, 0.0f, 1.0f));
            // The absolute sine peaks at phases 0.25 and 0.75, giving two hops per period, one at
            // each extreme of the rock.
            offset.y = 0.04f * std::abs(std::sin(kTwoPi * phase));
            break;
        }
        case Motion::Jump:
            offset.y = amount * std::sin(0.5f * kTwoPi * phase);
            break;
        case Motion::Spin:
            turn = glm::angleAxis(kTwoPi * phase, glm::vec3(0.0f, 1.0f, 0.0f));
            break;
    }
    Transform& t = Body();
    // Written from the rest pose rather than added to the current one, so errors don't build up
    // and Still puts the body back at rest.
    t.SetLocalPosition(restPosition_ + offset);
    t.SetLocalRotation(restRotation_ * turn);
}

}  // namespace sinkhole::scene
