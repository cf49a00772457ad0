// AdCard.h: how the simulated network's ads look: the full-screen card with its countdown and close
// button, and the banner strip along the bottom of the portrait frame.
#pragma once

#include <glm/vec2.hpp>

#include "platform/sdk/AdNetwork.h"

namespace sinkhole {

class Canvas2D;

struct AdCardRects {
    glm::vec2 closeMin{0.0f};
    glm::vec2 closeMax{0.0f};
    glm::vec2 CloseCentre() const { return (closeMin + closeMax) * 0.5f; }
};

// Where the close button sits in a frame of `content` pixels (hit tests and the autopilot use it).
AdCardRects LayOutAdCard(glm::vec2 content);
bool HitsAdClose(glm::vec2 content, glm::vec2 point);

void DrawAdCard(Canvas2D& canvas, glm::vec2 content, const AdScreen& screen);
void DrawAdBanner(Canvas2D& canvas, glm::vec2 content, float height);

}  // namespace sinkhole
