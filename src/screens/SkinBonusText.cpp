// SkinBonusText.cpp: percentages and the shop's short bonus lines.
#include "screens/SkinBonusText.h"

#include <cmath>
#include <cstdio>

#include "base/config/ConfigManager.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Turns a skin's bonus fractions into the shop's short text. SkinDetailOf looks the entry up by
// index, SkinBonusShort joins the bonuses above zero in a fixed order, and PercentText formats
// each figure.
std::string PercentText(float fraction) {
    // Rounded to tenths of a percent before the test, so a float's small error cannot add a
    // decimal: 0.05 gives 50 and prints "5", 0.125 gives 125 and prints "12.5".
    const double tenths = std::round(static_cast<double>(fraction) * 1000.0);
    char text[32];
    if (std::fmod(tenths, 10.0) == 0.0) {
        std::snprintf(text, sizeof text, "%.0f", tenths / 10.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    }
    return text;
}

std::string SkinBonusShort(const SkinDetail& detail) {
    std::string text;
    const auto add = [&text](float value, const char* what) {
        if (value <= 0.0f) return;
        if (!text.empty()) text += "\n";
        text += "+" + PercentText(value) + "% " + what;
    };
    add(detail.increaseCapacity, "CAPACITY");
    add(detail.increaseSpeed, "SPEED");
    add(detail.increaseScale, "SCALE");
    add(detail.increaseIncome, "INCOME");
    // A single bonus goes on two lines, the figure over what it raises, to fit the shop's narrow card.
    if (text.find('\n') == std::string::npos) {
        // The first space is the one after the percent sign, so "+5% SPEED" breaks there; empty
        // text has no space and stays empty.
        const std::size_t space = text.find(' ');
        if (space != std::string::npos) text[space] = '\n';
    }
    return text;
}

SkinDetail SkinDetailOf(const World& world, int skin) {
    const ConfigManager* config = world.GetService<ConfigManager>();
    if (config == nullptr || skin < 0 || static_cast<std::size_t>(skin) >= config->Player.skinDetail.size())
        return {};
    return config->Player.skinDetail[static_cast<std::size_t>(skin)];
}

}  // namespace sinkhole
