// AdCard.cpp: drawing the ad card and the banner strip with the game's 2D canvas.
#include "platform/sdk/AdCard.h"

#include <cmath>
#include <cstdio>
#include <glm/vec4.hpp>

#include "platform/app/DrawContext.h"

namespace sinkhole {
namespace {

const glm::vec4 kShade{0.05f, 0.06f, 0.09f, 1.0f};
const glm::vec4 kCard{0.96f, 0.96f, 0.94f, 1.0f};
const glm::vec4 kInk{0.12f, 0.13f, 0.16f, 1.0f};
const glm::vec4 kMuted{0.45f, 0.47f, 0.52f, 1.0f};
const glm::vec4 kAccent{0.98f, 0.62f, 0.16f, 1.0f};

const char* Kind(AdKind format) {
    switch (format) {
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded video";
        case AdKind::Banner:
            return "Banner";
        case AdKind::AppOpen:
            return "App open";
    }
    return "";
}

}  // namespace

AdCardRects LayOutAdCard(glm::vec2 content) {
    const float size = std::max(44.0f, content.x * 0.1f);
    const float margin = content.x * 0.06f;
    AdCardRects rects;
    rects.closeMin = {content.x - margin - size, margin};
    rects.closeMax = {content.x - margin, margin + size};
    return rects;
}

bool HitsAdClose(glm::vec2 content, glm::vec2 point) {
    const AdCardRects r = LayOutAdCard(content);
    return point.x >= r.closeMin.x && point.x <= r.closeMax.x && point.y >= r.closeMin.y &&
           point.y <= r.closeMax.y;
}

void DrawAdCard(Canvas2D& canvas, glm::vec2 content, const AdScreen& screen) {
    canvas.FillRect({0.0f, 0.0f}, content, kShade);
    const glm::vec2 cardMin{content.x * 0.08f, content.y * 0.2f};
    const glm::vec2 cardMax{content.x * 0.92f, content.y * 0.8f};
    canvas.FillRect(cardMin, cardMax, kCard, 18.0f);
    const float cx = content.x * 0.5f;
    const float unit = content.x / 540.0f;
    canvas.Text({cx, cardMin.y + 40.0f * unit}, 40.0f * unit, kInk, "Advertisement", 0.5f, true);
    canvas.Text({cx, cardMin.y + 100.0f * unit}, 24.0f * unit, kMuted, Kind(screen.format), 0.5f);
    const glm::vec2 mid = (cardMin + cardMax) * 0.5f;
    canvas.FillEllipse(mid, glm::vec2(90.0f * unit), kAccent);

    char line[48];
    if (screen.closable) {
        std::snprintf(line, sizeof line, "Thanks for watching");
    } else {
        std::snprintf(line, sizeof line, "Closes in %d s", static_cast<int>(std::ceil(screen.secondsLeft)));
    }
    canvas.Text({cx, cardMax.y - 80.0f * unit}, 28.0f * unit, kInk, line, 0.5f);

    if (screen.closable) {
        const AdCardRects r = LayOutAdCard(content);
        canvas.FillRect(r.closeMin, r.closeMax, kCard, 8.0f);
        const float pad = (r.closeMax.x - r.closeMin.x) * 0.28f;
        canvas.Line(r.closeMin + pad, r.closeMax - pad, kInk, 4.0f * unit);
        canvas.Line({r.closeMax.x - pad, r.closeMin.y + pad}, {r.closeMin.x + pad, r.closeMax.y - pad}, kInk,
                    4.0f * unit);
    }
}

void DrawAdBanner(Canvas2D& canvas, glm::vec2 content, float height) {
    const float unit = content.x / 540.0f;
    const glm::vec2 min{0.0f, content.y - height};
    canvas.FillRect(min, content, kCard);
    canvas.FillRect(min, {content.x, min.y + 2.0f}, kMuted);
    canvas.FillRect({8.0f * unit, min.y + 8.0f * unit},
                    {8.0f * unit + (height - 16.0f * unit), content.y - 8.0f * unit}, kAccent, 6.0f);
    canvas.Text({content.x * 0.5f, min.y + height * 0.5f - 11.0f * unit}, 22.0f * unit, kInk, "Advertisement",
                0.5f, true);
}

}  // namespace sinkhole
