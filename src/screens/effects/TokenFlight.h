// TokenFlight.h: a Halloween token that rises out of the hole, spins, and swoops into the token counter.
#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class EffectOverlay;
namespace ui {
class RectTransform;
}

// The token lives in the world: it starts one unit below the hole (in the hole's own frame) and rises
// to two units above it in 0.8 s (OutBack), following the hole. Then, for 1 s eased by the overlay's
// fly curve, it runs a curve through four viewport points (its own, the top right corner 5-6 units
// out, a point near the top left close to the camera, and the token counter 6 units out), shrinking to
// 0.4. It spins about the vertical axis all the while (720 degrees per random period of 0.5 to 8 s,
// eased by the rotate curve). The widget shows it where the camera sees it, bigger when nearer.
class TokenFlight final : public Component {
public:
    static constexpr float kRiseSeconds = 0.8f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kDestroyDelay = 0.1f;

    void Fly(EffectOverlay& overlay, Transform& hole, std::function<void()> onComplete);
    bool Flying() const { return flying_; }
    glm::vec3 WorldPosition() const { return world_; }
    float Scale() const { return scale_; }
    float SpinDegrees() const { return spin_; }

    void OnFrame(double dt) override;

private:
    void Rise();
    void Swoop();
    void Show();
    void Finish();

    EffectOverlay* overlay_ = nullptr;
    ui::RectTransform* rect_ = nullptr;
    Ref<GameObject> hole_;
    std::function<void()> onComplete_;
    glm::vec3 local_{0.0f, -1.0f, 0.0f};
    glm::vec3 world_{0.0f};
    // The four viewport points, fixed when the swoop starts.
    glm::vec3 start_{0.0f};
    glm::vec3 firstControl_{0.0f};
    glm::vec3 secondControl_{0.0f};
    glm::vec3 end_{0.0f};
    float startDepth_ = 1.0f;
    float spinPeriod_ = 1.0f;
    float spin_ = 0.0f;
    float scale_ = 1.0f;
    float elapsed_ = 0.0f;
    bool swooping_ = false;
    bool flying_ = false;
};

}  // namespace sinkhole
