// NumberLocale.h: the separators used when numbers are shown to the player.
#pragma once

#include <string>

namespace sinkhole {

// Digits are grouped in threes. The separators come from the player's locale; a locale that defines no
// grouping (the plain "C" locale) gets ',' between groups and '.' before decimals.
struct NumberLocale {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";

    // The separators of the process's environment locale (LANG / LC_ALL), or the defaults when it
    // cannot be read or defines no grouping.
    static NumberLocale FromEnvironment();

    // The locale the formatters use unless given one. Read from the environment on first use;
    // SetCurrent replaces it (settings, tests) and ResetCurrent forgets it again.
    static const NumberLocale& Current();
    static void SetCurrent(NumberLocale locale);
    static void ResetCurrent();
};

}  // namespace sinkhole
