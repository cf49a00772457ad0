// LevelChart.cpp: rasterises the tuner's chart and writes it as PNG.
#include "base/config/LevelChart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <stb_easy_font.h>
#include <stb_image_write.h>

#include "base/config/GameConfig.h"
#include "base/util/NumberFormatter.h"

namespace sinkhole {

// Draws the upgrade cost chart into an RGB pixel buffer in memory, which starts white and can be
// saved as PNG. Lines, rectangles and text all end in one clipped pixel write, so shapes may run
// past the edges. DrawLevelChart first sums the cost curve, then fixes the money scale from the
// incomes and that sum, and only then maps counts and money to pixels. Later shapes cover earlier
// ones, so the drawing order decides what stays visible.
ChartImage::ChartImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height * 3), 255) {}

// Points outside the picture are dropped, which lets Line draw wide strokes at the edges without
// checks of its own. Pixels are stored row by row from the top, three bytes each in red, green,
// blue order; the casts keep the low eight bits of each shift.
void ChartImage::Plot(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const auto at = static_cast<std::size_t>((y * width_ + x) * 3);
    pixels_[at] = static_cast<std::uint8_t>(rgb >> 16);
    pixels_[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
    pixels_[at + 2] = static_cast<std::uint8_t>(rgb);
}

// A point outside gives 0, which cannot be told apart from a black pixel.
std::uint32_t ChartImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto at = static_cast<std::size_t>((y * width_ + x) * 3);
    return (std::uint32_t{pixels_[at]} << 16) | (std::uint32_t{pixels_[at + 1]} << 8) | pixels_[at + 2];
}

void ChartImage::Fill(std::uint32_t rgb) {
    FillRect(0, 0, width_, height_, rgb);
}

// x1 and y1 are exclusive, so a rectangle from 2 to 5 covers columns 2, 3 and 4, and equal or
// reversed corners draw nothing. The loops are cut to the picture first, so a huge rectangle costs
// no more than a full fill.
void ChartImage::FillRect(int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) Plot(x, y, rgb);
}

void ChartImage::Line(int x0, int y0, int x1, int y1, std::uint32_t rgb, int thickness) {
    // Bresenham, widened by a square brush.
    const int dx = std::abs(x1 - x0);
    // Kept negative, so that a single error term can serve both axes and all eight directions.
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    // The brush spans lo to hi inclusive: thickness 1 gives 0..0, thickness 2 gives 0..1 and
    // thickness 3 gives -1..1. An even width therefore leans right and down.
    const int lo = -(thickness - 1) / 2;
    const int hi = thickness / 2;
    for (;;) {
        for (int oy = lo; oy <= hi; ++oy)
            for (int ox = lo; ox <= hi; ++ox) Plot(x0 + ox, y0 + oy, rgb);
        // Tested after the brush is drawn, so both end points are painted and a line of zero
        // length still leaves one dot.
        if (x0 == x1 && y0 == y1) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        // Uses the value of twice taken before the x step; both branches can run in one pass,
        // which gives a diagonal move.
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void ChartImage::Text(int x, int y, const std::string& text, std::uint32_t rgb) {
    // The font gives quads of four vertices (x, y, z floats and a colour), 16 bytes each.
    std::vector<char> buffer(64 * 1024);
    // The font function takes a non-const char pointer, so it gets a copy.
    std::string copy = text;
    unsigned char colour[4] = {0, 0, 0, 255};
    const int quads = stb_easy_font_print(static_cast<float>(x), static_cast<float>(y), copy.data(), colour,
                                          buffer.data(), static_cast<int>(buffer.size()));
    for (int q = 0; q < quads; ++q) {
        // A quad takes 4 * 16 = 64 bytes. With four floats to a vertex, v[0] and v[1] are the
        // first corner and v[8] and v[9] the third, which lies opposite; the colour stored in the
        // vertices is not used.
        const float* v = reinterpret_cast<const float*>(buffer.data() + q * 64);
        const int x0 = static_cast<int>(v[0]);
        const int y0 = static_cast<int>(v[1]);
        const int x1 = static_cast<int>(v[8]);
        const int y1 = static_cast<int>(v[9]);
        FillRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), rgb);
    }
}

