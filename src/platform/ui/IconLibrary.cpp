// IconLibrary.cpp: the built-in icons: coin, star, close, gear, speed, scale, capacity, ad, check, music,
// sound, vibrate, and the reward pictures gift and clock.
#include "platform/ui/IconLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/app/DrawContext.h"
#include "platform/ui/RewardIcons.h"

namespace sinkhole::ui {
namespace {

// Draws named icons from filled shapes and lines. The constructor registers the painters in
// icons_; Draw fits a square into the target, looks the name up and calls its painter. The
// painters here turn that square into a Frame, give points as fractions of it, and run their
// colours through Tint. Later shapes cover earlier ones, so the order of calls inside a painter
// matters.
constexpr float kPi = 3.14159265f;

// Multiplies all four channels, so the tint's alpha fades the icon too: base alpha 1 with tint
// alpha 0.5 gives 0.5.
glm::vec4 Tint(glm::vec4 base, glm::vec4 tint) {
    return base * tint;
}

// Points of the unit square (0..1, y down) mapped into the icon square.
struct Frame {
    glm::vec2 min;
    float size;
    // In a square of size 64 at (10, 20), At(0.5, 0.5) gives (42, 52).
    glm::vec2 At(float x, float y) const { return min + glm::vec2(x, y) * size; }
    float Len(float f) const { return f * size; }
};

// Takes the width as the size for both axes, so the rectangle has to be square, as
// IconLibrary::Draw makes it.
Frame FrameOf(const Rect& square) {
    return Frame{square.min, square.Size().x};
}

void Coin(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    const glm::vec2 centre = f.At(0.5f, 0.5f);
    c.FillEllipse(centre, glm::vec2(f.Len(0.48f)), Tint({0.80f, 0.52f, 0.05f, 1}, tint));
    c.FillEllipse(centre, glm::vec2(f.Len(0.40f)), Tint({1.00f, 0.80f, 0.15f, 1}, tint));
    c.FillEllipse(centre, glm::vec2(f.Len(0.28f)), Tint({0.95f, 0.68f, 0.10f, 1}, tint));
    c.FillRect(f.At(0.44f, 0.30f), f.At(0.56f, 0.70f), Tint({1.0f, 0.90f, 0.45f, 1}, tint), f.Len(0.04f));
}

// Builds a five-pointed star, which is not convex, from convex pieces: a pentagon of the inner
// corners and one triangle for each tip. `outer` is a fraction of the icon size; 0.50 puts the
// inner corners at 0.21.
void StarShape(Canvas2D& c, const Frame& f, glm::vec2 centreUnit, float outer, glm::vec4 colour) {
    const glm::vec2 centre = f.At(centreUnit.x, centreUnit.y);
    const float inner = outer * 0.42f;
    glm::vec2 tips[5];
    glm::vec2 inners[5];
    for (int i = 0; i < 5; ++i) {
        // Starts at -90 degrees, straight up as y grows down, and steps by 72; the inner corner
        // lies 36 degrees further on.
        const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
        const float b = a + kPi / 5;
        tips[i] = centre + glm::vec2(std::cos(a), std::sin(a)) * f.Len(outer);
        inners[i] = centre + glm::vec2(std::cos(b), std::sin(b)) * f.Len(inner);
    }
    c.FillConvex(inners, 5, colour);
    for (int i = 0; i < 5; ++i) {
        // Tip i sits between inner corners i - 1 and i; adding 4 before the modulo wraps tip 0 to
        // corner 4 without a negative index.
        const glm::vec2 tri[3] = {inners[(i + 4) % 5], tips[i], inners[i]};
        c.FillConvex(tri, 3, colour);
    }
}

void Star(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    // The centre lies a little low because the top tip reaches further up than the lower two reach
    // down: at 0.50 the star spans about 0.03 to 0.93.
    StarShape(c, f, {0.5f, 0.53f}, 0.50f, Tint({0.85f, 0.55f, 0.05f, 1}, tint));
    StarShape(c, f, {0.5f, 0.53f}, 0.40f, Tint({1.0f, 0.85f, 0.2f, 1}, tint));
}

void Close(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    c.FillEllipse(f.At(0.5f, 0.5f), glm::vec2(f.Len(0.48f)), Tint({0.85f, 0.22f, 0.25f, 1}, tint));
    const glm::vec4 white = Tint({1, 1, 1, 1}, tint);
    c.Line(f.At(0.30f, 0.30f), f.At(0.70f, 0.70f), white, f.Len(0.12f));
    c.Line(f.At(0.70f, 0.30f), f.At(0.30f, 0.70f), white, f.Len(0.12f));
}

void Gear(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    const glm::vec2 centre = f.At(0.5f, 0.5f);
    const glm::vec4 body = Tint({0.55f, 0.60f, 0.68f, 1}, tint);
    // Eight teeth, 45 degrees apart. Each starts at 0.30, inside the 0.36 disc drawn afterwards,
    // so no gap shows at its root.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        const glm::vec2 dir(std::cos(a), std::sin(a));
        const glm::vec2 side(-dir.y, dir.x);
        const glm::vec2 quad[4] = {centre + dir * f.Len(0.30f) - side * f.Len(0.08f),
                                   centre + dir * f.Len(0.49f) - side * f.Len(0.07f),
                                   centre + dir * f.Len(0.49f) + side * f.Len(0.07f),
                                   centre + dir * f.Len(0.30f) + side * f.Len(0.08f)};
        c.FillConvex(quad, 4, body);
    }
    c.FillEllipse(centre, glm::vec2(f.Len(0.36f)), body);
    c.FillEllipse(centre, glm::vec2(f.Len(0.15f)), Tint({0.20f, 0.22f, 0.28f, 1}, tint));
}

void Speed(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    const glm::vec4 bolt = Tint({1.0f, 0.82f, 0.15f, 1}, tint);
    // The bolt as a whole is not convex, so it is two convex parts that overlap between y 0.44 and
    // 0.56 to hide the seam.
    const glm::vec2 upper[4] = {f.At(0.58f, 0.02f), f.At(0.20f, 0.56f), f.At(0.50f, 0.56f),
                                f.At(0.68f, 0.02f)};
    const glm::vec2 lower[4] = {f.At(0.50f, 0.44f), f.At(0.80f, 0.44f), f.At(0.40f, 0.98f),
                                f.At(0.42f, 0.44f)};
    c.FillConvex(upper, 4, bolt);
    c.FillConvex(lower, 4, bolt);
}

// `from` and `to` are unit points and must differ, since normalize divides by their distance.
void Arrow(Canvas2D& c, const Frame& f, glm::vec2 from, glm::vec2 to, glm::vec4 colour) {
    const glm::vec2 a = f.At(from.x, from.y);
    const glm::vec2 b = f.At(to.x, to.y);
    const glm::vec2 dir = glm::normalize(b - a);
    const glm::vec2 side(-dir.y, dir.x);
    // The shaft ends 0.10 short of the tip, inside the head that reaches 0.20 back; drawn to the
    // tip, its width would show beside the point.
    c.Line(a, b - dir * f.Len(0.10f), colour, f.Len(0.09f));
    const glm::vec2 head[3] = {b, b - dir * f.Len(0.20f) + side * f.Len(0.12f),
                               b - dir * f.Len(0.20f) - side * f.Len(0.12f)};
    c.FillConvex(head, 3, colour);
}

void Scale(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    const glm::vec4 colour = Tint({0.35f, 0.80f, 1.0f, 1}, tint);
    Arrow(c, f, {0.40f, 0.40f}, {0.04f, 0.04f}, colour);
    Arrow(c, f, {0.60f, 0.40f}, {0.96f, 0.04f}, colour);
    Arrow(c, f, {0.40f, 0.60f}, {0.04f, 0.96f}, colour);
    Arrow(c, f, {0.60f, 0.60f}, {0.96f, 0.96f}, colour);
    c.FillEllipse(f.At(0.5f, 0.5f), glm::vec2(f.Len(0.14f)), Tint({0.10f, 0.10f, 0.14f, 1}, tint));
}

void Capacity(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    c.FillRect(f.At(0.12f, 0.34f), f.At(0.88f, 0.94f), Tint({0.62f, 0.40f, 0.22f, 1}, tint), f.Len(0.06f));
    c.FillRect(f.At(0.06f, 0.22f), f.At(0.94f, 0.38f), Tint({0.78f, 0.52f, 0.30f, 1}, tint), f.Len(0.04f));
    c.FillRect(f.At(0.42f, 0.30f), f.At(0.58f, 0.56f), Tint({1.0f, 0.85f, 0.3f, 1}, tint), f.Len(0.03f));
}

void Ad(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    c.FillRect(f.At(0.04f, 0.18f), f.At(0.96f, 0.82f), Tint({0.20f, 0.70f, 0.35f, 1}, tint), f.Len(0.14f));
    const glm::vec2 play[3] = {f.At(0.38f, 0.32f), f.At(0.70f, 0.50f), f.At(0.38f, 0.68f)};
    c.FillConvex(play, 3, Tint({1, 1, 1, 1}, tint));
}

void Check(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    c.FillEllipse(f.At(0.5f, 0.5f), glm::vec2(f.Len(0.48f)), Tint({0.25f, 0.75f, 0.35f, 1}, tint));
    const glm::vec4 white = Tint({1, 1, 1, 1}, tint);
    c.Line(f.At(0.26f, 0.52f), f.At(0.44f, 0.70f), white, f.Len(0.11f));
    // Starts slightly left of where the first stroke ends, 0.42 against 0.44, so the two overlap
    // at the corner.
    c.Line(f.At(0.42f, 0.70f), f.At(0.76f, 0.32f), white, f.Len(0.11f));
}

void Music(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    const glm::vec4 ink = Tint({1, 1, 1, 1}, tint);
    c.FillEllipse(f.At(0.30f, 0.76f), glm::vec2(f.Len(0.14f), f.Len(0.11f)), ink);
    c.FillEllipse(f.At(0.74f, 0.66f), glm::vec2(f.Len(0.14f), f.Len(0.11f)), ink);
    // The stems stand 0.12 right of their head's centre, within its 0.14 radius, so they join it.
    c.Line(f.At(0.42f, 0.76f), f.At(0.42f, 0.16f), ink, f.Len(0.07f));
    c.Line(f.At(0.86f, 0.66f), f.At(0.86f, 0.06f), ink, f.Len(0.07f));
    const glm::vec2 beam[4] = {f.At(0.40f, 0.14f), f.At(0.88f, 0.04f), f.At(0.88f, 0.16f),
                               f.At(0.40f, 0.26f)};
    c.FillConvex(beam, 4, ink);
}

void Sound(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    const glm::vec4 ink = Tint({1, 1, 1, 1}, tint);
    const glm::vec2 cone[4] = {f.At(0.10f, 0.36f), f.At(0.50f, 0.08f), f.At(0.50f, 0.92f),
                               f.At(0.10f, 0.64f)};
    c.FillConvex(cone, 4, ink);
    c.Line(f.At(0.64f, 0.34f), f.At(0.64f, 0.66f), ink, f.Len(0.07f));
    c.Line(f.At(0.80f, 0.22f), f.At(0.80f, 0.78f), ink, f.Len(0.07f));
}

void Vibrate(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Frame f = FrameOf(sq);
    const glm::vec4 ink = Tint({1, 1, 1, 1}, tint);
    c.FillRect(f.At(0.32f, 0.08f), f.At(0.68f, 0.92f), ink, f.Len(0.08f));
    c.FillRect(f.At(0.38f, 0.16f), f.At(0.62f, 0.78f), Tint({0.2f, 0.2f, 0.25f, 1}, tint));
    c.Line(f.At(0.16f, 0.30f), f.At(0.16f, 0.70f), ink, f.Len(0.06f));
    c.Line(f.At(0.84f, 0.30f), f.At(0.84f, 0.70f), ink, f.Len(0.06f));
}

}  // namespace

