// DataFolderFuzz.cpp: libFuzzer target for the loading of a whole data folder (configuration, props, maps,
// layouts, panel templates): one file of a copy of the game's data is replaced by the input, and the
// folder either loads and passes the level checks or is refused with a DataFileError; never a crash or
// a hang.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/config/ConfigManager.h"
#include "level/map/ContentCheck.h"
#include "level/map/MapBuilder.h"
#include "platform/core/DataFileError.h"
#include "platform/log/Log.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/effects/RegisterEffectComponents.h"
#include "screens/popups/RegisterPopupComponents.h"
#include "uikit/UiRegistry.h"

using namespace sinkhole;
namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path root;
    std::vector<fs::path> files;  // every JSON file, relative to the root, in name order
    fs::path changed;  // the file the last input replaced
    std::string original;  // its text before
};

Folder& TheFolder() {
    static Folder folder = [] {
        Folder f;
        char pattern[] = "/tmp/sinkhole-fuzz-data-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        f.root = fs::path(pattern) / "data";
        fs::copy(fs::path(SINKHOLE_SOURCE_DIR) / "data", f.root, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(f.root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                f.files.push_back(fs::relative(entry.path(), f.root));
        }
        std::sort(f.files.begin(), f.files.end());
        return f;
    }();
    return folder;
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// What the game loads before its first level, in the same order.
void LoadAll(const fs::path& root) {
    const ConfigManager config = ConfigManager::Load(root);
    World world;
    RegisterMapComponents(world.Registry());
    RegisterUiComponents(world.Registry());
    RegisterScreenComponents(world.Registry());
    RegisterPopupComponents(world.Registry());
    RegisterEffectComponents(world.Registry());
    world.Templates().LoadFolder(root / "ui", root);
    world.Templates().LoadFolder(root / "ui" / "EffectOverlay", root);
    MapBuilder builder(world);
    builder.LoadContent(config.Obstacle, root);
    CheckLevelContent(world.Templates(), config);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::SetLevel(log::Level::Off);
    TheFolder();
    return 0;
}

// The first byte picks the file (by its place in name order), the rest is its new text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Folder& folder = TheFolder();
    if (!folder.changed.empty()) Write(folder.root / folder.changed, folder.original);
    folder.changed = folder.files[data[0] % folder.files.size()];
    folder.original = ReadWhole(folder.root / folder.changed);
    Write(folder.root / folder.changed, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        LoadAll(folder.root);
    } catch (const DataFileError&) {
        // Refused with the file and the place named: what the game does with it.
    }
    return 0;
}
