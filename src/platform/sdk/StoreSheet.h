// StoreSheet.h: how the simulated store's purchase sheet looks: a panel sliding up from the bottom with the
// product, its price and the Buy and Cancel buttons, over a dimmed game.
#pragma once

#include <glm/vec2.hpp>

#include "platform/sdk/SimulatedStore.h"

namespace sinkhole {

class Canvas2D;

struct StoreSheetRects {
    glm::vec2 sheetMin{0.0f}, sheetMax{0.0f};
    glm::vec2 buyMin{0.0f}, buyMax{0.0f};
    glm::vec2 cancelMin{0.0f}, cancelMax{0.0f};
    glm::vec2 BuyCentre() const { return (buyMin + buyMax) * 0.5f; }
    glm::vec2 CancelCentre() const { return (cancelMin + cancelMax) * 0.5f; }
};

// Where the sheet and its buttons sit in a frame of `content` pixels (hit tests and tests use it).
StoreSheetRects LayOutStoreSheet(glm::vec2 content);
enum class SheetHit { None, Buy, Cancel };
SheetHit HitStoreSheet(glm::vec2 content, glm::vec2 point);

void DrawStoreSheet(Canvas2D& canvas, glm::vec2 content, const StoreSheetScreen& sheet);

}  // namespace sinkhole
