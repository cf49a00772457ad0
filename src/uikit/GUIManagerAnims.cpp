// GUIManagerAnims.cpp: the counting label and the fill bar, both advanced on fixed steps.
#include <cmath>
#include <cstdlib>

#include "platform/time/GameTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "uikit/GUIManager.h"

namespace sinkhole {

// Formats amounts with thousands separators and animates a counting label and a fill bar as
// coroutines. Each routine waits for a fixed step, stops if its target has gone, adds a constant
// increment, and writes the exact final value once its time is up.
std::string GUIManager::GroupThousands(std::int64_t value) {
    const bool negative = value < 0;
    // Negating as unsigned also works for the smallest 64-bit value, whose positive counterpart
    // does not fit a signed one.
    const auto raw = static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(negative ? 0ULL - raw : raw);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(digits[static_cast<std::size_t>(i)]);
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return negative ? "-" + out : out;
}

Routine GUIManager::TextAnim(Ref<ui::Label> label, std::int64_t oldValue, std::int64_t newValue,
                             Formatter format) {
    if (!format) format = &GUIManager::GroupThousands;
    const double step = GameTime::kFixedStep;
    // Half the change that would cover the distance in 0.3 s. From 0 to 1000 with a step of 0.02 s
    // this is 33.3, cut to 33 per step. At 1 or less the final amount is shown at once, as the
    // truncated increment would be 1 or 0.
    const double speed = static_cast<double>(newValue - oldValue) / 0.3 * step * 0.5;
    if (std::abs(speed) <= 1.0) {
        if (label) label->SetText(format(newValue));
        co_return;
    }
    const auto increment = static_cast<std::int64_t>(std::trunc(speed));
    std::int64_t value = oldValue;
    double elapsed = 0.0;
    while (true) {
        co_await WaitFixedStep{};
        if (!label) co_return;
        elapsed += step;
        value += increment;
        label->SetText(format(value));
        if (elapsed >= 0.3) {
            label->SetText(format(newValue));
            co_return;
        }
    }
}

Routine GUIManager::ProgressAnim(Ref<ui::Image> bar, float oldValue, float newValue) {
    const double step = GameTime::kFixedStep;
    const float increment = (newValue - oldValue) * static_cast<float>(step);
    float value = oldValue;
    double elapsed = 0.0;
    while (true) {
        co_await WaitFixedStep{};
        if (!bar) co_return;
        elapsed += step;
        value += increment;
        bar->fillAmount = value;
        if (elapsed >= 1.0) {
            bar->fillAmount = newValue;
            co_return;
        }
    }
}

}  // namespace sinkhole
