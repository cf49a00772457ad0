// TuneLevelCommandTest.cpp: the tuner command prints, charts, saves, and refuses bad input with one line.
#include <gtest/gtest.h>

#include <sstream>

#include "base/config/ConfigFixture.h"
#include "base/config/ConfigManager.h"
#include "base/config/LevelChart.h"
#include "base/config/TuneLevelCommand.h"

namespace sinkhole {
namespace {

using testing::DataCopy;

// Runs the level tuning command in-process and checks its exit code, its two output streams and
// the files it leaves behind. Each test works on its own DataCopy, so saving or breaking a setting
// does not reach the shipped data or another test. Tune() passes the copy's root to the command
// and returns everything it printed as a CommandRun. The last test skips the command and inspects
// the pixels of a chart drawn directly from a config.
struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

CommandRun Tune(const DataCopy& data, std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunTuneLevelCommand(args, data.Root(), out, err);
    return {code, out.str(), err.str()};
}

TEST(TuneLevelCommandTest, SavesANewLevelInOrderAndWritesTheChart) {
    DataCopy data;
    const std::string chart = (data.Root() / "chart.png").string();
    const CommandRun run =
        Tune(data, {"--level", "12", "--counts", "60,20,8", "--linearize", "--save", "--chart", chart});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("counts: 60 / 20 / 8 (total 88)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("saved level 12"), std::string::npos);
    EXPECT_TRUE(std::filesystem::file_size(chart) > 1000);

    // Loading everything again from disk shows that the saved file is one the game's own loader
    // accepts.
    const ConfigManager config = ConfigManager::Load(data.Root());
    ASSERT_EQ(config.Game.LevelConfigList.size(), 11u);
    // Level 12 is the highest number, so in an ordered list it has to be the last entry.
    const LevelConfigurationDetailed& saved = config.Game.LevelConfigList.back();
    EXPECT_EQ(saved.level, 12);
    EXPECT_EQ(saved.tierThreeObstacleCount, 8);
    EXPECT_FLOAT_EQ(saved.upgradePriceCurve->Evaluate(4.0f + 3.0f + 6.0f), 7.0f);
    // Level 12 is 11 growth steps of 25 above level 1. The counts earn 120 + 200 + 400 = 720 at
    // level-one prices, so the income is 720 * 25^11; the tolerance scales with p because an
    // absolute one would be meaningless at that size.
    const double p = std::pow(25.0, 11);
    EXPECT_NEAR(saved.totalIncome, p * (60 * 2 + 20 * 10 + 8 * 50), p * 1e-9);
}

TEST(TuneLevelCommandTest, EstimateAloneChangesNoFile) {
    DataCopy data;
    // The parsed JSON is compared, so this checks the level values and not the file's formatting.
    const nlohmann::json before = data.Read("game_levels.json");
    const CommandRun run = Tune(data, {"--level", "3", "--chart", (data.Root() / "c.png").string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Max Single Upgrade Count"), std::string::npos);
    EXPECT_EQ(data.Read("game_levels.json"), before);
}

TEST(TuneLevelCommandTest, BadInputGivesExitCodeTwoAndOneLine) {
    DataCopy data;
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--level", "0"},
        {"--level", "x"},
        {"--level", "2", "--counts", "1,2"},
        {"--level", "2", "--counts", "1,-2,3"},
        {"--level", "2", "--unknown"},
        {"--level", "2", "--counts", "5,0,0", "--linearize"},  // no tier-two income
        {"--level", "20", "--save"},  // a new level with no props
    };
    for (const auto& args : cases) {
        const CommandRun run = Tune(data, args);
        EXPECT_EQ(run.code, 2) << run.out;
        // This has to stop the test on empty text: find would return npos, which equals size() - 1
        // wrapped around from zero, and the next check would pass.
        ASSERT_FALSE(run.err.empty());
        // The first newline being the last character means exactly one finished line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // Patched after the loop, since a broken game.json would make the earlier cases fail for the
    // wrong reason.
    data.Patch("game.json", "/levelProgressPercentageRequired", 2);
    const CommandRun broken = Tune(data, {"--level", "1"});
    EXPECT_EQ(broken.code, 2);
    EXPECT_NE(broken.err.find("game.json: /levelProgressPercentageRequired"), std::string::npos)
        << broken.err;
}

TEST(LevelChartTest, DrawsTheIncomeLinesAndTheCostCurve) {
    GameConfig config = testing::SmallEconomy(0);
    config.upgradeRequiredToReachTierTwo = 3;
    config.upgradeRequiredToReachTierThree = 4;
    config.maxUpgradeRecommendedAfterTierThree = 6;
    config.tierOneObstacleCount = 30;
    config.tierTwoObstacleCount = 8;
    config.tierThreeObstacleCount = 2;
    // Comes after the counts are set, because the curve is derived from the tier incomes.
    config.LinearizeUpgradePriceCurve();
    const ChartImage image = DrawLevelChart(config, 400, 300);
    int seen[4] = {0, 0, 0, 0};
    const std::uint32_t colours[4] = {LevelChartColors::kCost, LevelChartColors::kTierOne,
                                      LevelChartColors::kTierTwo, LevelChartColors::kTierThree};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            for (int i = 0; i < 4; ++i) seen[i] += image.Pixel(x, y) == colours[i] ? 1 : 0;
    // Only exact colour matches are counted, so each line needs more than 100 pixels in its pure
    // colour on a chart 400 wide.
    for (int i = 0; i < 4; ++i) EXPECT_GT(seen[i], 100) << "colour " << i;
    // The higher income is drawn higher up.
    auto rowOf = [&](std::uint32_t colour) {
        // Rows count down from the top, so the first match is the line's highest pixel in that
        // column and a smaller row means a higher income. At prices 2, 10 and 50, the counts 30, 8
        // and 2 earn 60, 80 and 100.
        for (int y = 0; y < image.Height(); ++y)
            if (image.Pixel(76, y) == colour) return y;  // left of where the cost curve crosses
        return -1;
    };
    EXPECT_LT(rowOf(LevelChartColors::kTierThree), rowOf(LevelChartColors::kTierTwo));
    EXPECT_LT(rowOf(LevelChartColors::kTierTwo), rowOf(LevelChartColors::kTierOne));
}

}  // namespace
}  // namespace sinkhole
