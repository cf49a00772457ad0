// SettingsFile.cpp: the bounded read and the parse of a settings file, with the error naming it.
#include "platform/sdk/SettingsFile.h"

#include <string>

#include "platform/core/DataFile.h"
#include "platform/core/DataFileError.h"

namespace sinkhole {

std::optional<nlohmann::json> ReadSettingsFile(const std::filesystem::path& path) {
    std::string error;
    const std::optional<std::string> text = ReadOptionalDataFile(path, error);
    if (!text) {
        if (error.empty()) return std::nullopt;
        throw DataFileError(path.string(), "", error);
    }
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) throw DataFileError(path.string(), "", "is not valid JSON");
    return j;
}

}  // namespace sinkhole
