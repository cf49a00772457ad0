// HoleOpeningSync.h: keeps the drawn opening in the ground on the hole's place and size.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

namespace render {
class RenderWorld;
}

// On the hole's root; reads the scaler's world scale, so the walk's growth shows as it happens. The app
// calls Push() once a frame after every component has moved things (a new level moves the hole in its
// frame step, after this component's own turn would have come); writes only when the place or size moved.
class HoleOpeningSync final : public Component {
public:
    HoleOpeningSync(render::RenderWorld& target, Transform& scaler) : target_(target), scaler_(scaler) {}

    void Push();

    void OnStart() override;
    void OnDisable() override;

private:
    render::RenderWorld& target_;
    Transform& scaler_;
};

}  // namespace sinkhole
