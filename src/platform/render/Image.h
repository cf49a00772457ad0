// Image.h: an RGBA picture in memory, top row first, and writing it as a PNG.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace sinkhole::render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4 bytes, rows from the top

    bool Empty() const { return width <= 0 || height <= 0; }
    // Pixel at (x, y) from the top left, as 0..1 values.
    glm::vec4 At(int x, int y) const;
    // Mean Rec. 709 luma (0..1) of a rectangle, clipped to the picture.
    float MeanLuma(int x0, int y0, int x1, int y1) const;
};

// Returns an error text, empty on success.
std::string WritePng(const Image& image, const std::string& path);

}  // namespace sinkhole::render