bool ChartImage::SavePng(const std::filesystem::path& path) const {
    // Rows are packed without padding, so the stride is width * 3 bytes.
    return stbi_write_png(path.string().c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
}

ChartImage DrawLevelChart(const GameConfig& config, int width, int height) {
    ChartImage image(width, height);
    const int left = 70;
    const int right = width - 20;
    const int top = 40;
    const int bottom = height - 40;

    const int u2 = config.upgradeRequiredToReachTierTwo;
    const int u3 = config.upgradeRequiredToReachTierThree;
    const int m = config.maxUpgradeRecommendedAfterTierThree;
    // The axis runs three counts past the last point of interest, within 5 to 98. With u2 = 10, u3
    // = 15, m = 5 and a single-stat maximum of 20 it ends at 33.
    const int lastCount = std::clamp(std::max(u2 + u3 + m, config.maxSingleUpgradeCountTierThree) + 3, 5, 98);
    std::vector<double> cost(static_cast<std::size_t>(lastCount + 1), 0.0);
    // cost[k] is the total paid for the first k upgrades, and cost[0] stays 0 so the curve starts
    // at the origin.
    for (int k = 1; k <= lastCount; ++k) {
        cost[static_cast<std::size_t>(k)] =
            cost[static_cast<std::size_t>(k - 1)] +
            config.upgradePriceCurveRescaleFactor *
                static_cast<double>(config.upgradePriceCurve->Evaluate(static_cast<float>(k)));
    }
    const double incomes[3] = {config.cumulativeIncomeFromTierOne, config.cumulativeIncomeFromTierTwo,
                               config.cumulativeIncomeFromTierThree};
    // Money axis up to the highest income, or up to the cost curve's end when that is higher, but no
    // further than twice the highest income so the incomes stay readable.
    const double highestIncome = std::max({incomes[0], incomes[1], incomes[2]});
    // With a highest income of 1000 and a final cost of 5000 the axis takes 2000, or 2160 after
    // the headroom below. Without income the cost alone sets it.
    double topValue = highestIncome > 0.0
                          ? std::max(highestIncome, std::min(cost.back(), 2.0 * highestIncome))
                          : cost.back();
    // Written as a negation so that NaN is caught too; py divides by this value, so it must be
    // positive and finite.
    if (!(topValue > 0.0) || !std::isfinite(topValue)) topValue = 1.0;
    topValue *= 1.08;

    auto px = [&](double count) {
        return left + static_cast<int>(std::lround(count / lastCount * (right - left)));
    };
    auto py = [&](double money) {
        // Costs above the axis are held 5% over the top instead of being turned into far-off pixel
        // rows.
        const double clamped = std::clamp(money / topValue, 0.0, 1.05);
        return bottom - static_cast<int>(std::lround(clamped * (bottom - top)));
    };

    image.Text(left, 12,
               "Level " + std::to_string(config.levelToConfig) +
                   ": cumulative upgrade cost of one stat (blue) against tier incomes",
               0x202020);
    // Dashes are three pixels long and repeat every six. Markers at zero or beyond the axis are
    // skipped.
    for (int marker : {u2, u2 + u3, u2 + u3 + m}) {
        if (marker <= 0 || marker > lastCount) continue;
        for (int y = top; y < bottom; y += 6)
            image.Line(px(marker), y, px(marker), y + 2, LevelChartColors::kMarker);
    }
    const std::uint32_t incomeColours[3] = {LevelChartColors::kTierOne, LevelChartColors::kTierTwo,
                                            LevelChartColors::kTierThree};
    const char* incomeNames[3] = {"I1 ", "I2 ", "I3 "};
    for (int i = 0; i < 3; ++i) {
        image.Line(left, py(incomes[i]), right, py(incomes[i]), incomeColours[i], 2);
        image.Text(right - 110, py(incomes[i]) - 10,
                   incomeNames[i] + NumberFormatter::FormatNumber(incomes[i], NumberLocale{",", "."}),
                   incomeColours[i]);
    }
    image.Line(left, bottom, right, bottom, 0x404040);
    image.Line(left, top, left, bottom, 0x404040);
    // Wider label spacing on long axes keeps the numbers apart.
    for (int k = 0; k <= lastCount; k += (lastCount > 40 ? 10 : 5)) {
        image.Line(px(k), bottom, px(k), bottom + 4, 0x404040);
        image.Text(px(k) - 4, bottom + 8, std::to_string(k), 0x404040);
    }
    image.Text(right - 120, bottom + 22, "upgrades of one stat", 0x404040);
    image.Text(6, top - 4, NumberFormatter::FormatNumber(topValue, NumberLocale{",", "."}), 0x404040);
    image.Text(6, bottom - 4, "0", 0x404040);
    // Drawn last so the cost curve lies over markers and income lines. The exclusive corners -2
    // and +3 give a 5 by 5 square centred on each count.
    for (int k = 1; k <= lastCount; ++k) {
        image.Line(px(k - 1), py(cost[static_cast<std::size_t>(k - 1)]), px(k),
                   py(cost[static_cast<std::size_t>(k)]), LevelChartColors::kCost, 2);
        image.FillRect(px(k) - 2, py(cost[static_cast<std::size_t>(k)]) - 2, px(k) + 3,
                       py(cost[static_cast<std::size_t>(k)]) + 3, LevelChartColors::kCost);
    }
    return image;
}

}  // namespace sinkhole
