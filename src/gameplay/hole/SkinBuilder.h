// SkinBuilder.h: puts the 27 skin visuals and the HoleSkin component under the hole's scaler.
#pragma once

namespace sinkhole {

class HoleSkin;
class Transform;
class World;
namespace scene {
class MeshRenderer;
}

// Each skin is an object "Skin NN" under a "Skins" object of the scaler, with the band, its pattern and its
// halo as renderers (meshes from the world's mesh library; without one, stand-ins that draw nothing). All
// start hidden; the component shows the worn one when it starts. `lid` is the lid's disc.
HoleSkin& BuildSkins(World& world, Transform& scaler, scene::MeshRenderer* lid);

}  // namespace sinkhole
