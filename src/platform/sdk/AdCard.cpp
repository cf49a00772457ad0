// AdCard.cpp: drawing the ad card and the banner strip with the game's 2D canvas.
#include "platform/sdk/AdCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/vec4.hpp>

#include "platform/app/DrawContext.h"

namespace sinkhole {
namespace {

// Draws a simulated full-screen ad and a banner strip from rectangles, ellipses and text, and
// answers where the close button lies. Both drawing functions measure in a unit of 1/540 of the
// frame's width, so a frame 1080 pixels wide doubles the sizes given in units. Shapes are painted
// back to front, which makes the order of the calls part of the picture. The close button's
// rectangle comes from one layout function that drawing and hit testing share, so the two cannot
// drift apart. No state is kept between frames: what changes on the card comes in through
// AdScreen.
const glm::vec4 kShade{0.05f, 0.06f, 0.09f, 1.0f};
const glm::vec4 kCard{0.97f, 0.97f, 0.96f, 1.0f};
const glm::vec4 kInk{0.12f, 0.13f, 0.16f, 1.0f};
const glm::vec4 kMuted{0.45f, 0.47f, 0.52f, 1.0f};
const glm::vec4 kLine{0.84f, 0.85f, 0.87f, 1.0f};
const glm::vec4 kAccent{0.98f, 0.62f, 0.16f, 1.0f};
const glm::vec4 kAction{0.16f, 0.45f, 0.93f, 1.0f};
const glm::vec4 kBadge{0.99f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kDim{1.0f, 1.0f, 1.0f, 0.18f};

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

// The small yellow "Ad" mark that real ads carry in a corner.
void Badge(Canvas2D& canvas, glm::vec2 min, float unit) {
    canvas.FillRect(min, min + glm::vec2(36.0f, 22.0f) * unit, kBadge, 4.0f * unit);
    canvas.Text(min + glm::vec2(18.0f, 2.0f) * unit, 18.0f * unit, kInk, "Ad", 0.5f, true);
}

// The advertised product's picture: a sky, a hill and a sun, as plain as a placeholder can be.
void Picture(Canvas2D& canvas, glm::vec2 min, glm::vec2 max) {
    // The hills are ellipses centred on the bottom edge and wider than the picture on one side:
    // the left one spans -0.25 to 0.85 of the width, the right one 0.45 to 1.25. The clip cuts off
    // the lower halves and the overhang, and must be popped before anything else is drawn.
    canvas.PushClip(min, max);
    canvas.FillRectGradient(min, max, {0.42f, 0.70f, 0.96f, 1.0f}, {0.78f, 0.90f, 0.99f, 1.0f});
    const glm::vec2 size = max - min;
    // Both radii come from the height, which keeps the sun round whatever the picture's
    // proportions.
    canvas.FillEllipse(min + size * glm::vec2(0.74f, 0.32f), glm::vec2(size.y * 0.14f), kAccent);
    canvas.FillEllipse({min.x + size.x * 0.3f, max.y}, glm::vec2(size.x * 0.55f, size.y * 0.42f),
                       {0.36f, 0.68f, 0.36f, 1.0f});
    canvas.FillEllipse({min.x + size.x * 0.85f, max.y}, glm::vec2(size.x * 0.4f, size.y * 0.3f),
                       {0.27f, 0.58f, 0.30f, 1.0f});
    canvas.PopClip();
}

void CountdownLine(char* line, std::size_t size, const AdScreen& screen) {
    // Rounds up so that the text does not reach 0 while time remains: 4.2 seconds left reads "5
    // s", and 0.1 reads "1 s".
    const int left = static_cast<int>(std::ceil(screen.secondsLeft));
    if (screen.format == AdKind::Rewarded) {
        // The wording follows closable, not the time left, so it changes together with the close
        // button.
        if (screen.closable)
            std::snprintf(line, size, "Reward earned");
        else
            std::snprintf(line, size, "Reward in %d s", left);
    } else if (screen.closable) {
        std::snprintf(line, size, "Thanks for watching");
    } else {
        std::snprintf(line, size, "Closes in %d s", left);
    }
}

}  // namespace

AdCardRects LayOutAdCard(glm::vec2 content) {
    // A tenth of the width, but at least 44 pixels, a floor that takes effect in frames narrower
    // than 440. For a width of 1080 the size is 108 and the margin 43.2, so the button spans x
    // 928.8 to 1036.8 and y 43.2 to 151.2.
    const float size = std::max(44.0f, content.x * 0.1f);
    const float margin = content.x * 0.04f;
    AdCardRects rects;
    rects.closeMin = {content.x - margin - size, margin};
    rects.closeMax = {content.x - margin, margin + size};
    return rects;
}

// Tests the square around the round button, edges included, so its corners count as hits too. It
// knows nothing of the countdown: a caller has to check AdScreen::closable itself.
bool HitsAdClose(glm::vec2 content, glm::vec2 point) {
    const AdCardRects r = LayOutAdCard(content);
    return point.x >= r.closeMin.x && point.x <= r.closeMax.x && point.y >= r.closeMin.y &&
           point.y <= r.closeMax.y;
}

// A full-screen ad: the game is covered; a plain card labelled "Advertisement" in the middle, the countdown
// in the top right corner where the close button comes once it ended.
void DrawAdCard(Canvas2D& canvas, glm::vec2 content, const AdScreen& screen) {
    const float unit = content.x / 540.0f;
    canvas.FillRect({0.0f, 0.0f}, content, kShade);
    Badge(canvas, glm::vec2(content.x * 0.04f, content.x * 0.04f + 11.0f * unit), unit);

    // The card's height follows the frame's height, while its contents are sized by the width. The
    // rows from title to action button stack down from the top and end about 536 units below
    // cardMin.y, and the bar hangs 70 units above the bottom. The two stay apart when the frame is
    // at least about 1.61 times as tall as it is wide; at 540 by 960 the button ends near y 680
    // and the bar starts at 746.
    const glm::vec2 cardMin{content.x * 0.07f, content.y * 0.15f};
    const glm::vec2 cardMax{content.x * 0.93f, content.y * 0.85f};
    canvas.FillRect(cardMin, cardMax, kCard, 20.0f * unit);
    const float cx = content.x * 0.5f;
    const float pad = 24.0f * unit;
    canvas.Text({cx, cardMin.y + 26.0f * unit}, 38.0f * unit, kInk, "Advertisement", 0.5f, true);
    canvas.Text({cx, cardMin.y + 72.0f * unit}, 22.0f * unit, kMuted, Kind(screen.format), 0.5f);

    const glm::vec2 pictureMin{cardMin.x + pad, cardMin.y + 112.0f * unit};
    // The height is 0.62 of the picture's own width, so the picture keeps its proportions in any
    // frame: 416.4 by about 258 at a width of 540.
    const glm::vec2 pictureMax{cardMax.x - pad, pictureMin.y + (cardMax.x - cardMin.x - 2.0f * pad) * 0.62f};
    Picture(canvas, pictureMin, pictureMax);

    // The advertised app: its icon, name and a line about it, then the button a player may tap.
    const glm::vec2 iconMin{pictureMin.x, pictureMax.y + 22.0f * unit};
    const glm::vec2 iconMax = iconMin + glm::vec2(64.0f * unit);
    canvas.FillRect(iconMin, iconMax, kAction, 14.0f * unit);
    canvas.FillEllipse((iconMin + iconMax) * 0.5f, glm::vec2(18.0f * unit), kWhite);
    canvas.Text({iconMax.x + 16.0f * unit, iconMin.y + 6.0f * unit}, 26.0f * unit, kInk, "Sample App", 0.0f,
                true);
    canvas.Text({iconMax.x + 16.0f * unit, iconMin.y + 38.0f * unit}, 19.0f * unit, kMuted,
                "A test ad of the simulated network", 0.0f);
    const glm::vec2 actionMin{pictureMin.x, iconMax.y + 24.0f * unit};
    const glm::vec2 actionMax{pictureMax.x, actionMin.y + 56.0f * unit};
    canvas.FillRect(actionMin, actionMax, kAction, 28.0f * unit);
    canvas.Text({cx, actionMin.y + 14.0f * unit}, 26.0f * unit, kWhite, "Learn more", 0.5f, true);

    // How far the countdown is, and what it is counting to.
    char line[48];
    CountdownLine(line, sizeof line, screen);
    const float barY = cardMax.y - 70.0f * unit;
    canvas.FillRect({cardMin.x + pad, barY}, {cardMax.x - pad, barY + 8.0f * unit}, kLine, 4.0f * unit);
    // The share of the countdown that has passed: with 2 of 5 seconds left it is 1 - 0.4 = 0.6. A
    // countdown of zero length counts as finished, which also avoids dividing by zero.
    const float done =
        screen.seconds > 0.0 ? static_cast<float>(1.0 - screen.secondsLeft / screen.seconds) : 1.0f;
    // At the very start the share is 0 and the accent bar would have no width, so just the grey
    // track shows.
    if (done > 0.0f) {
        canvas.FillRect({cardMin.x + pad, barY},
                        {cardMin.x + pad + (cardMax.x - cardMin.x - 2.0f * pad) * done, barY + 8.0f * unit},
                        kAccent, 4.0f * unit);
    }
    canvas.Text({cx, barY + 20.0f * unit}, 24.0f * unit, kInk, line, 0.5f);

    const AdCardRects r = LayOutAdCard(content);
    const glm::vec2 centre = r.CloseCentre();
    const float radius = (r.closeMax.x - r.closeMin.x) * 0.5f;
    // Cross and seconds share the same circle, so the number turns into the button in place once
    // the ad may be closed.
    if (screen.closable) {
        canvas.FillEllipse(centre, glm::vec2(radius), kWhite);
        const float arm = radius * 0.42f;
        // Subtracting a scalar from a vec2 shifts both components, which gives one diagonal; the
        // other needs opposite signs and is written out per component.
        canvas.Line(centre - arm, centre + arm, kInk, 4.0f * unit);
        canvas.Line({centre.x + arm, centre.y - arm}, {centre.x - arm, centre.y + arm}, kInk, 4.0f * unit);
    } else {
        canvas.FillEllipse(centre, glm::vec2(radius), kDim);
        char seconds[8];
        std::snprintf(seconds, sizeof seconds, "%d", static_cast<int>(std::ceil(screen.secondsLeft)));
        canvas.Text({centre.x, centre.y - 13.0f * unit}, 26.0f * unit, kWhite, seconds, 0.5f, true);
    }
}

// The banner: a strip along the bottom of the portrait frame, which the layout leaves to it.
void DrawAdBanner(Canvas2D& canvas, glm::vec2 content, float height) {
    // The unit scales the details, but height is taken in content pixels as given and is not
    // multiplied by it.
    const float unit = content.x / 540.0f;
    const glm::vec2 min{0.0f, content.y - height};
    canvas.FillRect(min, content, kCard);
    canvas.FillRect(min, {content.x, min.y + 1.5f * unit}, kLine);
    const float inset = 8.0f * unit;
    const glm::vec2 iconMin{inset, min.y + inset};
    // Width and height both come to height - 2 * inset, so the icon is square: 48 by 48 for a
    // strip 64 high in a frame 540 wide.
    const glm::vec2 iconMax{inset + height - 2.0f * inset, content.y - inset};
    canvas.FillRect(iconMin, iconMax, kAction, 8.0f * unit);
    canvas.FillEllipse((iconMin + iconMax) * 0.5f, glm::vec2((iconMax.y - iconMin.y) * 0.28f), kWhite);
    const float textX = iconMax.x + 12.0f * unit;
    canvas.Text({textX, min.y + height * 0.5f - 22.0f * unit}, 21.0f * unit, kInk, "Advertisement", 0.0f,
                true);
    canvas.Text({textX, min.y + height * 0.5f + 2.0f * unit}, 17.0f * unit, kMuted, "Sample App", 0.0f);
    // Placed from the right edge inwards: 18 units below the middle and 36 tall, so the button is
    // centred in the strip.
    const glm::vec2 actionMax{content.x - 14.0f * unit, min.y + height * 0.5f + 18.0f * unit};
    const glm::vec2 actionMin{actionMax.x - 96.0f * unit, actionMax.y - 36.0f * unit};
    canvas.FillRect(actionMin, actionMax, kAction, 18.0f * unit);
    canvas.Text({(actionMin.x + actionMax.x) * 0.5f, actionMin.y + 8.0f * unit}, 19.0f * unit, kWhite, "OPEN",
                0.5f, true);
    // The mark is 36 units wide and starts 46 left of the button, which leaves a gap of 10.
    Badge(canvas, {actionMin.x - 46.0f * unit, min.y + 6.0f * unit}, unit);
}

}  // namespace sinkhole
