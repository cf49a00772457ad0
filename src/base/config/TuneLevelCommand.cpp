// TuneLevelCommand.cpp: parses the tuner's arguments, runs the calculator, prints, charts and saves.
#include "base/config/TuneLevelCommand.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "base/config/LevelChart.h"

namespace sinkhole {

namespace {

// Runs the level tuner from command line to saved file. The arguments are parsed into TuneOptions
// and checked, the economy and level list are loaded into a GameConfig, and the typed values are
// laid over the stored record before the calculator runs. The estimate is then printed, the chart
// drawn and, on request, the level list rewritten. Each failure writes to the error stream and
// returns kConfigErrorExitCode at once, so a chart that cannot be written ends the run before the
// save step.
struct TuneOptions {
    int level = 0;
    std::string counts;
    bool linearize = false;
    bool save = false;
    bool halloween = false;
    int sessionTime = -1;
    std::string chart;
};

// "c1,c2,c3": three whole numbers of 0 or more.
bool ParseCounts(const std::string& text, int (&counts)[3]) {
    std::stringstream in(text);
    std::string item;
    int n = 0;
    while (std::getline(in, item, ',')) {
        // The count test guards the array before a fourth value could be stored; the empty test
        // refuses input such as "30,,2".
        if (n == 3 || item.empty()) return false;
        std::size_t used = 0;
        try {
            const long value = std::stol(item, &used);
            // stol stops at the first character it cannot use, so "8x" is caught by comparing
            // lengths. The upper limit also keeps the cast to int in range.
            if (used != item.size() || value < 0 || value > 100000) return false;
            counts[n++] = static_cast<int>(value);
        } catch (const std::exception&) {
            return false;
        }
    }
    // getline yields no empty item after a final comma, so "30,8,2," gets here with n at 3 and
    // needs its own test. Testing n first also keeps back() from being called on empty text.
    return n == 3 && text.back() != ',';
}

std::string Money(double value) {
    std::ostringstream text;
    // Six significant digits, not six decimals: 1234567 prints as 1.23457e+06.
    text << std::setprecision(6) << value;
    return text.str();
}

void PrintEstimate(const GameConfig& c, std::ostream& out) {
    out << "Level " << c.levelToConfig << "\n"
        << "  counts: " << c.tierOneObstacleCount << " / " << c.tierTwoObstacleCount << " / "
        << c.tierThreeObstacleCount << " (total " << c.totalObjectCount << ")\n"
        << "  prices: " << Money(c.GetObstaclePrice(c.levelToConfig, ItemTier::TIER1)) << " / "
        << Money(c.GetObstaclePrice(c.levelToConfig, ItemTier::TIER2)) << " / "
        << Money(c.GetObstaclePrice(c.levelToConfig, ItemTier::TIER3)) << "\n"
        << "  R: " << Money(c.upgradePriceCurveRescaleFactor) << "\n"
        << "  " << c.incomeLabel << ": " << Money(c.cumulativeIncomeFromTierOne) << " / "
        << Money(c.cumulativeIncomeFromTierTwo) << " / " << Money(c.cumulativeIncomeFromTierThree) << "\n"
        << "  " << c.recommendUpgradeCost << ": " << Money(c.recommendUpgradeCostTierOne) << " / "
        << Money(c.recommendUpgradeCostTierTwo) << " / " << Money(c.recommendUpgradeCostTierThree) << "\n"
        << "  " << c.maxSingleUpgradeCount << ": " << c.maxSingleUpgradeCountTierOne << " / "
        << c.maxSingleUpgradeCountTierTwo << " / " << c.maxSingleUpgradeCountTierThree << "\n";
}

}  // namespace

int RunTuneLevelCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                        std::ostream& out, std::ostream& err) {
    TuneOptions options;
    CLI::App app("Estimates a level's income and upgrade prices, and stores the level record.", "tune-level");
    app.add_option("--level", options.level, "Level number to tune")->required();
    app.add_option("--counts", options.counts, "Props per tier: c1,c2,c3");
    app.add_flag("--linearize", options.linearize, "Derive the upgrade-price curve from the incomes");
    app.add_option("--session-time", options.sessionTime, "Play-time estimate in seconds to store");
    app.add_flag("--halloween", options.halloween, "Tune the seasonal mode's levels");
    app.add_option("--chart", options.chart, "PNG chart to write");
    app.add_flag("--save", options.save, "Write the record into the level list file");
    try {
        // CLI11 takes a vector of arguments from its back, so they must be handed over in reverse
        // order.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // In CLI11 the help request is itself a kind of ParseError, so this handler must stay
        // ahead of the next one, or --help would end as an error.
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        err << "tune-level: " << error.what() << "\n";
        return kConfigErrorExitCode;
    }
    if (options.level < 1) {
        err << "tune-level: --level must be 1 or more, got " << options.level << "\n";
        return kConfigErrorExitCode;
    }
    int counts[3] = {0, 0, 0};
    if (!options.counts.empty() && !ParseCounts(options.counts, counts)) {
        err << "tune-level: --counts must be three whole numbers of 0 or more, like 30,8,2; got \""
            << options.counts << "\"\n";
        return kConfigErrorExitCode;
    }
    if (options.sessionTime < -1) {
        err << "tune-level: --session-time must not be negative\n";
        return kConfigErrorExitCode;
    }

    GameConfig config;
    try {
        ConfigManager::LoadGameConfig(config, ConfigManager::EconomyFile(dataDir, options.halloween),
                                      ConfigManager::LevelListFile(dataDir, options.halloween));
        // The level is chosen before its record is fetched, and the options are applied after
        // that, so typed values win over stored ones.
        config.levelToConfig = options.level;
        config.GetLevelDetailed();
        // Zero counts as a given time; only the default of -1 falls back to the record.
        config.estimateSessionTime =
            options.sessionTime >= 0 ? options.sessionTime : config.currentLevelConfig.estimateSessionTime;
        if (!options.counts.empty()) {
            config.tierOneObstacleCount = counts[0];
            config.tierTwoObstacleCount = counts[1];
            config.tierThreeObstacleCount = counts[2];
        }
        if (options.linearize) {
            config.LinearizeUpgradePriceCurve();
        } else {
            config.EstimateLevelStat();
        }
        // The total is tested after the calculator has run and before anything is printed or
        // written. Without --save, an empty level can still be estimated.
        if (options.save && config.totalObjectCount == 0) {
            throw ConfigError(config.levelListFile, "/levels",
                              "a level needs props: give --counts with at least one prop before --save");
        }
    } catch (const ConfigError& error) {
        err << error.what() << "\n";
        return kConfigErrorExitCode;
    }
    PrintEstimate(config, out);

    // The default is a relative name, so the chart lands in the current working directory.
    const std::filesystem::path chart =
        options.chart.empty() ? std::filesystem::path("tune-level-" + std::to_string(options.level) + ".png")
                              : std::filesystem::path(options.chart);
    if (!DrawLevelChart(config).SavePng(chart)) {
        err << chart.generic_string() << ": the chart cannot be written\n";
        return kConfigErrorExitCode;
    }
    out << "  chart: " << chart.generic_string()
        << " (blue: cumulative cost of one stat; green, orange, red: tier-one, -two, -three income)\n";

    if (options.save) {
        config.Save();
        // The file is emptied and written again from the whole level list, not only the tuned
        // level. Binary mode keeps the line ends the same on each platform.
        std::ofstream file(config.levelListFile, std::ios::binary | std::ios::trunc);
        file << config.LevelListToJson().dump(2) << "\n";
        // A file that could not be opened is caught here as well, since output to a failed stream
        // does nothing.
        if (!file) {
            err << config.levelListFile << ": cannot be written\n";
            return kConfigErrorExitCode;
        }
        out << "  saved level " << options.level << " into " << config.levelListFile << "\n";
    }
    return 0;
}

int RunTuneLevelCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
    // Binds the command to the console; the longer overload lets a caller pass its own streams.
    return RunTuneLevelCommand(args, dataDir, std::cout, std::cerr);
}

}  // namespace sinkhole
