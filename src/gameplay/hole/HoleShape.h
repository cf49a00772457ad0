// HoleShape.h: the measures of the hole's parts in the scaler's units, shared by the builder, the hole's
// statistics (the mover's radius) and the drawn opening.
#pragma once

namespace sinkhole {

// Everything that grows with the hole hangs under its scaler; these are the sizes at scale 1.
struct HoleShape {
    static constexpr float kMouthRadius = 1.0f;
    // The drawn rim's width as a fraction of the opening's radius (render::HoleOpening::rimWidth): the
    // white ring from kMouthRadius out to kRimOuterRadius is the hole's visible edge.
    static constexpr float kDrawnRimWidth = 0.08f;
    static constexpr float kRimOuterRadius = kMouthRadius * (1.0f + kDrawnRimWidth);
    static constexpr float kRimThickness = 0.4f;  // the physical rim props rest on, under the ground
    static constexpr int kRimSegments = 16;
    // Deep enough that a body leaves the mouth only once it is below the ground slab.
    static constexpr float kMouthBottom = -1.5f;
    static constexpr float kMouthTop = 1.0f;
    // The holder's catch volume, in the scaler's units: its top a little below the mouth's bottom.
    static constexpr float kCatchTop = -1.6f;
    static constexpr float kCatchHeight = 2.4f;
    static constexpr float kCatchRadius = 2.0f;
    static constexpr float kMoverHeight = 2.0f;
    static constexpr float kMoverLift = 0.1f;  // gap between the mover's foot and the ground
};

// Where the guide's pieces stand, in the scaler's units.
struct HoleGuideShape {
    static constexpr float kLift = 0.04f;  // the arrows' underside above the ground
    static constexpr float kOutline = 0.09f;  // the white outline's width round each arrow
    static constexpr float kLetterHeight = 0.5f;  // the "FULL" sign's letters
    // The sign stands behind the hole (beyond its far rim as the follow camera sees it), leaning back by
    // the camera's pitch so that it faces the camera.
    static constexpr float kSignPlaceX = 0.0f;
    static constexpr float kSignPlaceY = 1.25f;
    static constexpr float kSignPlaceZ = 1.45f;
    static constexpr float kSignLeanDegrees = 58.0f;
};

}  // namespace sinkhole
