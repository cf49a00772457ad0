// SkinMeshes.h: the flat meshes of a skin's band round the rim: the band, its pattern and its halo.
#pragma once

#include "gameplay/hole/SkinLooks.h"
#include "platform/render/MeshData.h"

namespace sinkhole::skin_meshes {

// A flat ring facing up at height `y`, from `inner` to `outer`, in `segments` steps.
render::MeshData Annulus(float inner, float outer, float y, int segments);
// The pattern of `look` on its band (a little above the band), all in one mesh; empty for Plain.
render::MeshData Pattern(const SkinLook& look);

}  // namespace sinkhole::skin_meshes
