// NumberLocale.cpp: reads the group and decimal separators from the environment's locale.
#include "core/util/NumberLocale.h"

#include <locale>
#include <optional>
#include <stdexcept>

namespace sinkhole {

namespace {
std::optional<NumberLocale>& CurrentSlot() {
    static std::optional<NumberLocale> current;
    return current;
}
}  // namespace

NumberLocale NumberLocale::FromEnvironment() {
    NumberLocale result;
    try {
        const std::locale environment("");
        const auto& punct = std::use_facet<std::numpunct<char>>(environment);
        if (punct.grouping().empty() || punct.grouping()[0] <= 0) return result;
        result.groupSeparator = std::string(1, punct.thousands_sep());
        result.decimalSeparator = std::string(1, punct.decimal_point());
    } catch (const std::runtime_error&) {
        // An unknown locale name in the environment: keep the defaults.
    }
    return result;
}

const NumberLocale& NumberLocale::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = FromEnvironment();
    return *slot;
}

void NumberLocale::SetCurrent(NumberLocale locale) {
    CurrentSlot() = std::move(locale);
}

void NumberLocale::ResetCurrent() {
    CurrentSlot().reset();
}

}  // namespace sinkhole
