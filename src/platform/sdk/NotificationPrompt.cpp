// NotificationPrompt.cpp: drawing and hit-testing the permission dialog.
#include "platform/sdk/NotificationPrompt.h"

#include <glm/vec4.hpp>

#include "platform/app/DrawContext.h"

namespace sinkhole {
namespace {

// Lays out, hit-tests and paints a two-button dialog in the centre of the content area. Drawing
// and hit-testing both take their rectangles from LayOutNotificationPrompt(), so what is seen and
// what can be tapped stay the same as long as both get the same `content`. No state is kept
// between calls.
const glm::vec4 kDim{0.02f, 0.03f, 0.06f, 0.55f};
const glm::vec4 kBox{0.97f, 0.97f, 0.98f, 1.0f};
const glm::vec4 kInk{0.11f, 0.12f, 0.15f, 1.0f};
const glm::vec4 kMuted{0.42f, 0.45f, 0.50f, 1.0f};
const glm::vec4 kRule{0.86f, 0.87f, 0.90f, 1.0f};
const glm::vec4 kAction{0.10f, 0.42f, 0.85f, 1.0f};

bool Inside(glm::vec2 min, glm::vec2 max, glm::vec2 p) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

}  // namespace

// Sizes scale with the width alone; the height only centres the box. For 1080 x 1920 the unit is
// 2, the box runs from (100, 700) to (980, 1220) and the button row starts at y = 1092.
PromptRects LayOutNotificationPrompt(glm::vec2 content) {
    const float unit = content.x / 540.0f;
    PromptRects r;
    r.boxMin = {content.x * 0.5f - 220.0f * unit, content.y * 0.5f - 130.0f * unit};
    r.boxMax = {content.x * 0.5f + 220.0f * unit, content.y * 0.5f + 130.0f * unit};
    const float rowTop = r.boxMax.y - 64.0f * unit;
    r.denyMin = {r.boxMin.x, rowTop};
    r.denyMax = {content.x * 0.5f, r.boxMax.y};
    r.allowMin = {content.x * 0.5f, rowTop};
    r.allowMax = r.boxMax;
    return r;
}

PromptHit HitNotificationPrompt(glm::vec2 content, glm::vec2 point) {
    const PromptRects r = LayOutNotificationPrompt(content);
    // Inside() counts the edges, so a point on the line shared by both buttons lies in both;
    // testing Allow first gives it to Allow. The rest of the box and the dimmed area give None.
    if (Inside(r.allowMin, r.allowMax, point)) return PromptHit::Allow;
    if (Inside(r.denyMin, r.denyMax, point)) return PromptHit::Deny;
    return PromptHit::None;
}

void DrawNotificationPrompt(Canvas2D& canvas, glm::vec2 content) {
    const float unit = content.x / 540.0f;
    const PromptRects r = LayOutNotificationPrompt(content);
    // Painted from back to front: the dimming, the box, then texts and rules on top of it.
    canvas.FillRect({0.0f, 0.0f}, content, kDim);
    canvas.FillRect(r.boxMin, r.boxMax, kBox, 22.0f * unit);
    const float cx = content.x * 0.5f;
    canvas.Text({cx, r.boxMin.y + 30.0f * unit}, 26.0f * unit, kInk, "Allow Sinkhole to send", 0.5f, true);
    canvas.Text({cx, r.boxMin.y + 62.0f * unit}, 26.0f * unit, kInk, "you notifications?", 0.5f, true);
    canvas.Text({cx, r.boxMin.y + 110.0f * unit}, 20.0f * unit, kMuted,
                "A reminder when new challenges wait.", 0.5f);
    canvas.FillRect({r.boxMin.x, r.denyMin.y}, {r.boxMax.x, r.denyMin.y + 2.0f * unit}, kRule);
    canvas.FillRect({cx - 1.0f * unit, r.denyMin.y}, {cx + 1.0f * unit, r.boxMax.y}, kRule);
    const float textY = r.denyMin.y + 18.0f * unit;
    canvas.Text({(r.denyMin.x + r.denyMax.x) * 0.5f, textY}, 24.0f * unit, kAction, "Don't allow", 0.5f);
    canvas.Text({(r.allowMin.x + r.allowMax.x) * 0.5f, textY}, 24.0f * unit, kAction, "Allow", 0.5f, true);
}

}  // namespace sinkhole
