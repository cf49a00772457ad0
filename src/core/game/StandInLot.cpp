// StandInLot.cpp: the stand-in lot: props laid out from the seed, the hole swallowing what fits, the drawing.
#include "core/game/StandInLot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/app/AppEvents.h"
#include "platform/app/DrawContext.h"

namespace sinkhole {
namespace {

// Runs a small playable scene in lot coordinates, where both axes go from 0 to 1 and y grows
// downwards. The constructor scatters props from a seed, Feed passes input to the joystick, and
// OnFixedStep moves the hole and starts props sinking. Draw turns that state into pixels without
// changing it. A prop's sink value links the two: 0 stands, values between are falling, 1 is gone
// and no longer drawn.
constexpr float kHoleRadius = 0.075f;
constexpr float kHoleSpeed = 0.35f;  // lot widths per second at full stick

const glm::vec4 kPalette[] = {
    {0.98f, 0.45f, 0.30f, 1}, {0.99f, 0.80f, 0.25f, 1}, {0.35f, 0.75f, 0.95f, 1},
    {0.55f, 0.85f, 0.40f, 1}, {0.85f, 0.45f, 0.85f, 1}, {0.97f, 0.97f, 0.95f, 1},
};

// A small deterministic generator so the lot is the same for the same seed on every machine.
struct Lcg {
    std::uint64_t state;
    // Keeps the top 24 bits of the state and divides by 2^24. A float holds 24 bits exactly, so
    // the result is at least 0 and never reaches 1.
    float Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
};

}  // namespace

StandInLot::StandInLot(std::uint64_t seed, bool playable) : playable_(playable) {
    Lcg random{seed * 2654435761ull + 1};
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 6; ++col) {
            Prop p;
            // Braces evaluate left to right, so x takes its random number before y; reordering
            // these draws would change the layout of every seed.
            p.position = {0.1f + col * 0.16f + (random.Next() - 0.5f) * 0.05f,
                          0.08f + row * 0.105f + (random.Next() - 0.5f) * 0.04f};
            p.size = 0.025f + random.Next() * 0.03f;
            // The draw is below 1, so the index runs from 0 to 5, one for each kPalette entry; 0.5
            // gives 3. A change to the palette's size must be matched here.
            p.colour = static_cast<int>(random.Next() * 6) % 6;
            // Keeps the hole's starting place clear. The cell has already used its four random
            // numbers, so skipping it doesn't shift the cells that follow.
            if (glm::vec2 d = p.position - hole_; std::sqrt(d.x * d.x + d.y * d.y) < 0.15f) continue;
            props_.push_back(p);
        }
    }
}

void StandInLot::Feed(const InputFrame& input) {
    if (playable_) joystick_.Feed(input);
}

void StandInLot::OnFixedStep(double dt) {
    if (!playable_) return;
    const float step = static_cast<float>(dt);
    // Vertical is negated because y grows downwards. At full stick a 0.02 s step moves the hole
    // 0.007 lot widths.
    hole_ += glm::vec2(joystick_.Horizontal(), -joystick_.Vertical()) * kHoleSpeed * step;
    // Holds the centre between 0.075 and 0.925 so the rim stays inside the lot.
    hole_.x = std::clamp(hole_.x, kHoleRadius, 1 - kHoleRadius);
    hole_.y = std::clamp(hole_.y, kHoleRadius, 1 - kHoleRadius);
    for (Prop& p : props_) {
        const glm::vec2 d = p.position - hole_;
        // A prop falls when its half size fits inside the rim: with size 0.05 its centre must be
        // closer than 0.05. Testing for a sink of exactly 0 counts each prop once.
        if (p.sink == 0 && std::sqrt(d.x * d.x + d.y * d.y) + p.size * 0.5f < kHoleRadius) {
            p.sink = 0.001f;
            ++swallowed_;
        }
        // Runs on even if the hole moves away, at 2.5 per second, so a fall takes about 0.4 s. The
        // cap at exactly 1 ends it.
        if (p.sink > 0 && p.sink < 1) p.sink = std::min(1.0f, p.sink + step * 2.5f);
    }
}

