// MapGeneratorTest.cpp: the map content generator's command line: its help, refused options, and a scale map
// of a thousand props that all stand inside the walls, clear of the pads, the exit and each other.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "base/config/PropDescription.h"
#include "level/map/MapFixture.h"
#include "level/map/MapLayoutRules.h"

namespace sinkhole {
namespace {

namespace fs = std::filesystem;

// Runs the map content generator as a separate process and judges it by its exit code and the
// files it writes. Generate passes an argument string through the shell and hands back the code.
// The scale map check works on a temporary copy of the data folder, reads the resulting layout and
// map as JSON and applies the layout rules to each prop. The copy must exist before the run, since
// the generator is pointed at it.
int Generate(const std::string& args) {
    const std::string command = std::string(SINKHOLE_MAP_CONTENT) + " " + args + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A process that did not exit normally, such as one ended by a signal, gives -1, which matches
    // none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MapGenerator, AnswersHelpAndRefusesWhatItDoesNotKnow) {
    struct Case {
        const char* args;
        int code;
    };
    // Help answers with 0. A missing command, an unknown option, an option without its value, a
    // value that is no number and a length of zero each answer with 2.
    const Case cases[] = {
        {"--help", 0},
        {"-h", 0},
        {"", 2},
        {"--frobnicate /tmp", 2},
        {"--scale /tmp --props", 2},
        {"--scale /tmp --props many", 2},
        {"--scale /tmp --length 0", 2},
        {"a b", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Generate(c.args), c.code) << c.args;
}

TEST(MapGenerator, AScaleMapHoldsEveryPropApartInsideItsWalls) {
    // The process id keeps test programs running at the same time out of each other's folders. A
    // leftover from an earlier run with the same id is removed first.
    const fs::path data = fs::temp_directory_path() / ("sinkhole-generator-test-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::copy(testing::DataDir(), data, fs::copy_options::recursive);
    // These two repeat the figures in the command line below and must change together with it.
    constexpr int kProps = 1000;
    constexpr float kLength = 250.0f;
    ASSERT_EQ(Generate("--scale " + data.string() + " --length 250 --props 1000 --layout layout_02"), 0);
    std::ifstream file(data / "layouts" / "layout_02.json");
    const nlohmann::json layout = nlohmann::json::parse(file);
    const auto& props = layout["children"];
    ASSERT_EQ(props.size(), static_cast<std::size_t>(kProps));
    struct Placed {
        float x, z, r;
    };
    std::vector<Placed> placed;
    std::set<std::string> kinds;
    for (const auto& prop : props) {
        const std::string kind = prop["template"].get<std::string>();
        kinds.insert(kind);
        const float r = map::FootprintRadius(PropDescription::Load(data / "props", kind));
        const float x = prop["position"][0].get<float>();
        const float z = prop["position"][2].get<float>();
        EXPECT_TRUE(map::InsideWalls(x, z, r, kLength)) << kind << " at " << x << ", " << z;
        EXPECT_TRUE(map::ClearOfPads(x, z, r) && map::ClearOfExit(x, z, r, kLength)) << kind;
        placed.push_back({x, z, r});
    }
    // The props must be drawn from twelve different templates, so a map filled with one kind
    // fails.
    EXPECT_EQ(kinds.size(), 12u);
    int touching = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t k = i + 1; k < placed.size(); ++k) {
            // Positions are written to a hundredth: a hundredth of slack on the gap.
            const float gap =
                std::hypot(placed[i].x - placed[k].x, placed[i].z - placed[k].z) - placed[i].r - placed[k].r;
            // Rounding to a hundredth shifts a coordinate by up to 0.005, so a pair can close in
            // by 0.01 on each axis, about 0.014 diagonally. The 0.02 covers that.
            if (gap < map::kPropGap - 0.02f) ++touching;
        }
    }
    EXPECT_EQ(touching, 0);
    // The map written with it is as long as asked: its end point stands there.
    std::ifstream mapFile(data / "maps" / "map_01.json");
    const nlohmann::json map = nlohmann::json::parse(mapFile);
    // Without this flag, a map lacking an end point would skip the length check and pass.
    bool endFound = false;
    for (const auto& child : map["children"]) {
        if (child["name"] == "EndPoint") {
            endFound = true;
            EXPECT_FLOAT_EQ(child["position"][2].get<float>(), kLength);
        }
    }
    EXPECT_TRUE(endFound);
    fs::remove_all(data);
}

}  // namespace
}  // namespace sinkhole
