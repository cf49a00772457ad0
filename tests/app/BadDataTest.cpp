// BadDataTest.cpp: damaged game data and damaged saves, each given to the executable with a time limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ProcessRunner.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sinkhole::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The tests damage real files and then run the game executable on them as a child process, judging
// it by exit code, output and report. Broken game data must stop the game at load, while a broken
// save must be survived and its level finished. For game data, each case edits its own copy of the
// data folder; for saves, the autopilot first plays a level to produce a real save, whose records
// are then edited in the preference store. The last test leaves the save intact and makes its
// folder read-only. The runs of the game have a time limit, so a hang counts as a failure.
const std::string kExe = SINKHOLE_EXE;
constexpr double kSecondsPerRun = 30.0;  // far above a healthy run; a hang fails instead of blocking

// Each copy sits in a "data" folder inside its own temporary folder, so a case can break it freely
// and can also put files next to it that lie outside the data folder.
fs::path CopyOfData(const std::string& tag) {
    const fs::path assets = fs::path(MakeTempDir(tag)) / "data";
    fs::copy(fs::path(SINKHOLE_SOURCE_DIR) / "data", assets, fs::copy_options::recursive);
    return assets;
}

Json ReadJson(const fs::path& file) {
    return Json::parse(ReadFile(file.string()));
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// game or the next edit reads it.
void WriteJson(const fs::path& file, const Json& json) {
    std::ofstream(file) << json.dump();
}

// Rewrites the whole file from the parsed document, so the result is still well-formed JSON: these
// cases test the game's checks on values, not its parser.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json json = ReadJson(file);
    edit(json);
    WriteJson(file, json);
}

// Sets every key, so the bad value does not depend on which part of the curve the game looks at.
// The curve must exist under the name given: indexing a missing key adds a null, and looping over
// a null changes nothing.
void SetCurveValues(Json& curve, double value) {
    for (Json& key : curve) key["value"] = value;
}

