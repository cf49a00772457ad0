// JsonFields.h: typed, checked reads of one JSON object of a configuration file, naming the place on failure.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "base/config/ConfigError.h"
#include "platform/tween/Curve.h"

namespace sinkhole {

// Reads fields of a JSON object. A field that is missing takes the given default; a field that is
// present but of the wrong kind, not finite, or out of the float range throws ConfigError naming the
// file and the JSON pointer of the field. Unknown fields are ignored (files may carry notes).
class JsonFields {
public:
    JsonFields(std::string file, const nlohmann::json& node, std::string pointer = "");

    const std::string& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }
    const nlohmann::json& Node() const { return node_; }
    bool Has(std::string_view key) const { return node_.contains(key); }
    std::string PointerTo(std::string_view key) const;

    double Double(std::string_view key, double fallback) const;
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    // "#rrggbb" or "#rrggbbaa".
    glm::vec4 Color(std::string_view key, const glm::vec4& fallback) const;
    // A keyframed curve; missing gives an empty curve.
    tween::Curve Curve(std::string_view key) const;
    std::vector<std::string> StringList(std::string_view key) const;

    // A nested object (must be present and an object).
    JsonFields Object(std::string_view key) const;
    // The elements of a list (missing gives none); each must be an object.
    std::vector<JsonFields> ObjectList(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;
    [[noreturn]] void FailHere(const std::string& problem) const;

    // Reads and parses a whole file; a missing file or a syntax error throws ConfigError.
    // Reads a data file (a regular file of at most kMaxDataFileBytes; with `root`, one that lies inside
    // it) as JSON. Throws ConfigError.
    static nlohmann::json ReadFile(const std::filesystem::path& path, const std::string& displayName,
                                   const std::filesystem::path& root = {});

private:
    const nlohmann::json* Find(std::string_view key) const;
    std::string file_;
    const nlohmann::json& node_;
    std::string pointer_;
};

std::string FormatHexColor(const glm::vec4& color);

}  // namespace sinkhole
