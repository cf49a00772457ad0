// ParticleBurst.h: a one-off burst of particles where its object stands (confetti, sparks), drawn by the
// render world and gone with its object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/runtime/Component.h"

namespace sinkhole::render {
struct ParticleSettings;
}

namespace sinkhole::scene {

// Bursts once when it starts, at the object's world position; sizes and speeds follow the object's
// scale. Template form: {"type": "ParticleBurst", "preset": "confetti", "count": 60}.
class ParticleBurst : public Component {
public:
    std::string preset = "confetti";  // "confetti", "sparks" or a buff's "buff_speed", "buff_scale",
                                      // "buff_capacity", "buff_money"
    int count = 60;
    std::uint32_t seed = 1;

    // The settings of a preset at a scale; unknown names give the confetti.
    static render::ParticleSettings Preset(const std::string& name, float scale);

    void OnStart() override;
    void OnDestroy() override;

private:
    render::ParticleSystemId id_{};
};

}  // namespace sinkhole::scene
