// ChestPicture.cpp: the treasure chest from rectangles and ellipses, in the colours of its pick-up on the map.
#include "screens/ChestPicture.h"

#include "platform/app/DrawContext.h"
#include "platform/ui/IconLibrary.h"

namespace sinkhole {
namespace {

void Chest(Canvas2D& c, const ui::Rect& sq, glm::vec4 tint) {
    const float size = sq.Size().x;
    const auto at = [&](float x, float y) { return sq.min + glm::vec2(x, y) * size; };
    const auto colour = [&](float r, float g, float b) { return glm::vec4(r, g, b, 1.0f) * tint; };
    const glm::vec4 ink = colour(0.20f, 0.10f, 0.05f);
    const glm::vec4 gold = colour(0.99f, 0.77f, 0.10f);
    // The body, then the rounded lid over it.
    c.FillRect(at(0.06f, 0.44f), at(0.94f, 0.92f), ink, size * 0.05f);
    c.FillRect(at(0.10f, 0.48f), at(0.90f, 0.88f), colour(0.61f, 0.36f, 0.18f), size * 0.03f);
    c.FillRect(at(0.04f, 0.18f), at(0.96f, 0.48f), ink, size * 0.14f);
    c.FillRect(at(0.08f, 0.22f), at(0.92f, 0.44f), colour(0.72f, 0.42f, 0.21f), size * 0.11f);
    c.FillRect(at(0.06f, 0.44f), at(0.94f, 0.50f), ink);
    // Two gold bands and the lock.
    for (const float x : {0.22f, 0.70f}) c.FillRect(at(x, 0.20f), at(x + 0.08f, 0.90f), gold);
    c.FillRect(at(0.41f, 0.40f), at(0.59f, 0.62f), ink, size * 0.03f);
    c.FillRect(at(0.43f, 0.42f), at(0.57f, 0.60f), gold, size * 0.02f);
    c.FillEllipse(at(0.5f, 0.50f), glm::vec2(size * 0.025f), ink);
    // The gem on the lid, and a shine.
    c.FillEllipse(at(0.5f, 0.17f), glm::vec2(size * 0.075f), ink);
    c.FillEllipse(at(0.5f, 0.17f), glm::vec2(size * 0.055f), colour(0.68f, 0.24f, 0.79f));
    c.FillRect(at(0.12f, 0.56f), at(0.17f, 0.80f), colour(0.78f, 0.52f, 0.30f), size * 0.02f);
}

}  // namespace

void AddChestPicture(ui::IconLibrary& icons) {
    if (!icons.Has("chest")) icons.Add("chest", Chest);
}

}  // namespace sinkhole
