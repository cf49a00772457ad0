// HoleOpeningSync.cpp: the hole's opening in the render world.
#include "play/HoleOpeningSync.h"

#include "gameplay/hole/HoleBuilder.h"
#include "gameplay/hole/HoleSkin.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/Transform.h"

namespace sinkhole {

// Copies the hole's place, size and skin colours into the render world's opening. Push works them
// out afresh and writes only when something differs from what is stored there. OnStart pushes
// once, and OnDisable closes the opening, which the next Push opens again.
void HoleOpeningSync::OnStart() {
    Push();
}

void HoleOpeningSync::OnDisable() {
    target_.hole.open = false;
}

void HoleOpeningSync::Push() {
    const glm::vec3 at = scaler_.Position();
    const float radius = HoleShape::kMouthRadius * scaler_.LossyScale().x;
    const SkinLook& look = skin_ != nullptr ? skin_->OpeningLook() : *SkinLookOf(HoleSkin::kClassicSkin);
    const glm::vec3 rim = LinearColour(look.rim);
    const glm::vec3 pit = LinearColour(look.pit);
    render::HoleOpening& hole = target_.hole;
    // The centre is flat, so its y holds the world z. Testing open first makes a Push after a
    // close write even when nothing else changed.
    if (hole.open && hole.centre.x == at.x && hole.centre.y == at.z && hole.radius == radius &&
        hole.rimWidth == HoleShape::kDrawnRimWidth && hole.rimColour == rim && hole.pitColour == pit)
        return;
    hole.rimColour = rim;
    hole.pitColour = pit;
    hole.open = true;
    // The drawn rim is as wide as the hole's mover reaches (HoleBehavior::kMoverRadiusPerScale).
    hole.rimWidth = HoleShape::kDrawnRimWidth;
    hole.centre = {at.x, at.z};
    hole.radius = radius;
}

}  // namespace sinkhole
