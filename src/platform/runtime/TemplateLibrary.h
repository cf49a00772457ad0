// TemplateLibrary.h: the world's templates by name, loaded from JSON text or files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Template.h"

namespace sinkhole {

class ComponentRegistry;

class TemplateLibrary {
public:
    static constexpr std::size_t kMaxFolderFiles = 1000;  // templates in one folder

    explicit TemplateLibrary(const ComponentRegistry& registry) : registry_(registry) {}

    // Parses, checks and stores a template under its name (replacing one of the same name).
    // Throws TemplateError.
    std::shared_ptr<const Template> Load(const Json& json, const std::string& file,
                                         const std::string& fallbackName = {});
    // Reads a file; the template is named by its root "name" or else the file's stem. The file must be a
    // regular file of at most kMaxDataFileBytes and, with `root`, lie inside it (through symbolic links).
    std::shared_ptr<const Template> LoadFile(const std::filesystem::path& path,
                                             const std::filesystem::path& root = {});
    // Every *.json file of a folder, in name order, each lying inside `root` (the folder itself when
    // empty). Returns how many were loaded.
    int LoadFolder(const std::filesystem::path& folder, const std::filesystem::path& root = {});
    void Add(std::shared_ptr<const Template> source);

    std::shared_ptr<const Template> Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Clear() { templates_.clear(); }

private:
    const ComponentRegistry& registry_;
    std::vector<std::shared_ptr<const Template>> templates_;
};

}  // namespace sinkhole
