// ObstacleConfig.cpp: prop template lookups and reading the prop list file.
#include "base/config/ObstacleConfig.h"

#include <filesystem>

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"
#include "platform/core/DataFile.h"

namespace sinkhole {

namespace {
// Holds the two prop template lists, fills them from the parsed prop list file, and turns an index
// into a name or a name into an index. ReadFields replaces both lists and records the file name
// that later errors carry. Validate is a separate pass that checks the lists as they stand when it
// is called. Both getters go through the At helper, which throws ConfigError for a negative index
// or one past the end.
const std::string& At(const std::vector<std::string>& list, int index, const std::string& file,
                      const char* field) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        throw ConfigError(file, std::string("/") + field,
                          "no template at index " + std::to_string(index) + " (the list holds " +
                              std::to_string(list.size()) + ")");
    }
    // The reference points into the config's own list, so it lasts only until that list changes,
    // for instance through ReadFields.
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

const std::string& ObstacleConfig::GetObstacleByIndex(int index) const {
    return At(obstacleTemplates, index, sourceFile, "obstacleTemplates");
}

const std::string& ObstacleConfig::GetHalloweenObstacleByIndex(int index) const {
    return At(halloweenObstacleTemplates, index, sourceFile, "halloweenObstacleTemplates");
}

int ObstacleConfig::IndexOfObstacle(const std::string& name) const {
    // Searches the normal list only; a name listed twice gives its first index.
    for (std::size_t i = 0; i < obstacleTemplates.size(); ++i) {
        if (obstacleTemplates[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void ObstacleConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    obstacleTemplates = f.StringList("obstacleTemplates");
    halloweenObstacleTemplates = f.StringList("halloweenObstacleTemplates");
}

void ObstacleConfig::Validate(const std::string& templateFolder) const {
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"obstacleTemplates", &obstacleTemplates},
        {"halloweenObstacleTemplates", &halloweenObstacleTemplates},
    };
    for (const auto& [field, list] : lists) {
        if (list->empty()) throw ConfigError(sourceFile, std::string("/") + field, "the list is empty");
        if (list->size() > kMaxTemplates)
            throw ConfigError(sourceFile, std::string("/") + field,
                              "more than " + std::to_string(kMaxTemplates) + " prop templates");
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The pointer names the exact entry: the second normal template is reported as
            // "/obstacleTemplates/1".
            const std::string pointer = std::string("/") + field + "/" + std::to_string(i);
            const std::string& name = (*list)[i];
            if (name.empty()) throw ConfigError(sourceFile, pointer, "the template name is empty");
            // This check comes before the name is joined to the folder below, so the lookup stays
            // inside that folder.
            if (!IsPlainName(name))
                throw ConfigError(sourceFile, pointer, "a template is named by a plain name, not a path");
            // An empty folder skips the check on disk and leaves only the checks on the names.
            if (!templateFolder.empty() &&
                !std::filesystem::is_regular_file(std::filesystem::path(templateFolder) / (name + ".json"))) {
                throw ConfigError(sourceFile, pointer,
                                  "no template file " + name + ".json in " + templateFolder);
            }
        }
    }
}

}  // namespace sinkhole
