// FlyingCoin.h: a pooled coin picture that flies out to a bend point and on into the money counter.
#pragma once

#include <glm/vec2.hpp>

#include "game/MoneyInPlay.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Easing.h"

namespace sinkhole {

class EffectOverlay;
namespace ui {
class RectTransform;
}

// Both legs ease OutQuad; the whole path (both legs) is eased again by `wholeEase`. It waits at `from`
// for `delay` seconds first, and reports its arrival to the overlay, which credits `credit`.
class FlyingCoin final : public Component {
public:
    struct Flight {
        glm::vec2 from{0.0f};
        glm::vec2 bend{0.0f};
        glm::vec2 to{0.0f};
        float delay = 0.0f;
        float firstLeg = 0.5f;
        float secondLeg = 1.0f;
        tween::EasingType wholeEase = tween::EasingType::Linear;
        double credit = 0.0;
        MoneyTicket ticket;  // the credit, waiting in the money owner while the coin flies
    };

    void Fly(EffectOverlay& overlay, const Flight& flight);
    bool Flying() const { return flying_; }
    const Flight& Current() const { return flight_; }
    glm::vec2 Position() const { return position_; }
    // Seconds from the start of the flight to its arrival.
    float TotalSeconds() const { return flight_.delay + flight_.firstLeg + flight_.secondLeg; }

    void OnFrame(double dt) override;

private:
    void Place(float pathSeconds);

    EffectOverlay* overlay_ = nullptr;
    ui::RectTransform* rect_ = nullptr;
    Flight flight_;
    glm::vec2 position_{0.0f};
    float elapsed_ = 0.0f;
    bool flying_ = false;
};

}  // namespace sinkhole