// Each broken data folder stops the game at load with one line naming the file, and exit 2.
TEST(BadData, BrokenGameDataStopsWithOneLineNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        const char* file;  // the file the line names
    };
    // Turns an edit of the parsed document into one that takes the data folder. The edit is
    // captured by value because the returned function outlives this call.
    const auto game = [](std::function<void(Json&)> edit) {
        return [edit](const fs::path& a) { EditJson(a / "config/game.json", edit); };
    };
    // Does the same for the first entry of the level list. The inner capture can be a reference,
    // since EditJson calls it before returning.
    const auto firstLevel = [](std::function<void(Json&)> edit) {
        return [edit](const fs::path& a) {
            EditJson(a / "config/game_levels.json", [&edit](Json& j) { edit(j["levels"][0]); });
        };
    };
    // The file named in the line is not always the one that was broken: a missing map_01.json or
    // layout_03.json is reported against map.json, and a missing endgame_group.json against
    // game.json. A new case needs the name the game prints, not the name of the file it touched.
    const Case cases[] = {
        {"a missing map", [](const fs::path& a) { fs::remove(a / "maps/map_01.json"); }, "map.json"},
        {"a missing layout", [](const fs::path& a) { fs::remove(a / "layouts/layout_03.json"); }, "map.json"},
        {"a layout with no props",
         [](const fs::path& a) {
             EditJson(a / "layouts/layout_01.json", [](Json& j) { j["children"] = Json::array(); });
         },
         "layout_01.json"},
        {"a prop outside the walls",
         [](const fs::path& a) {
             EditJson(a / "layouts/layout_02.json", [](Json& j) {
                 j["children"][0]["position"] = {40, 0, 10};
             });
         },
         "layout_02.json"},
        {"a prop at 1e30",
         [](const fs::path& a) {
             // 1e30 is a valid, finite JSON number, so the file parses and the position itself has
             // to be refused.
             EditJson(a / "layouts/layout_02.json", [](Json& j) {
                 j["children"][1]["position"] = {1e30, 0, 10};
             });
         },
         "layout_02.json"},
        {"a ground of size 0",
         [](const fs::path& a) {
             EditJson(a / "maps/map_03.json", [](Json& j) {
                 j["children"][0]["components"][0]["shape"]["size"] = {0, 1, 64};
             });
         },
         "map_03.json"},
        {"no end-of-level group", [](const fs::path& a) { fs::remove(a / "maps/endgame_group.json"); },
         "game.json"},
        {"no main screen", [](const fs::path& a) { fs::remove(a / "ui/MainScreen.json"); },
         "MainScreen.json"},
        {"no victory screen", [](const fs::path& a) { fs::remove(a / "ui/VictoryScreen.json"); },
         "VictoryScreen.json"},
        {"speed curve 0", game([](Json& j) { SetCurveValues(j["playerSpeedCurve"], 0); }), "game.json"},
        {"speed curve -5", game([](Json& j) { SetCurveValues(j["playerSpeedCurve"], -5); }), "game.json"},
        {"scale curve 1e30", game([](Json& j) { SetCurveValues(j["playerScaleCurve"], 1e30); }), "game.json"},
        {"capacity curve 0", game([](Json& j) { SetCurveValues(j["playerCapacityCurve"], 0); }), "game.json"},
        {"capacity curve -1", game([](Json& j) { SetCurveValues(j["playerCapacityCurve"], -1); }),
         "game.json"},
        {"a scale factor of 0", game([](Json& j) { j["tierTwoObstacleScaleFactor"] = 0; }), "game.json"},
        {"a deleted economy key", game([](Json& j) { j.erase("tierOneObstacleCapactity"); }), "game.json"},
        {"a prop price of 0", game([](Json& j) { SetCurveValues(j["obstacleSellingPriceCurve"], 0); }),
         "game.json"},
        {"a prop price of 1e308",
         game([](Json& j) { SetCurveValues(j["obstacleSellingPriceCurve"], 1e308); }), "game.json"},
        {"an upgrade price of 0", firstLevel([](Json& r) { SetCurveValues(r["upgradePriceCurve"], 0); }),
         "game_levels.json"},
        {"an upgrade price of -1", firstLevel([](Json& r) { SetCurveValues(r["upgradePriceCurve"], -1); }),
         "game_levels.json"},
        {"a tier count of 1e6", firstLevel([](Json& r) { r["tierOneObstacleCount"] = 1000000; }),
         "game_levels.json"},
        {"a mass of 1e30",
         [](const fs::path& a) { EditJson(a / "props/bus.json", [](Json& j) { j["mass"] = 1e30; }); },
         "bus.json"},
        {"an unknown hole", [](const fs::path& a) { EditJson(a / "config/player.json", [](Json& j) {
                                       j["playerTemplate"] = "ghost";
                                   }); },
         "player.json"},
        {"store settings that are a fifo",
         [](const fs::path& a) {
             // The real file has to go first, because mkfifo fails on a path that exists. Opening
             // a fifo to read normally blocks until a writer comes, and none does here, so a game
             // that simply opened it would run into the time limit.
             fs::remove(a / "config/store.json");
             ASSERT_EQ(::mkfifo((a / "config/store.json").c_str(), 0600), 0);
         },
         "store.json"},
        {"a prop name that is a path",
         [](const fs::path& a) {
             EditJson(a / "config/obstacle.json",
                      [](Json& j) { j["obstacleTemplates"][0] = "../../../elsewhere/x"; });
         },
         "obstacle.json"},
        {"a link out of the data folder",
         [](const fs::path& a) {
             // The target is an unchanged copy of the real prop file, so its content gives no
             // reason to refuse it; only its place outside the data folder does.
             const fs::path outside = a.parent_path() / "bus.json";
             fs::copy_file(a / "props/bus.json", outside);
             fs::remove(a / "props/bus.json");
             fs::create_symlink(outside, a / "props/bus.json");
         },
         "bus.json"},
        {"a device",
         [](const fs::path& a) {
             // Reading this device never reaches an end, so a loader that reads to the end of the
             // file would not return.
             fs::remove(a / "config/iap.json");
             fs::create_symlink("/dev/urandom", a / "config/iap.json");
         },
         "iap.json"},
        {"a fifo", [](const fs::path& a) { ASSERT_EQ(::mkfifo((a / "maps/zz.json").c_str(), 0600), 0); },
         "zz.json"},
        {"a file over the size limit",
         [](const fs::path& a) {
             EditJson(a / "layouts/layout_01.json", [](Json& j) {
                 Json many = Json::array();
                 // Repeats one prop that the layout already holds, so the file grows large without
                 // any single entry being malformed.
                 for (int i = 0; i < 100000; ++i) many.push_back(j["children"][0]);
                 j["children"] = many;
             });
         },
         "layout_01.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the damage of one from showing up in the next.
        const fs::path assets = CopyOfData("data");
        c.breakIt(assets);
        std::string output;
        const std::string saves = MakeTempDir("saves");
        // Logging is off so that the output holds just the line about the failure. Exit code 2
        // tells a refusal of the data from a normal end, which gives 0.
        EXPECT_EQ(RunProcess({kExe, "--headless", "--bot", "--levels", "1", "--log-level", "off", "--assets",
                              assets.string(), "--data-dir", saves},
                             &output, {}, kSecondsPerRun),
                  2);
        // One newline means one complete line; a second message, or a line without its ending,
        // fails here.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find(c.file), std::string::npos) << output;
    }
}

