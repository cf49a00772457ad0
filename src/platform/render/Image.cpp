// Image.cpp: pixel access and PNG output through stb.
#include "platform/render/Image.h"

#include <stb_image_write.h>

#include <algorithm>

namespace sinkhole::render {

// Reads single pixels, averages brightness over a rectangle through At, and writes the picture as
// a PNG. Coordinates outside the picture give transparent black.
glm::vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::vec4(0.0f);
    // Four bytes per pixel: (1, 2) in a picture 4 wide starts at byte 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

float Image::MeanLuma(int x0, int y0, int x1, int y1) const {
    x0 = std::clamp(x0, 0, width);
    x1 = std::clamp(x1, 0, width);
    y0 = std::clamp(y0, 0, height);
    y1 = std::clamp(y1, 0, height);
    double sum = 0.0;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec4 c = At(x, y);
            // The weights apply to the stored values as they are, without conversion to linear
            // light.
            sum += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
            ++n;
        }
    }
    // A reversed or fully clipped rectangle has no pixels and gives 0.
    return n ? static_cast<float>(sum / n) : 0.0f;
}

std::string WritePng(const Image& image, const std::string& path) {
    if (image.Empty()) return "nothing to write: the image is empty";
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        return "cannot write " + path;
    }
    return {};
}

}  // namespace sinkhole::render
