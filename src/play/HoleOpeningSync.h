// HoleOpeningSync.h: keeps the drawn opening in the ground on the hole's place and size.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

class HoleSkin;
namespace render {
class RenderWorld;
}

// On the hole's root; reads the scaler's world scale, so the walk's growth shows as it happens. The app
// calls Push() once a frame after every component has moved things (a new level moves the hole in its
// frame step, after this component's own turn would have come); writes only when the place, the size or the
// skin's colours changed. The rim and the opening take the colours of the skin shown (classic without one).
class HoleOpeningSync final : public Component {
public:
    HoleOpeningSync(render::RenderWorld& target, Transform& scaler, const HoleSkin* skin = nullptr)
        : target_(target), scaler_(scaler), skin_(skin) {}

    void Push();

    void OnStart() override;
    void OnDisable() override;

private:
    render::RenderWorld& target_;
    Transform& scaler_;
    const HoleSkin* skin_;
};

}  // namespace sinkhole
