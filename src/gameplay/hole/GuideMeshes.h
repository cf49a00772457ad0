// GuideMeshes.h: the meshes of the hole's guide, made in code: the flat arrow (and its wider outline) and the
// block letters of the "FULL" sign.
#pragma once

#include "platform/render/MeshData.h"

namespace sinkhole::guide_meshes {

// Sizes in the hole scaler's units (the opening has radius 1).
struct ArrowSize {
    float tail = 1.30f;  // where the shaft starts, along +x from the hole's centre
    float shoulder = 2.05f;  // where the head starts
    float tip = 2.75f;
    float shaftHalfWidth = 0.22f;
    float headHalfWidth = 0.55f;
    float thickness = 0.06f;
};

// A flat arrow lying on y = 0 (its top at `thickness`, plus `lift`), pointing along +x. `grow` widens it
// on every side by that much: the outline drawn under the arrow.
render::MeshData Arrow(const ArrowSize& size, float grow = 0.0f, float lift = 0.0f);

// The letters F, U, L, L as blocks in the x-y plane (reading along +x, centred on the origin), `height`
// tall, `depth` thick along z.
render::MeshData FullLetters(float height, float depth);
// The width FullLetters takes for that height.
float FullLettersWidth(float height);

}  // namespace sinkhole::guide_meshes