IconLibrary::IconLibrary() {
    Add("coin", Coin);
    Add("star", Star);
    Add("close", Close);
    Add("gear", Gear);
    Add("speed", Speed);
    Add("scale", Scale);
    Add("capacity", Capacity);
    Add("ad", Ad);
    Add("check", Check);
    Add("music", Music);
    Add("sound", Sound);
    Add("vibrate", Vibrate);
    // Comes after the others, so a name it adds again would replace the painter above.
    AddRewardIcons(*this);
}

// A known name keeps its place in the list and gets the new painter, so names stay unique and a
// built-in icon can be replaced.
void IconLibrary::Add(std::string name, Painter painter) {
    for (Entry& e : icons_) {
        if (e.name == name) {
            e.painter = std::move(painter);
            return;
        }
    }
    icons_.push_back(Entry{std::move(name), std::move(painter)});
}

bool IconLibrary::Has(std::string_view name) const {
    return std::any_of(icons_.begin(), icons_.end(), [name](const Entry& e) { return e.name == name; });
}

std::vector<std::string> IconLibrary::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : icons_) names.push_back(e.name);
    return names;
}

void IconLibrary::Draw(std::string_view name, Canvas2D& canvas, const Rect& screen, glm::vec4 tint) const {
    const glm::vec2 size = screen.Size();
    // The shorter side decides: a 200 by 100 rectangle at the origin gives a square of 100 from
    // (50, 0).
    const float side = std::min(size.x, size.y);
    const glm::vec2 min = screen.Centre() - glm::vec2(side * 0.5f);
    const Rect square{min, min + glm::vec2(side)};
    for (const Entry& e : icons_) {
        if (e.name == name) {
            e.painter(canvas, square, tint);
            return;
        }
    }
    // Takes just the tint's alpha, so the marker fades with its group but keeps its colour.
    canvas.FillRect(square.min, square.max, glm::vec4(1.0f, 0.0f, 1.0f, tint.a));
}

}  // namespace sinkhole::ui
