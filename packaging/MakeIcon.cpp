// MakeIcon.cpp: draws the game's icon (a hole in a chequered street swallowing a traffic cone) as a PNG.
//
//   sinkhole_make_icon OUT.png [SIZE]
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Colour {
    float r, g, b, a;
};

Colour Mix(Colour under, Colour over) {
    const float a = over.a;
    return {under.r * (1 - a) + over.r * a, under.g * (1 - a) + over.g * a, under.b * (1 - a) + over.b * a,
            std::max(under.a, a)};
}

// Inside a rounded square of half-size 1 with corner radius `r`.
bool InRoundedSquare(float x, float y, float r) {
    const float dx = std::max(std::fabs(x) - (1 - r), 0.0f);
    const float dy = std::max(std::fabs(y) - (1 - r), 0.0f);
    return dx * dx + dy * dy <= r * r;
}

// The colour at a point of the icon, x and y in [-1, 1] with y down.
Colour At(float x, float y) {
    Colour c{0, 0, 0, 0};
    if (!InRoundedSquare(x, y, 0.28f)) return c;
    // The street: light and dark tiles, tilted as the game's camera sees them.
    const float u = (x * 0.9f + y * 0.45f) * 3.0f;
    const float v = (y * 0.9f - x * 0.45f) * 3.0f;
    const bool light = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
    c = light ? Colour{0.80f, 0.82f, 0.86f, 1} : Colour{0.68f, 0.71f, 0.76f, 1};
    // The hole: an ellipse, its white rim, the pit darkening towards the middle.
    const float hx = x / 0.66f, hy = (y - 0.12f) / 0.50f;
    const float d = std::sqrt(hx * hx + hy * hy);
    if (d <= 1.0f) c = {1, 1, 1, 1};
    if (d <= 0.88f) {
        const float depth = std::clamp(1.0f - (hy + 0.9f) * 0.55f, 0.0f, 1.0f);
        c = {0.22f * (1 - depth) + 0.04f * depth, 0.12f * (1 - depth) + 0.02f * depth,
             0.36f * (1 - depth) + 0.08f * depth, 1};
    }
    // A traffic cone tipping into it: an orange triangle with a white band, its base in the pit.
    const float cx = x + 0.08f, cy = y + 0.18f;
    const float rx = cx * 0.94f - cy * 0.34f, ry = cx * 0.34f + cy * 0.94f;  // tilted
    if (ry > -0.42f && ry < 0.18f && std::fabs(rx) < (ry + 0.42f) * 0.38f) {
        const bool band = ry > -0.17f && ry < -0.06f;
        c = Mix(c, band ? Colour{0.98f, 0.98f, 0.98f, 1} : Colour{0.99f, 0.49f, 0.08f, 1});
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sinkhole_make_icon OUT.png [SIZE]\n");
        return 2;
    }
    const int size = argc > 2 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 2048) {
        std::fprintf(stderr, "sinkhole_make_icon: SIZE must be 16 to 2048\n");
        return 2;
    }
    constexpr int kSamples = 4;  // per side, for smooth edges
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = ((px + (sx + 0.5f) / kSamples) / size) * 2 - 1;
                    const float y = ((py + (sy + 0.5f) / kSamples) / size) * 2 - 1;
                    const Colour c = At(x, y);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            unsigned char* out = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            const float n = kSamples * kSamples;
            out[0] = static_cast<unsigned char>(a > 0 ? std::lround(255 * r / a) : 0);
            out[1] = static_cast<unsigned char>(a > 0 ? std::lround(255 * g / a) : 0);
            out[2] = static_cast<unsigned char>(a > 0 ? std::lround(255 * b / a) : 0);
            out[3] = static_cast<unsigned char>(std::lround(255 * a / n));
        }
    }
    if (!stbi_write_png(argv[1], size, size, 4, pixels.data(), size * 4)) {
        std::fprintf(stderr, "sinkhole_make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
