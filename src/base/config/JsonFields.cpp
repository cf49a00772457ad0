// JsonFields.cpp: checked field reads for configuration files.
#include "base/config/JsonFields.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/core/DataFile.h"
#include "platform/core/HexColour.h"

namespace sinkhole {

namespace {

// JSON pointer escaping: '~' becomes "~0", '/' becomes "~1".
std::string EscapePointerToken(std::string_view key) {
    // Each source character is handled once, so a '~' written as part of an escape is never
    // escaped again: "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Default stream formatting keeps six significant digits, so 1e39 reads "1e+39" in a message
// instead of a run of forty digits.
std::string Describe(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// The node is held by reference while the file name and pointer are owned, so the parsed document
// must outlive this reader and every reader made from it by Object or ObjectList.
JsonFields::JsonFields(std::string file, const nlohmann::json& node, std::string pointer)
    : file_(std::move(file)), node_(node), pointer_(std::move(pointer)) {
    // This runs after the members are set because FailHere builds its message from file_ and
    // pointer_.
    if (!node_.is_object()) FailHere("must be a JSON object");
}

// The key is escaped but pointer_ is not, since it already holds escaped tokens; escaping it again
// would spoil its separators.
std::string JsonFields::PointerTo(std::string_view key) const {
    return pointer_ + "/" + EscapePointerToken(key);
}

void JsonFields::Fail(std::string_view key, const std::string& problem) const {
    throw ConfigError(file_, PointerTo(key), problem);
}

void JsonFields::FailHere(const std::string& problem) const {
    throw ConfigError(file_, pointer_, problem);
}

// Null means the key is absent. A key present with the JSON value null gives a non-null result, so
// the typed readers reject it as the wrong kind instead of using the default.
const nlohmann::json* JsonFields::Find(std::string_view key) const {
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
}

// The default is returned as it stands; only a value from the file is checked.
double JsonFields::Double(std::string_view key, double fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Fail(key, "must be a number");
    const double number = value->get<double>();
    if (!std::isfinite(number)) Fail(key, "must be a finite number");
    return number;
}

// Reads through Double, so kind and finiteness are already checked there. The range test must come
// before the cast: 1e39 is a finite double but lies beyond the largest float, about 3.4e38.
float JsonFields::Float(std::string_view key, float fallback) const {
    const double number = Double(key, fallback);
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail(key, "must be a finite number in single precision, got " + Describe(number));
    return static_cast<float>(number);
}

int JsonFields::Int(std::string_view key, int fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    if (!value->is_number_integer()) {
        // A number written with a fraction or exponent still counts when its value is whole: 3.0
        // gives 3, while 3.5 falls through to the failure below. The magnitude test comes before
        // the cast because converting a double outside the int range is undefined.
        if (value->is_number_float()) {
            const double number = value->get<double>();
            if (number == std::floor(number) && std::fabs(number) < 2147483648.0)
                return static_cast<int>(number);
        }
        Fail(key, "must be a whole number");
    }
    // Read in a wider type first, so that 3000000000 is seen as too large instead of being
    // narrowed to some other int.
    const auto number = value->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail(key, "is out of range for a whole number");
    return static_cast<int>(number);
}

bool JsonFields::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Fail(key, "must be true or false");
    return value->get<bool>();
}

std::string JsonFields::String(std::string_view key, const std::string& fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) Fail(key, "must be a string");
    return value->get<std::string>();
}

glm::vec4 JsonFields::Color(std::string_view key, const glm::vec4& fallback) const {
    // Absence is settled here, so the empty default given to String below is never used; a value
    // that is not a string fails inside String with its own message.
    if (Find(key) == nullptr) return fallback;
    glm::vec4 color;
    if (!ParseHexColour(String(key, ""), color))
        Fail(key, "must be a colour written \"#rrggbb\" or \"#rrggbbaa\"");
    return color;
}

tween::Curve JsonFields::Curve(std::string_view key) const {
    tween::Curve curve;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return curve;
    std::string error;
    // The parser's own reason is appended, so the message gives both the place of the field and
    // what was wrong inside it.
    if (!tween::Curve::FromJson(*value, curve, error)) Fail(key, "is not a valid curve: " + error);
    return curve;
}

std::vector<std::string> JsonFields::StringList(std::string_view key) const {
    std::vector<std::string> out;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return out;
    if (!value->is_array()) Fail(key, "must be a list of strings");
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The index joins the pointer, so a bad third entry of "names" is reported at "/names/2".
        if (!(*value)[i].is_string())
            throw ConfigError(file_, PointerTo(key) + "/" + std::to_string(i), "must be a string");
        out.push_back((*value)[i].get<std::string>());
    }
    return out;
}

JsonFields JsonFields::Object(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    // Unlike the scalar readers there is no default to fall back on. Fail does not return, so the
    // pointer is valid in the lines after.
    if (value == nullptr) Fail(key, "is missing");
    if (!value->is_object()) Fail(key, "must be a JSON object");
    return JsonFields(file_, *value, PointerTo(key));
}

std::vector<JsonFields> JsonFields::ObjectList(std::string_view key) const {
    std::vector<JsonFields> out;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return out;
    if (!value->is_array()) Fail(key, "must be a list");
    out.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The constructor does the object check, so an element of another kind throws with its own
        // index in the pointer.
        out.emplace_back(file_, (*value)[i], PointerTo(key) + "/" + std::to_string(i));
    }
    return out;
}

nlohmann::json JsonFields::ReadFile(const std::filesystem::path& path, const std::string& displayName,
                                    const std::filesystem::path& root) {
    std::string error;
    const std::optional<std::string> text = ReadDataFile(path, root, error);
    // A read failure concerns the whole file, so the pointer is left empty.
    if (!text) throw ConfigError(displayName, "", error);
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // Only the byte position is passed on from the parser's error.
        throw ConfigError(displayName, "", "is not valid JSON (byte " + std::to_string(error.byte) + ")");
    } catch (const nlohmann::json::out_of_range& error) {
        // The parser raises this separate error for a well-formed number too large for a double,
        // such as 1e999.
        throw ConfigError(displayName, "", std::string("holds a number that is not finite: ") + error.what());
    }
}

std::string FormatHexColor(const glm::vec4& color) {
    // Clamps before scaling so that each channel fits two hex digits, then rounds to nearest: 0.5
    // gives 127.5, which becomes 128 and prints as "80".
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    // Ten characters hold the longest form exactly: '#', eight digits and the terminating zero.
    char text[10];
    // Opacity is judged after rounding, so an alpha of 0.999 (254.7, rounded to 255) also takes
    // the short form.
    if (byte(color.a) == 255) {
        std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    } else {
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b),
                      byte(color.a));
    }
    return text;
}

}  // namespace sinkhole
