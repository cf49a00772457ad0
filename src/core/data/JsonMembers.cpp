// JsonMembers.cpp: the depth pre-check, number range checks and the typed member readers.
#include "core/data/JsonMembers.h"

#include <cmath>
#include <limits>

#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Deepest bracket nesting of the text, counting only brackets outside strings. Stops early past `limit`.
int NestingDepth(std::string_view text, int limit) {
    // The peak is kept apart from the current depth, since closing brackets lower the latter:
    // [[],[[]]] ends at 0 with a peak of 3.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

// The depth test runs before parsing, so a text nested too deep is refused before a value is built
// from it. With a limit of 2, {"a":[1]} passes and {"a":[[1]]} does not.
std::optional<nlohmann::json> ParseObject(std::string_view text, int maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) return std::nullopt;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next together with valid JSON that is not an object.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<int> JsonToInt(const nlohmann::json& value, int min, int max) {
    // Must come before the signed case, because the library's is_number_integer is true for
    // unsigned values as well, and one above the signed 64-bit range would be misread there.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        // Negative limits are handled before the casts; -1 cast to unsigned would become a huge
        // bound.
        if (max < 0 || v > static_cast<std::uint64_t>(max) ||
            (min > 0 && v < static_cast<std::uint64_t>(min)))
            return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < min || v > max) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // Accepts 3.0 and refuses 3.5. The range is tested before the cast, since converting a
        // double that does not fit an int is undefined.
        if (!std::isfinite(v) || v != std::trunc(v) || v < min || v > max) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<float> JsonToFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    // A finite double such as 1e39 can still be too large for a float, so the size is tested
    // before narrowing.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

void JsonMembers::Bad(std::string_view member, std::string_view why, std::string_view outcome) const {
    log::Warn("data", path_, ".", member, ": ", why, "; ", outcome);
}

// Returns null only for a missing member. A member holding JSON null is found, so the typed
// readers report it as a wrong type while a missing one passes silently.
const nlohmann::json* JsonMembers::Find(const char* name) const {
    const auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
}

// The field is written only once the value has passed its checks; a missing or refused member
// leaves it as it was. The other readers that fill a field keep the same rule.
void JsonMembers::Int(const char* name, int& field, int min, int max) {
    const auto* value = Find(name);
    if (!value) return;
    if (const auto v = JsonToInt(*value, min, max)) {
        field = *v;
    } else if (value->is_number()) {
        Bad(name, "out of range (" + value->dump() + ")");
    } else {
        Bad(name, std::string("not a whole number but ") + value->type_name());
    }
}

void JsonMembers::Float(const char* name, float& field) {
    const auto* value = Find(name);
    if (!value) return;
    if (const auto v = JsonToFloat(*value)) {
        field = *v;
    } else {
        Bad(name, value->is_number() ? "out of float range"
                                     : std::string("not a number but ") + value->type_name());
    }
}

void JsonMembers::Double(const char* name, double& field) {
    const auto* value = Find(name);
    if (!value) return;
    if (value->is_number() && std::isfinite(value->get<double>())) {
        field = value->get<double>();
    } else {
        Bad(name, std::string("not a finite number but ") + value->type_name());
    }
}

void JsonMembers::Bool(const char* name, bool& field) {
    const auto* value = Find(name);
    if (!value) return;
    // No conversion is made: 1 or the text "true" is refused.
    if (value->is_boolean()) {
        field = value->get<bool>();
    } else {
        Bad(name, std::string("not true or false but ") + value->type_name());
    }
}

void JsonMembers::String(const char* name, std::string& field) {
    const auto* value = Find(name);
    if (!value) return;
    if (value->is_string()) {
        field = value->get<std::string>();
    } else {
        Bad(name, std::string("not a string but ") + value->type_name());
    }
}

void JsonMembers::Time(const char* name, DateTime& field) {
    const auto* value = Find(name);
    if (!value) return;
    // The type test has to come first, as get_ref throws on a value that is not a string.
    if (!value->is_string()) {
        Bad(name, std::string("not a date-time string but ") + value->type_name());
    } else if (const auto time = DateTime::ParseIso(value->get_ref<const std::string&>())) {
        field = *time;
    } else {
        Bad(name, "not a date-time");
    }
}

void JsonMembers::IntArray(const char* name, std::vector<int>& field) {
    const auto* value = Find(name);
    if (!value) return;
    if (!value->is_array()) {
        Bad(name, std::string("not an array but ") + value->type_name());
        return;
    }
    // Elements are gathered aside and moved over at the end, so [1, 2, "x"] leaves the old field
    // whole instead of half replaced. An empty array is valid and empties the field.
    std::vector<int> values;
    values.reserve(value->size());
    for (const auto& element : *value) {
        const auto v = JsonToInt(element);
        if (!v) {
            Bad(name, "holds " + element.dump().substr(0, 40) + ", not a whole number");
            return;
        }
        values.push_back(*v);
    }
    field = std::move(values);
}

// The result points into the parsed data and is not a copy. JSON null counts as a wrong type here
// and gives a warning, unlike in Array.
const nlohmann::json* JsonMembers::Object(const char* name) {
    const auto* value = Find(name);
    if (!value) return nullptr;
    if (value->is_object()) return value;
    Bad(name, std::string("not an object but ") + value->type_name());
    return nullptr;
}

const nlohmann::json* JsonMembers::Array(const char* name, bool& wasNull) {
    // Reset first, so a value left from an earlier call cannot linger. With a null result, true
    // means an explicit JSON null, and false means the member is missing or of another type.
    wasNull = false;
    const auto* value = Find(name);
    if (!value) return nullptr;
    if (value->is_array()) return value;
    if (value->is_null()) {
        wasNull = true;
        return nullptr;
    }
    Bad(name, std::string("not an array but ") + value->type_name());
    return nullptr;
}

}  // namespace sinkhole
