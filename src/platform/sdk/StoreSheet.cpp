// StoreSheet.cpp: drawing the purchase sheet with the game's 2D canvas.
#include "platform/sdk/StoreSheet.h"

#include <glm/vec4.hpp>

#include "platform/app/DrawContext.h"

namespace sinkhole {
namespace {

// Places, hit-tests and paints the purchase sheet without keeping any state. Sizes are in units of
// 1/540 of the frame's width, so the sheet scales with the width alone. Drawing and hit-testing
// both take their rectangles from LayOutStoreSheet, which keeps the buttons under the taps meant
// for them as long as both get the same content size.
const glm::vec4 kDim{0.02f, 0.03f, 0.06f, 0.62f};
const glm::vec4 kSheet{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kInk{0.11f, 0.12f, 0.15f, 1.0f};
const glm::vec4 kMuted{0.42f, 0.45f, 0.50f, 1.0f};
const glm::vec4 kRule{0.88f, 0.89f, 0.91f, 1.0f};
const glm::vec4 kBuy{0.07f, 0.55f, 0.36f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kIcon{0.98f, 0.62f, 0.16f, 1.0f};
const glm::vec4 kIconInk{0.55f, 0.18f, 0.10f, 1.0f};

bool Inside(glm::vec2 min, glm::vec2 max, glm::vec2 p) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

}  // namespace

// Heights are measured up from the bottom edge, with y growing downwards. A 1080 x 1920 frame has
// a unit of 2, so the sheet starts at y 1060, Buy spans 1620 to 1760 and Cancel 1780 to 1884.
StoreSheetRects LayOutStoreSheet(glm::vec2 content) {
    const float unit = content.x / 540.0f;
    StoreSheetRects r;
    r.sheetMin = {0.0f, content.y - 430.0f * unit};
    r.sheetMax = content;
    const float side = 32.0f * unit;
    r.buyMin = {side, content.y - 150.0f * unit};
    r.buyMax = {content.x - side, content.y - 80.0f * unit};
    r.cancelMin = {side, content.y - 70.0f * unit};
    r.cancelMax = {content.x - side, content.y - 18.0f * unit};
    return r;
}

// The 10 units between the buttons belong to neither, and the rest of the sheet and the dimmed
// area also give None.
SheetHit HitStoreSheet(glm::vec2 content, glm::vec2 point) {
    const StoreSheetRects r = LayOutStoreSheet(content);
    if (Inside(r.buyMin, r.buyMax, point)) return SheetHit::Buy;
    if (Inside(r.cancelMin, r.cancelMax, point)) return SheetHit::Cancel;
    return SheetHit::None;
}

void DrawStoreSheet(Canvas2D& canvas, glm::vec2 content, const StoreSheetScreen& sheet) {
    const float unit = content.x / 540.0f;
    const StoreSheetRects r = LayOutStoreSheet(content);
    canvas.FillRect({0.0f, 0.0f}, content, kDim);
    // The panel runs 40 units past the bottom of the frame, more than its 28 unit corner radius,
    // so only the top corners look rounded.
    canvas.FillRect(r.sheetMin, r.sheetMax + glm::vec2(0.0f, 40.0f * unit), kSheet, 28.0f * unit);
    // The grab handle, then the store's own line.
    const float cx = content.x * 0.5f;
    canvas.FillRect({cx - 28.0f * unit, r.sheetMin.y + 12.0f * unit},
                    {cx + 28.0f * unit, r.sheetMin.y + 18.0f * unit}, kRule, 3.0f * unit);
    const float left = 32.0f * unit;
    canvas.Text({left, r.sheetMin.y + 34.0f * unit}, 22.0f * unit, kMuted, "Store", 0.0f, true);
    canvas.FillRect({0.0f, r.sheetMin.y + 72.0f * unit}, {content.x, r.sheetMin.y + 74.0f * unit}, kRule);

    // The product: its icon, title and the game it belongs to, the price on the right.
    const glm::vec2 iconMin{left, r.sheetMin.y + 96.0f * unit};
    const glm::vec2 iconMax = iconMin + glm::vec2(84.0f * unit);
    canvas.FillRect(iconMin, iconMax, kIcon, 18.0f * unit);
    const glm::vec2 iconMid = (iconMin + iconMax) * 0.5f;
    canvas.Text({iconMid.x, iconMid.y - 20.0f * unit}, 34.0f * unit, kIconInk, "AD", 0.5f, true);
    // Drawn after the letters so that it strikes them out.
    canvas.Line(iconMin + 16.0f * unit, iconMax - 16.0f * unit, kIconInk, 6.0f * unit);
    const float textX = iconMax.x + 22.0f * unit;
    canvas.Text({textX, iconMin.y + 6.0f * unit}, 30.0f * unit, kInk, sheet.title, 0.0f, true);
    canvas.Text({textX, iconMin.y + 48.0f * unit}, 22.0f * unit, kMuted, "Sinkhole", 0.0f);
    // The 1.0 anchors the text by its right end, so a longer price grows to the left, towards the
    // title.
    canvas.Text({content.x - left, iconMin.y + 6.0f * unit}, 30.0f * unit, kInk, sheet.priceText, 1.0f, true);
    canvas.Text({left, iconMax.y + 30.0f * unit}, 20.0f * unit, kMuted,
                "One-time purchase. Simulated payment.", 0.0f);

    // The radius is half the button's 70 unit height, which makes the ends full half circles.
    canvas.FillRect(r.buyMin, r.buyMax, kBuy, 35.0f * unit);
    canvas.Text({cx, (r.buyMin.y + r.buyMax.y) * 0.5f - 15.0f * unit}, 30.0f * unit, kWhite, "Buy", 0.5f,
                true);
    // Cancel has no fill of its own, yet its whole rectangle answers taps, not just the word.
    canvas.Text({cx, (r.cancelMin.y + r.cancelMax.y) * 0.5f - 13.0f * unit}, 26.0f * unit, kBuy, "Cancel",
                0.5f, true);
}

}  // namespace sinkhole
