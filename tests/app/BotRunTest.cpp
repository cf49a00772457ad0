// BotRunTest.cpp: the autopilot plays the executable headless: whole levels from an empty data folder (with
// the buffs it took), the same state for the same seed, the same levels at two frame times, and a quit
// mid-level that a restart restores and the autopilot then finishes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/ProcessRunner.h"

namespace sinkhole::test {
namespace {

const std::string kExe = SINKHOLE_EXE;

// A headless autopilot run on a fresh data folder; returns the report's "game" part.
nlohmann::json BotRun(const std::string& tag, std::vector<std::string> extra, double timeout = 300) {
    const std::string dir = MakeTempDir(tag);
    std::vector<std::string> args{kExe,       "--headless",    "--bot",       "--data-dir", dir + "/data",
                                  "--report", dir + "/r.json", "--log-level", "warn"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string output;
    const int code = RunProcess(args, &output, {}, timeout);
    EXPECT_EQ(code, 0) << output;
    if (code != 0) return {};
    const auto report = nlohmann::json::parse(ReadFile(dir + "/r.json"));
    EXPECT_EQ(report["quit_reason"], "the game asked to quit") << output;
    return report["game"];
}

void ExpectInvariantsHold(const nlohmann::json& game) {
    ASSERT_TRUE(game.contains("invariants")) << game.dump();
    EXPECT_TRUE(game["invariants"]["ok"].get<bool>()) << game["invariants"].dump();
    EXPECT_TRUE(game["invariants"]["ledger"].get<bool>()) << "the game's ledger is not there to check";
    EXPECT_GT(game["invariants"]["holder_checks"].get<int>(), 0);
}

// Level 2's bonus level comes between levels 2 and 3: --levels counts the normal levels only.
TEST(BotRun, FinishesLevelsOneToThreeFromAnEmptyDataFolder) {
    // The time limit only stops a bot that got stuck; three levels take a few minutes of game time.
    const nlohmann::json game = BotRun("bot3", {"--levels", "3", "--seconds", "3000", "--seed", "1"});
    ASSERT_FALSE(game.is_null());
    EXPECT_EQ(game["levels_finished"], 3) << game.dump();
    EXPECT_EQ(game["level"], 4);
    ExpectInvariantsHold(game);
    const nlohmann::json& bot = game["bot"];
    // Bigger tiers only fit after scale upgrades: seeing them swallowed shows the popup was used.
    EXPECT_GT(bot["props_swallowed"]["tier1"].get<int>(), 0);
    EXPECT_GT(bot["props_swallowed"]["tier2"].get<int>(), 0);
    EXPECT_GE(bot["props_swallowed"]["endgame"].get<int>(), 3);
    // The bonus level's creatures are counted apart from the props.
    EXPECT_EQ(bot["bonus"]["levels"], 1);
    EXPECT_GT(bot["bonus"]["creatures_swallowed"].get<int>(), 0);
    EXPECT_GT(bot["upgrades_bought"].get<int>(), 0);
    EXPECT_GT(bot["money_spent"].get<double>(), 0.0);
    EXPECT_GE(bot["money_earned"].get<double>(), bot["money_spent"].get<double>());
    EXPECT_FALSE(bot.contains("trouble")) << bot["trouble"];
    // The default ad network fills most loads and fails some: the autopilot sat through interstitials.
    ASSERT_TRUE(game.contains("ads")) << game.dump();
    for (const char* format : {"interstitial", "rewarded", "banner", "app_open"}) {
        const nlohmann::json& ads = game["ads"][format];
        for (const char* count : {"requested", "shown", "display_failures", "load_failures", "rewarded"})
            EXPECT_TRUE(ads.contains(count)) << format << " " << count;
        // A full-screen show ends displayed or failed; a banner shown once shows again after each refresh.
        if (std::string(format) != "banner") {
            EXPECT_LE(ads["shown"].get<int>() + ads["display_failures"].get<int>(),
                      ads["requested"].get<int>())
                << format;
        }
        EXPECT_LE(ads["rewarded"].get<int>(), ads["shown"].get<int>()) << format;
    }
    EXPECT_GT(game["ads"]["interstitial"]["shown"].get<int>(), 0) << game["ads"].dump();
    EXPECT_EQ(game["ads"]["interstitial"]["rewarded"], 0);
    // Pick-ups drop as the levels progress; the autopilot drives onto those near it and takes the buff,
    // for an advertisement from level 2 on.
    ASSERT_TRUE(bot.contains("buffs_granted")) << bot.dump();
    const nlohmann::json& granted = bot["buffs_granted"];
    EXPECT_GE(granted["speed"].get<int>() + granted["scale"].get<int>() + granted["capacity"].get<int>(), 1)
        << granted.dump();
    EXPECT_GT(game["ads"]["rewarded"]["rewarded"].get<int>(), 0) << game["ads"].dump();
    // The special pick-up opens the chest, and the autopilot takes its free box.
    EXPECT_GT(bot["buffs_dropped"]["special"].get<int>(), 0) << bot["buffs_dropped"].dump();
    EXPECT_GT(bot["chest_claims"].get<int>(), 0) << bot.dump();
    // From level 2 the main screen's advertisement buttons show; the autopilot presses each once a level.
    ASSERT_TRUE(bot.contains("ad_buttons_pressed")) << bot.dump();
    const nlohmann::json& pressed = bot["ad_buttons_pressed"];
    EXPECT_GE(pressed["speed"].get<int>() + pressed["scale"].get<int>() + pressed["capacity"].get<int>() +
                  pressed["money"].get<int>(),
              2)
        << pressed.dump();
    EXPECT_GE(granted["selling"].get<int>(), 1) << "only the money button sells the selling buff";
}

TEST(BotRun, OfflineNoAdLoadsAndTheLevelIsStillFinished) {
    const nlohmann::json game = BotRun("offline", {"--levels", "1", "--seconds", "1500", "--offline"});
    ASSERT_FALSE(game.is_null());
    EXPECT_EQ(game["levels_finished"], 1);
    ExpectInvariantsHold(game);
    for (const char* format : {"interstitial", "rewarded", "banner", "app_open"}) {
        const nlohmann::json& ads = game["ads"][format];
        EXPECT_GT(ads["load_failures"].get<int>(), 0) << format;
        // Every answer was a failure; the last load may still wait for its answer as the run ends.
        EXPECT_GE(ads["load_failures"].get<int>(), ads["loads"].get<int>() - 1) << format;
        if (std::string(format) != "banner") {
            EXPECT_EQ(ads["requested"], 0) << format;
        }
        EXPECT_EQ(ads["shown"], 0) << format;
    }
}

TEST(BotRun, SameSeedAndFrameTimeGiveTheSameFinalState) {
    const std::vector<std::string> args{"--levels", "2", "--seconds", "2000", "--seed", "7"};
    const nlohmann::json first = BotRun("hash1", args);
    const nlohmann::json second = BotRun("hash2", args);
    ASSERT_FALSE(first.is_null());
    ASSERT_FALSE(second.is_null());
    EXPECT_EQ(first["levels_finished"], 2);
    EXPECT_EQ(first["state_hash"], second["state_hash"]);
    EXPECT_EQ(first["game_fixed_steps"], second["game_fixed_steps"]);
    EXPECT_EQ(first["bot"], second["bot"]);
}

TEST(BotRun, FrameTimesOfAThirtiethAndASixtiethFinishTheSameLevels) {
    for (const char* frameTime : {"0.0333333333333", "0.0166666666667"}) {
        const nlohmann::json game =
            BotRun("frametime", {"--levels", "2", "--seconds", "2000", "--frame-time", frameTime});
        ASSERT_FALSE(game.is_null()) << frameTime;
        EXPECT_EQ(game["levels_finished"], 2) << frameTime;
        // Level 2's bonus level has begun: the level number stays 2 until the bonus level ends.
        EXPECT_EQ(game["level"], 2) << frameTime;
        ExpectInvariantsHold(game);
    }
}

bool WaitForText(const std::string& path, const std::string& text, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFile(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// SIGTERM while the autopilot plays level 2; returns that run's report (null when level 2 was over).
nlohmann::json QuitDuringLevelTwo(const std::string& dir, double delaySeconds) {
    ChildProcess child =
        Start({kExe, "--headless", "--bot", "--data-dir", dir, "--report", dir + "/quit.json"});
    const bool playing = WaitForText(dir + "/sinkhole.log", "playing level 2", 120);
    std::this_thread::sleep_for(std::chrono::duration<double>(delaySeconds));
    kill(child.pid, SIGTERM);
    EXPECT_EQ(Wait(child, 60), 0) << ReadOutput(child);
    if (!playing) {
        ADD_FAILURE() << "level 2 never began: " << ReadOutput(child);
        return {};
    }
    const nlohmann::json game = nlohmann::json::parse(ReadFile(dir + "/quit.json"))["game"];
    if (game["level"] != 2 || game["levels_finished"] != 1) return {};
    return game;
}

TEST(BotRun, QuittingInLevelTwoAndRestartingRestoresPropsMoneyAndStatistics) {
    nlohmann::json quit;
    std::string dir;
    // The level lasts well under a second of wall time headless: a later quit may miss it, so shorter
    // waits are tried before giving up.
    for (double delay : {0.12, 0.05, 0.01, 0.0}) {
        dir = MakeTempDir("restore");
        quit = QuitDuringLevelTwo(dir, delay);
        if (!quit.is_null()) break;
    }
    ASSERT_FALSE(quit.is_null()) << "no quit landed inside level 2";
    ASSERT_GT(quit["standing_props"].size(), 0u);

    // The restart only loads the level and waits on its initial screen: nobody plays.
    std::string output;
    ASSERT_EQ(RunProcess(
                  {kExe, "--headless", "--seconds", "10", "--data-dir", dir, "--report", dir + "/again.json"},
                  &output),
              0)
        << output;
    const nlohmann::json again = nlohmann::json::parse(ReadFile(dir + "/again.json"))["game"];
    EXPECT_EQ(again["level"], 2);
    EXPECT_EQ(again["stat_levels"], quit["stat_levels"]);
    // The save turns what the level held (props in the hole, money on its way or on the pad) into money.
    EXPECT_NEAR(again["money"].get<double>(),
                quit["money"].get<double>() + quit["money_in_level"].get<double>(), 1e-6);
    const nlohmann::json& before = quit["standing_props"];
    const nlohmann::json& after = again["standing_props"];
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i][3], before[i][3]) << "prop " << i << " template";
        EXPECT_NEAR(after[i][0].get<double>(), before[i][0].get<double>(), 0.05) << "prop " << i << " x";
        EXPECT_NEAR(after[i][2].get<double>(), before[i][2].get<double>(), 0.05) << "prop " << i << " z";
        // A prop caught half-way into the mouth by the quit comes back standing on the ground where it was.
        const double height = before[i][1].get<double>() < -0.05 ? 0.0 : before[i][1].get<double>();
        EXPECT_NEAR(after[i][1].get<double>(), height, 0.05) << "prop " << i << " height";
    }

    // And the autopilot finishes the restored level from the saved folder.
    ASSERT_EQ(RunProcess({kExe, "--headless", "--bot", "--levels", "1", "--seconds", "2000", "--data-dir",
                          dir, "--report", dir + "/finished.json"},
                         &output),
              0)
        << output;
    const nlohmann::json finished = nlohmann::json::parse(ReadFile(dir + "/finished.json"))["game"];
    EXPECT_EQ(finished["levels_finished"], 1);
    EXPECT_EQ(finished["level"], 2);  // on its bonus level
    ExpectInvariantsHold(finished);
}

#if SINKHOLE_SANITIZED
// Built only with the sanitizers: five levels with the leak checker on, any report of either sanitizer
// ends the run with an error.
TEST(BotRun, FiveLevelsUnderTheSanitizersReportNoErrorAndNoLeak) {
    const std::string dir = MakeTempDir("bot5");
    std::string output;
    const int code = RunProcess(
        {kExe, "--headless", "--bot", "--levels", "5", "--seconds", "5000", "--data-dir", dir + "/data",
         "--report", dir + "/r.json", "--log-level", "warn"},
        &output,
        {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=1", "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"},
        900);
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(output.find("ERROR: AddressSanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("ERROR: LeakSanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error:"), std::string::npos) << output;
    const nlohmann::json game = nlohmann::json::parse(ReadFile(dir + "/r.json"))["game"];
    EXPECT_EQ(game["levels_finished"], 5) << game.dump();
    ExpectInvariantsHold(game);
}
#endif

}  // namespace
}  // namespace sinkhole::test
