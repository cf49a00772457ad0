// LayeringTest.cpp: every include under src/ points down the folders' order, and only the engine layer
// sees the third-party libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom first. A file may include from its own layer or any layer above it in this table; the longest
// folder that matches a path decides its layer. Folders that share a rank may include each other.
struct Layer {
    const char* folder;
    int rank;
};
constexpr Layer kLayers[] = {
    {"platform", 0},
    {"base/data", 10},
    {"base/util", 10},
    {"base/config", 11},
    {"services", 20},
    {"feedback", 30},
    {"uikit", 40},
    {"game", 50},
    {"gameplay", 60},
    {"level", 70},
    {"screens/effects", 80},
    {"screens/popups", 81},
    {"screens", 82},
    {"play", 90},
    {"bot", 100},
    {"app", 110},
};

// Headers of the libraries the engine layer wraps; game code reaches them only through it.
const char* const kEngineOnlyHeaders[] = {
    "SDL",     "epoxy/",      "GL/",     "GLES",  "btBullet",       "Bullet",
    "bullet/", "LinearMath/", "sqlite3", "imgui", "backends/imgui", "emscripten"};

std::optional<Layer> LayerOf(const std::string& path) {
    std::optional<Layer> best;
    std::size_t bestLength = 0;
    for (const Layer& layer : kLayers) {
        const std::string folder = layer.folder;
        const bool matches = path.compare(0, folder.size(), folder) == 0 &&
                             (path.size() == folder.size() || path[folder.size()] == '/');
        if (matches && folder.size() > bestLength) {
            best = layer;
            bestLength = folder.size();
        }
    }
    return best;
}

struct Include {
    std::string file;  // relative to src/
    int line;
    std::string target;
    bool angled;
};

std::vector<Include> IncludesUnder(const fs::path& src) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c")) continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (std::regex_search(text, match, kInclude)) {
                found.push_back({fs::relative(entry.path(), src).generic_string(), number, match[2].str(),
                                 match[1].str() == "<"});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

fs::path SourceRoot() {
    return fs::path(SINKHOLE_SOURCE_DIR) / "src";
}

TEST(Layering, EveryFolderUnderSrcHasALayer) {
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        if (!entry.is_directory()) continue;
        const std::string folder = fs::relative(entry.path(), SourceRoot()).generic_string();
        if (folder == "base") continue;  // only holds its three pieces
        EXPECT_TRUE(LayerOf(folder).has_value()) << "src/" << folder << " is in no layer: add it to kLayers";
    }
}

TEST(Layering, EveryIncludePointsDown) {
    const auto includes = IncludesUnder(SourceRoot());
    ASSERT_GT(includes.size(), 1000u) << "no sources found under " << SourceRoot();
    int checked = 0;
    for (const Include& include : includes) {
        if (include.angled) continue;
        const auto from = LayerOf(include.file);
        const auto to = LayerOf(include.target);
        if (!from || !to) continue;  // folders without a layer fail the test above
        ++checked;
        EXPECT_LE(to->rank, from->rank)
            << "src/" << include.file << ":" << include.line << " includes \"" << include.target
            << "\": " << from->folder << " may not include " << to->folder << ", which sits above it";
    }
    EXPECT_GT(checked, 1000);
}

TEST(Layering, OnlyTheEngineLayerIncludesTheWrappedLibraries) {
    for (const Include& include : IncludesUnder(SourceRoot())) {
        const auto from = LayerOf(include.file);
        if (!from || from->rank == 0) continue;
        for (const char* prefix : kEngineOnlyHeaders) {
            EXPECT_NE(include.target.rfind(prefix, 0), 0u)
                << "src/" << include.file << ":" << include.line << " includes <" << include.target
                << ">: only src/platform may see that library";
        }
    }
}

}  // namespace
