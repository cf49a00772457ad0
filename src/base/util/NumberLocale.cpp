// NumberLocale.cpp: reads the group and decimal separators from the environment's locale.
#include "base/util/NumberLocale.h"

#include <locale>
#include <optional>
#include <stdexcept>

#include <clocale>

#if defined(__GLIBC__)
#include <langinfo.h>
#define SINKHOLE_HAS_LANGINFO 1
#endif

namespace sinkhole {

namespace {
std::optional<NumberLocale>& CurrentSlot() {
    static std::optional<NumberLocale> current;
    return current;
}
}  // namespace

NumberLocale NumberLocale::FromEnvironment() {
    NumberLocale result;
#ifdef SINKHOLE_HAS_LANGINFO
    // The C library gives the separators as whole strings, so a multi-byte one (a narrow no-break
    // space in UTF-8) arrives intact, where std::numpunct<char> holds a single byte.
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        const char* grouping = nl_langinfo_l(GROUPING, numeric);
        const char* group = nl_langinfo_l(THOUSEP, numeric);
        const char* decimal = nl_langinfo_l(RADIXCHAR, numeric);
        if (grouping != nullptr && grouping[0] > 0 && group != nullptr && group[0] != '\0' &&
            decimal != nullptr && decimal[0] != '\0') {
            result.groupSeparator = group;
            result.decimalSeparator = decimal;
        }
        freelocale(numeric);
        return result;
    }
#endif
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
