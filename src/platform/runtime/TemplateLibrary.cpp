// TemplateLibrary.cpp: storing templates by name and reading them from files.
#include "platform/runtime/TemplateLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/runtime/ComponentRegistry.h"

namespace sinkhole {

std::shared_ptr<const Template> TemplateLibrary::Load(const Json& json, const std::string& file,
                                                      const std::string& fallbackName) {
    auto result = Template::Parse(registry_, json, file, fallbackName, this);
    Add(result);
    return result;
}

std::shared_ptr<const Template> TemplateLibrary::LoadFile(const std::filesystem::path& path) {
    const std::string file = path.generic_string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TemplateError(file, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const Json::parse_error& error) {
        throw TemplateError(file, "", std::string("not valid JSON: ") + error.what());
    }
    return Load(json, file, path.stem().string());
}

int TemplateLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) LoadFile(file);
    return static_cast<int>(files.size());
}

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
