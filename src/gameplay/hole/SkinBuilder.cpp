// SkinBuilder.cpp: the skin visuals made in code from their descriptions.
#include "gameplay/hole/SkinBuilder.h"

#include <string>

#include "gameplay/hole/HoleLayers.h"
#include "gameplay/hole/HoleSkin.h"
#include "gameplay/hole/SkinMeshes.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshLibrary.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {
namespace {

// The lid's red "no entry" disc, and its pumpkin orange in the seasonal mode (linear colours).
constexpr glm::vec4 kLidNormal{0.78f, 0.05f, 0.04f, 1.0f};
constexpr glm::vec4 kLidSeasonal{0.92f, 0.32f, 0.01f, 1.0f};
// Opacity of the halo; the band and the pattern are drawn with alpha 1.
constexpr float kGlowAlpha = 0.42f;

// Puts each object on the hole's layer explicitly, so that the skins share the mover's collision
// rules.
GameObject& Child(World& world, const std::string& name, Transform& parent) {
    GameObject& object = world.CreateObject(name, &parent);
    object.SetLayer(hole_layers::kHole);
    return object;
}

// The renderer starts with an empty mesh and keeps it when there is no library. The name is the
// mesh's key there, so pieces may share a name only if their geometry is the same.
void Piece(World& world, Transform& parent, scene::MeshLibrary* library, const std::string& name,
           const std::function<render::MeshData()>& build, glm::vec4 colour, const char* material) {
    scene::MeshRenderer& renderer =
        Child(world, name, parent).AddComponent<scene::MeshRenderer>(scene::MeshShape{}, colour, material);
    if (library != nullptr) renderer.SetMesh(library->Named(name, build));
}

// Pads to two places, 7 to "07" and 12 to "12", so names sort in skin order.
std::string TwoDigits(int i) {
    return (i < 10 ? "0" : "") + std::to_string(i);
}

}  // namespace

// Builds every skin up front, hidden, under one root below the scaler, so that they grow with the
// hole. The caller still has to call Init on the result before it starts; `lid` may be null, as
// OnStart checks it.
HoleSkin& BuildSkins(World& world, Transform& scaler, scene::MeshRenderer* lid) {
    scene::MeshLibrary* library = world.GetService<scene::MeshLibrary>();
    GameObject& root = Child(world, "Skins", scaler);
    HoleSkin& skin = root.AddComponent<HoleSkin>();
    skin.holeCovermaterials = {HoleLidMaterial{"unlit", kLidNormal}, HoleLidMaterial{"unlit", kLidSeasonal}};
    skin.holeCoverMeshRender = lid;
    for (int i = 0; i < kSkinLookCount; ++i) {
        const SkinLook& look = *SkinLookOf(i);
        GameObject& object = Child(world, "Skin " + TwoDigits(i), root.GetTransform());
        Transform& at = object.GetTransform();
        const std::string key = "skin " + TwoDigits(i) + " ";
        if (look.glow) {
            Piece(world, at, library, "skin halo", [] {
                // The halo starts 0.02 inside the band's outer edge and lies 0.004 lower, so the
                // two overlap without a gap and do not share a plane.
                return skin_meshes::Annulus(SkinBandShape::kOuter - 0.02f, SkinBandShape::kGlowOuter,
                                            SkinBandShape::kLift - 0.004f, 64);
            }, glm::vec4(LinearColour(look.band), kGlowAlpha), "beam");
        }
        if (HasBand(look)) {
            // Shape and name are the same for every skin; only the renderer's colour differs.
            Piece(world, at, library, "skin band", [] {
                return skin_meshes::Annulus(SkinBandShape::kInner, SkinBandShape::kOuter, SkinBandShape::kLift, 64);
            }, glm::vec4(LinearColour(look.band), 1.0f), "unlit");
        }
        if (look.pattern != SkinPattern::Plain) {
            // The pattern's shape depends on the look, so its name carries the skin's number:
            // "skin 07 pattern" for index 7.
            Piece(world, at, library, key + "pattern", [&look] { return skin_meshes::Pattern(look); },
                  glm::vec4(LinearColour(look.accent), 1.0f), "unlit");
        }
        object.SetActive(false);
        // Added even when the look gave it no pieces: the position in this list has to match the
        // index passed to SkinLookOf, as ChangeSkin uses one number for both.
        skin.skins.push_back(&object);
    }
    return skin;
}

}  // namespace sinkhole