void StandInLot::Draw(DrawContext& draw) {
    Canvas2D& c = draw.Canvas();
    const glm::vec2 size = draw.ContentSize();
    const float w = size.x, h = size.y;
    // Sky, then the lot seen from above at a slant, the props, the hole and the title.
    c.FillRect({0, 0}, {w, h}, {0.30f, 0.62f, 0.30f, 1});
    c.FillRectGradient({0, 0}, {w, h * 0.24f}, {0.45f, 0.75f, 0.98f, 1}, {0.78f, 0.92f, 1.0f, 1});
    const glm::vec2 lotMin{w * 0.04f, h * 0.2f}, lotMax{w * 0.96f, h * 0.97f};
    c.FillRect(lotMin, lotMax, {0.42f, 0.78f, 0.38f, 1}, w * 0.04f);
    c.FillRect({lotMin.x, h * 0.52f}, {lotMax.x, h * 0.6f}, {0.55f, 0.57f, 0.62f, 1});
    for (int i = 0; i < 6; ++i) {
        const float x = lotMin.x + (lotMax.x - lotMin.x) * (i + 0.25f) / 6;
        c.FillRect({x, h * 0.553f}, {x + w * 0.06f, h * 0.567f}, {0.97f, 0.97f, 0.92f, 1});
    }
    // Lot to pixels: on a 1000 by 2000 canvas, (0.5, 0.62) lands at about (500, 1355).
    auto toScreen = [&](glm::vec2 lot) { return lotMin + lot * (lotMax - lotMin); };
    const float unit = (lotMax.x - lotMin.x);

    const glm::vec2 holeAt = toScreen(hole_);
    const glm::vec2 holeRadii{kHoleRadius * unit, kHoleRadius * unit * 0.8f};
    c.FillEllipse(holeAt, holeRadii * 1.12f, {0.97f, 0.97f, 1.0f, 1});
    c.FillEllipse(holeAt, holeRadii, {0.05f, 0.04f, 0.09f, 1});
    c.FillEllipse(holeAt + glm::vec2(0, holeRadii.y * 0.25f), holeRadii * 0.7f, {0.0f, 0.0f, 0.02f, 1});

    // Props were stored row by row from the top, so nearer ones are painted over those behind
    // them.
    for (const Prop& p : props_) {
        if (p.sink >= 1) continue;
        // Sizes scale by lot width alone, which keeps shapes square. Halfway down, a prop is half
        // as large and sits a quarter of its full size lower.
        const float s = p.size * unit * (1 - p.sink);
        const glm::vec2 at = toScreen(p.position) + glm::vec2(0, p.sink * s);
        c.FillEllipse(at + glm::vec2(s * 0.25f, s * 0.55f), {s * 0.75f, s * 0.35f},
                      {0.1f, 0.25f, 0.1f, 0.35f});
        glm::vec4 colour = kPalette[p.colour];
        c.FillRect(at - glm::vec2(s * 0.5f, s), at + glm::vec2(s * 0.5f, s * 0.3f), colour * 0.78f, s * 0.2f);
        colour.a = 1;
        c.FillRect(at - glm::vec2(s * 0.5f, s * 1.2f), at + glm::vec2(s * 0.5f, -s * 0.2f), colour, s * 0.2f);
    }

    c.Text({w * 0.5f + 3, h * 0.045f + 3}, h * 0.075f, {0.1f, 0.2f, 0.4f, 0.5f}, "Sinkhole", 0.5f, true);
    c.Text({w * 0.5f, h * 0.045f}, h * 0.075f, {1, 1, 1, 1}, "Sinkhole", 0.5f, true);
    c.FillRect({w * 0.3f, h * 0.135f}, {w * 0.7f, h * 0.185f}, {0.1f, 0.15f, 0.3f, 0.55f}, h * 0.025f);
    char line[32];
    if (playable_) {
        std::snprintf(line, sizeof line, "Swallowed %d", swallowed_);
    } else {
        std::snprintf(line, sizeof line, "Loading");
    }
    c.Text({w * 0.5f, h * 0.142f}, h * 0.034f, {1, 0.95f, 0.6f, 1}, line, 0.5f);
    if (playable_) {
        c.Text({w * 0.5f, h * 0.93f}, h * 0.028f, {1, 1, 1, 0.9f}, "Drag to steer the hole", 0.5f);
        joystick_.Draw(c);
    }
}

}  // namespace sinkhole
