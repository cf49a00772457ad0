// JsonMembers.h: reads typed members out of a parsed JSON object, keeping the default of any bad member.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/data/DateTime.h"
#include "base/data/JsonTree.h"

namespace sinkhole {

// Reads the members of one JSON object into fields. An absent member leaves its field alone; a member of
// the wrong type or out of range leaves it too and logs one warning naming the record path and the member.
// The path ("GameData.User") is only built when something is logged.
class JsonMembers {
public:
    // A top-level reader counts the bad members of the whole record in `problems` (may be null).
    JsonMembers(const JsonNode& object, std::string_view name, int* problems)
        : object_(object), name_(name), parent_(nullptr), index_(-1), problems_(problems) {}
    JsonMembers(const JsonNode& object, std::string_view name, const JsonMembers* parent, long index = -1)
        : object_(object), name_(name), parent_(parent), index_(index), problems_(parent->problems_) {}

    void Int(const char* name, int& field, int min = INT_MIN, int max = INT_MAX) const;
    void Float(const char* name, float& field) const;
    void Double(const char* name, double& field) const;
    void Bool(const char* name, bool& field) const;
    void String(const char* name, std::string& field) const;
    void Time(const char* name, DateTime& field) const;
    // The whole array replaces the field, or (one bad element) none of it does.
    void IntArray(const char* name, std::vector<int>& field) const;
    // The member if it is an object; null when absent or (logged) of another type.
    const JsonNode* Object(const char* name) const;
    // The member if it is an array; null when absent, JSON null (sets `wasNull`) or (logged) another type.
    const JsonNode* Array(const char* name, bool& wasNull) const;
    const JsonNode* Find(const char* name) const { return object_.Find(name); }

    // Logs "<path>.<member>: <why>; <outcome>" and counts the problem.
    void Bad(std::string_view member, std::string_view why,
             std::string_view outcome = "keeping the default") const;
    std::string Path() const;

private:
    const JsonNode& object_;
    std::string_view name_;
    const JsonMembers* parent_;
    long index_;
    int* problems_;
};

// A JSON number as an int in [min, max]: integers, and floats with no fraction. Nothing otherwise.
std::optional<int> JsonToInt(const JsonNode& value, int min = INT_MIN, int max = INT_MAX);
// A JSON number as a finite float within float range. Nothing otherwise.
std::optional<float> JsonToFloat(const JsonNode& value);

}  // namespace sinkhole
