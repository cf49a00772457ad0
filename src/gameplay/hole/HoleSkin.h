// HoleSkin.h: the skin the hole wears: one visual per skin index, the opening's colours, the sparks of the
// rarest skins and the lid's look for the normal and the seasonal mode.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "gameplay/hole/SkinLooks.h"
#include "platform/core/Lifetime.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class RuntimeData;
namespace scene {
class MeshRenderer;
}

// One of the lid's two looks: a named material of the mesh library and the colour it is tinted with.
struct HoleLidMaterial {
    std::string material = "unlit";
    glm::vec4 colour{1.0f};
};

// Init hands it the runtime data before it starts. When it starts it follows RuntimeData::CurrentSkin (the
// worn skin at once, every change after) and gives the lid holeCovermaterials[1] in the seasonal mode, else
// [0], decided once. ChangeSkin(i) shows skins[i] and hides every other entry (missing entries are skipped);
// an index outside the array, negative ones too, hides them all and leaves the opening its classic colours.
class HoleSkin : public Component {
public:
    static constexpr int kClassicSkin = 3;  // the opening's colours while no skin is shown
    static constexpr double kTrailEvery = 0.035;  // seconds between sparks while the hole moves
    static constexpr float kTrailMinStep = 0.01f;  // world units moved in a frame that count as moving

    std::vector<GameObject*> skins;
    std::array<HoleLidMaterial, 2> holeCovermaterials;
    scene::MeshRenderer* holeCoverMeshRender = nullptr;
    // True in the seasonal mode; empty: the normal mode.
    std::function<bool()> isSeasonalMode;

    void Init(RuntimeData& runtime) { runtime_ = &runtime; }
    void ChangeSkin(int skinIndex);
    // The skin shown, or -1 when none is.
    int ShownSkin() const { return shown_; }
    // The look the opening takes: the shown skin's, or the classic one.
    const SkinLook& OpeningLook() const;
    int SparksEmitted() const { return sparks_; }

    void OnStart() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;

private:
    void EmitTrail(double dt);

    RuntimeData* runtime_ = nullptr;
    int shown_ = -1;
    Lifetime lifetime_;
    render::ParticleSystemId trail_{};
    glm::vec3 lastPosition_{0.0f};
    bool hasLastPosition_ = false;
    double sinceSpark_ = 0.0;
    float sparkAngle_ = 0.0f;
    int sparks_ = 0;
};

}  // namespace sinkhole