// A data folder holding a level in progress: the autopilot plays level 1 for 40 s and the quit path saves.
std::string SavedLevelInProgress() {
    // The fixed seed gives the cases the same starting save. The function returns a value, so it
    // cannot use ASSERT: a failed run is recorded and the folder is returned all the same.
    const std::string saves = MakeTempDir("saves");
    EXPECT_EQ(RunProcess({kExe, "--headless", "--bot", "--seconds", "40", "--seed", "1", "--data-dir", saves},
                         nullptr, {}, kSecondsPerRun),
              0);
    return saves;
}

// Works on the store directly, so the game must have exited first. The store is local and is
// released on return, before the next run opens the file. A failed ASSERT leaves only this
// function; the caller goes on.
void EditRecord(const std::string& saves, const std::string& key, const std::function<void(Json&)>& edit) {
    auto store = SqlitePreferenceStore::Open(fs::path(saves) / SqlitePreferenceStore::kFileName);
    ASSERT_NE(store, nullptr);
    const auto text = store->Get(key);
    ASSERT_TRUE(text.has_value());
    Json record = Json::parse(*text);
    edit(record);
    ASSERT_TRUE(store->Set(key, record.dump()));
}

// Each damaged saved value is replaced by its default (or the level starts again from its layout) with a
// line naming the record and field, and the autopilot still finishes the level within the time limit.
TEST(BadData, DamagedSavedValuesKeepTheirDefaultAndTheLevelStillEnds) {
    struct Case {
        const char* what;
        const char* key;
        std::function<void(Json&)> edit;
        const char* logged;  // null: nothing to say, the game copes
    };
    // Applies the edit to the first saved prop, which is why the expected lines name
    // obstaclesData[0]. The saved level must still have a prop standing.
    const auto firstProp = [](std::function<void(Json&)> edit) {
        return [edit](Json& r) { edit(r["obstaclesData"][0]); };
    };
    // Several values come in pairs that reach different checks. Item index 999999 is out of range
    // as a field, while 99 passes that and is reported as a template index; y = -1e30 is out of
    // range, while -3 is reported as below the ground; money of 1e308 is refused, while 1e20 is
    // accepted without a word.
    const Case cases[] = {
        {"level 2147483647", "TemporalData", [](Json& r) { r["levelToLoad"] = 2147483647; },
         "TemporalData.levelToLoad: out of range"},
        {"level 1e9", "TemporalData", [](Json& r) { r["levelToLoad"] = 1e9; },
         "TemporalData.levelToLoad: out of range"},
        {"progress -50", "TemporalData", [](Json& r) { r["LevelProgressPercentage"] = -50; },
         "TemporalData.LevelProgressPercentage: out of range"},
        {"progress 1e30", "TemporalData", [](Json& r) { r["LevelProgressPercentage"] = 1e30; },
         "TemporalData.LevelProgressPercentage: out of range"},
        {"money -100", "TemporalData", [](Json& r) { r["TotalMoney"] = -100; },
         "TemporalData.TotalMoney: out of range"},
        {"money 1e308", "TemporalData", [](Json& r) { r["TotalMoney"] = 1e308; },
         "TemporalData.TotalMoney: out of range"},
        {"money 1e20", "TemporalData", [](Json& r) { r["TotalMoney"] = 1e20; }, nullptr},
        {"profile money -100", "GameData", [](Json& r) { r["User"]["Money"] = -100; },
         "GameData.User.Money: out of range"},
        {"no props", "TemporalData", [](Json& r) { r["obstaclesData"] = nullptr; }, "no props to restore"},
        {"empty props", "TemporalData", [](Json& r) { r["obstaclesData"] = Json::array(); },
         "no props to restore"},
        {"item index 999999", "TemporalData", firstProp([](Json& p) { p["itemIndex"] = 999999; }),
         "TemporalData.obstaclesData[0].itemIndex: out of range"},
        {"item index 99", "TemporalData", firstProp([](Json& p) { p["itemIndex"] = 99; }),
         "template index 99"},
        {"100000 copies of a prop", "TemporalData",
         [](Json& r) {
             // Copied by value because the next line replaces the array it comes from.
             const Json prop = r["obstaclesData"][0];
             r["obstaclesData"] = Json::array();
             // The expected line quotes this count, so the two have to change together.
             for (int i = 0; i < 100000; ++i) r["obstaclesData"].push_back(prop);
         },
         "TemporalData.obstaclesData: holds 100000 props"},
        {"a prop at y -3", "TemporalData", firstProp([](Json& p) { p["position"]["y"] = -3; }),
         "below the ground"},
        {"a prop at y -1e30", "TemporalData", firstProp([](Json& p) { p["position"]["y"] = -1e30; }),
         "TemporalData.obstaclesData[0].position.y: out of range"},
        {"a prop of scale 0", "TemporalData", firstProp([](Json& p) { p["scale"]["x"] = 0; }),
         "TemporalData.obstaclesData[0].scale.x: out of range"},
        {"a prop of scale -1e6", "TemporalData", firstProp([](Json& p) { p["scale"]["y"] = -1e6; }),
         "TemporalData.obstaclesData[0].scale.y: out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Plays a new save for each case, since the run below goes on to change the folder.
        const std::string saves = SavedLevelInProgress();
        EditRecord(saves, c.key, c.edit);
        const std::string report = saves + "/r.json";
        std::string output;
        // The level "warn" lets the lines about replaced values into the output, which the check
        // on c.logged searches.
        ASSERT_EQ(RunProcess({kExe, "--headless", "--bot", "--levels", "1", "--seed", "1", "--log-level",
                              "warn", "--data-dir", saves, "--report", report},
                             &output, {}, kSecondsPerRun),
                  0)
            << output;
        // Checked for every case, including the one that expects no log line: surviving the load
        // is not enough, the level has to be played to its end.
        EXPECT_EQ(Json::parse(ReadFile(report))["game"]["levels_finished"], 1);
        if (c.logged != nullptr) {
            EXPECT_NE(output.find(c.logged), std::string::npos) << output;
        }
    }
}


// A data folder that cannot be written, made so for real: root ignores file modes, so the folder is bound
// read-only over itself in a mount namespace of the run's own. The saved level and money are played, the
// log says progress cannot be saved, and the store file is left as it was.
TEST(BadData, AReadOnlyDataFolderPlaysTheSavedGameAndSaysProgressCannotBeSaved) {
    // Tries the namespace on a harmless command first, so a machine that does not allow it skips
    // the test instead of failing it.
    if (RunProcess({"/usr/bin/unshare", "--mount", "/bin/true"}, nullptr, {}, 10.0) != 0)
        GTEST_SKIP() << "no mount namespace here (it needs root)";
    // The save has to be made before the folder becomes read-only, because this run writes it.
    const std::string saves = SavedLevelInProgress();
    const fs::path storeFile = fs::path(saves) / SqlitePreferenceStore::kFileName;
    Json user;
    Json level;  // the level in progress, with the money as it stood
    {
        // Opened in a block of its own so that the store is released before the file's bytes are
        // read below and before the game starts.
        auto store = SqlitePreferenceStore::Open(storeFile);
        ASSERT_NE(store, nullptr);
        user = Json::parse(store->Get("GameData").value_or("{}"))["User"];
        level = Json::parse(store->Get("TemporalData").value_or("{}"));
    }
    // The bytes are compared, not the records, so a write that left the values equal but changed
    // the file would show too.
    const std::string before = ReadFile(storeFile.string());
    // The report goes to another folder, as the run cannot write to the saves.
    const std::string report = MakeTempDir("report") + "/r.json";
    // $1 is the game, $2 the saves and $3 the report; the "sh" in the argument list fills $0. The
    // folder is first bound over itself because the read-only remount needs an existing mount
    // point. With exec the game replaces the shell, so its exit code is the one checked. There is
    // no autopilot, so the money should stay as saved.
    const std::string script =
        "/usr/bin/mount --bind \"$2\" \"$2\" && /usr/bin/mount -o remount,bind,ro \"$2\" && "
        "exec \"$1\" --headless --frames 100 --log-level warn --data-dir \"$2\" --report \"$3\"";
    std::string output;
    ASSERT_EQ(RunProcess({"/usr/bin/unshare", "--mount", "/bin/sh", "-c", script, "sh", kExe, saves, report},
                         &output, {}, kSecondsPerRun),
              0)
        << output;
    const Json game = Json::parse(ReadFile(report))["game"];
    EXPECT_EQ(game["level"], user["Level"]);
    // Without this, a save that held no money would match a game that had lost it, and the next
    // comparison would prove nothing.
    EXPECT_GT(level["TotalMoney"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(game["money"].get<double>(), level["TotalMoney"].get<double>());
    EXPECT_GT(game["props"].get<int>(), 0) << "the level in progress was not restored";
    EXPECT_NE(output.find("progress cannot be saved"), std::string::npos) << output;
    // The mount belonged to the run's own namespace, so the test reads the folder here as it did
    // before, and any write that got through would be seen.
    EXPECT_EQ(ReadFile(storeFile.string()), before);
}

}  // namespace
}  // namespace sinkhole::test
