// ParticleController.h: the selling pad's burst of sparks, tinted like the prop that was sold.
#pragma once

#include <array>
#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/render/RenderTypes.h"
#include "platform/runtime/Component.h"
#include "platform/time/Random.h"

namespace sinkhole {

// Each burst is 8 particles at the component's position, in the prop's colour with an opacity drawn
// from 0.8 to 9 and capped at 1 (as an 8-bit colour). Drawn through the world's render world when there
// is one; the emitters per colour are made once and reused.
class ParticleController : public Component {
public:
    static constexpr int kParticlesPerBurst = 8;
    static constexpr int kEmitterSlots = 12;

    void EmitByObstacle(glm::vec4 colour);

    int Bursts() const { return bursts_; }
    glm::vec4 LastColour() const { return lastColour_; }

    void OnDestroy() override;

private:
    struct Emitter {
        std::uint32_t key = 0;
        render::ParticleSystemId id{};
        std::int64_t lastUse = 0;
    };
    render::ParticleSystemId EmitterFor(glm::vec4 colour, std::uint32_t key);

    std::array<Emitter, kEmitterSlots> emitters_{};
    Random random_{0x5a1e};
    int bursts_ = 0;
    glm::vec4 lastColour_{1.0f};
};

}  // namespace sinkhole
