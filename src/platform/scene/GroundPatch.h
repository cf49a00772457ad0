// GroundPatch.h: a map's ground as drawn: one rectangle of the render world's ground list, following its
// object.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole::scene {

class RenderSync;

// The rectangle is centred on the object (plus `offset`), lies at y = 0 and scales with the object's
// x and z scale. It is shown while the component is enabled and released when it goes.
// Template form: {"type": "GroundPatch", "halfSize": [12, 40], "offset": [0, 30],
//                 "colorA": "#7cc35a", "colorB": "#6db24d", "tileSize": 2}
class GroundPatch : public Component {
public:
    glm::vec2 halfSize{12.0f, 40.0f};
    glm::vec2 offset{0.0f};
    glm::vec3 colourA{0.20f, 0.56f, 0.09f};
    glm::vec3 colourB{0.16f, 0.48f, 0.07f};
    float tileSize = 2.0f;

    ~GroundPatch() override;
    // The entry of RenderWorld::grounds this patch owns, -1 when it has none.
    int GroundIndex() const { return index_; }
    // Pushes the settings now (after changing them by code).
    void Apply();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RenderSync;
    void Release();
    RenderSync* sync_ = nullptr;
    int index_ = -1;
    std::uint64_t pushedVersion_ = 0;
};

}  // namespace sinkhole::scene
