// TemplateLibrary.cpp: storing templates by name and reading them from files.
#include "platform/runtime/TemplateLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/DataFile.h"
#include "platform/runtime/ComponentRegistry.h"

namespace sinkhole {

// Parse throws on a bad template before Add is reached, so the library keeps what it had. Passing
// this lets the new template nest those already stored.
std::shared_ptr<const Template> TemplateLibrary::Load(const Json& json, const std::string& file,
                                                      const std::string& fallbackName) {
    auto result = Template::Parse(registry_, json, file, fallbackName, this);
    Add(result);
    return result;
}

std::shared_ptr<const Template> TemplateLibrary::LoadFile(const std::filesystem::path& path,
                                                          const std::filesystem::path& root) {
    const std::string file = path.generic_string();
    std::string error;
    const std::optional<std::string> text = ReadDataFile(path, root, error);
    if (!text) throw TemplateError(file, "", error);
    Json json;
    try {
        json = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        // Turned into a TemplateError so that a syntax error carries the file name like the other
        // failures.
        throw TemplateError(file, "", std::string("not valid JSON: ") + error.what());
    }
    // The file's stem is the fallback name: a root without a name in "Coin.json" becomes "Coin".
    return Load(json, file, path.stem().string());
}

int TemplateLibrary::LoadFolder(const std::filesystem::path& folder, const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Anything named *.json is read, so that a device or a link out of the folder is refused loudly.
        if (entry.path().extension() == ".json" && !entry.is_directory(ec)) files.push_back(entry.path());
        // Checked while listing, so a huge folder stops early and before any of its files is
        // loaded.
        if (files.size() > kMaxFolderFiles)
            throw TemplateError(folder.generic_string(), "",
                                "holds more than " + std::to_string(kMaxFolderFiles) + " templates");
    }
    // A folder that cannot be opened yields an empty loop; without this check it would pass for an
    // empty folder and return 0.
    if (ec) throw TemplateError(folder.generic_string(), "", "cannot be listed: " + ec.message());
    // Directory order is unspecified, while load order matters: a nested template must be loaded
    // before its user, and a later template replaces an earlier one of the same name. Sorting by
    // path makes it repeatable, with "Base.json" before "Car.json". If a file throws, those before
    // it stay loaded.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) LoadFile(file, root.empty() ? folder : root);
    return static_cast<int>(files.size());
}

// Keeps names unique by replacing in place, so a reloaded template keeps its position in Names.
// Whoever still holds the old shared pointer goes on using the old template.
void TemplateLibrary::Add(std::shared_ptr<const Template> source) {
    for (auto& existing : templates_) {
        if (existing->Name() == source->Name()) {
            existing = std::move(source);
            return;
        }
    }
    templates_.push_back(std::move(source));
}

std::shared_ptr<const Template> TemplateLibrary::Find(std::string_view name) const {
    for (const auto& source : templates_) {
        if (source->Name() == name) return source;
    }
    return nullptr;
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> out;
    for (const auto& source : templates_) out.push_back(source->Name());
    return out;
}

}  // namespace sinkhole
