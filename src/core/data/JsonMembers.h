// JsonMembers.h: reads typed members out of a parsed JSON object, keeping the default of any bad member.
#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DateTime.h"

namespace sinkhole {

// Parses stored text into an object. Nothing when it does not parse, is not an object, or nests deeper
// than `maxDepth` (checked before parsing, so hostile text costs no deep recursion).
std::optional<nlohmann::json> ParseObject(std::string_view text, int maxDepth);

// Reads the members of one JSON object into fields. An absent member leaves its field alone; a member of
// the wrong type or out of range leaves it too and logs one warning naming `path` and the member.
class JsonMembers {
  public:
    JsonMembers(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}

    void Int(const char* name, int& field, int min = INT_MIN, int max = INT_MAX);
    void Float(const char* name, float& field);
    void Double(const char* name, double& field);
    void Bool(const char* name, bool& field);
    void String(const char* name, std::string& field);
    void Time(const char* name, DateTime& field);
    // The whole array replaces the field, or (one bad element) none of it does.
    void IntArray(const char* name, std::vector<int>& field);
    // The member if it is an object; null when absent or (logged) of another type.
    const nlohmann::json* Object(const char* name);
    // The member if it is an array; null when absent, JSON null (sets `wasNull`) or (logged) another type.
    const nlohmann::json* Array(const char* name, bool& wasNull);

    // Logs "<path>.<member>: <why>; <outcome>".
    void Bad(std::string_view member, std::string_view why,
             std::string_view outcome = "keeping the default") const;
    const std::string& Path() const { return path_; }

  private:
    const nlohmann::json* Find(const char* name) const;

    const nlohmann::json& object_;
    std::string path_;
};

// A JSON number as an int in [min, max]: integers, and floats with no fraction. Nothing otherwise.
std::optional<int> JsonToInt(const nlohmann::json& value, int min = INT_MIN, int max = INT_MAX);
// A JSON number as a finite float within float range. Nothing otherwise.
std::optional<float> JsonToFloat(const nlohmann::json& value);

}  // namespace sinkhole
