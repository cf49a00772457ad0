// LevelChart.h: the tuner's picture: cumulative upgrade cost of one stat against the three tier incomes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sinkhole {

class GameConfig;

// An RGB picture drawn with lines, rectangles and a small built-in font.
class ChartImage {
public:
    ChartImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Fill(std::uint32_t rgb);
    void FillRect(int x0, int y0, int x1, int y1, std::uint32_t rgb);
    void Line(int x0, int y0, int x1, int y1, std::uint32_t rgb, int thickness = 1);
    void Text(int x, int y, const std::string& text, std::uint32_t rgb);
    std::uint32_t Pixel(int x, int y) const;
    bool SavePng(const std::filesystem::path& path) const;

private:
    void Plot(int x, int y, std::uint32_t rgb);
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

struct LevelChartColors {
    static constexpr std::uint32_t kCost = 0x2f6fd6;  // cumulative cost of one stat
    static constexpr std::uint32_t kTierOne = 0x2e9e4f;  // I1
    static constexpr std::uint32_t kTierTwo = 0xe08a1e;  // I2
    static constexpr std::uint32_t kTierThree = 0xd03a3a;  // I3
    static constexpr std::uint32_t kMarker = 0xb8b8b8;  // U2, U2 + U3, U2 + U3 + M
};

// Draws the chart of the calculator's current level: upgrade counts 0..K along x, money along y.
ChartImage DrawLevelChart(const GameConfig& config, int width = 720, int height = 440);

}  // namespace sinkhole
