// JsonTree.h: a compact read-only JSON tree built from the parser's events, light enough for large saves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sinkhole {

struct JsonNode {
    // NonFinite: a number too large for a double; it holds no value.
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, NonFinite, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;  // Kind::Integer
    std::uint64_t unsignedValue = 0;  // Kind::Unsigned
    double number = 0.0;  // Kind::Float (always finite)
    std::string text;  // Kind::String
    std::string key;  // the member name, for a member of an object
    const JsonNode* first = nullptr;  // first element or member of an array or object
    const JsonNode* next = nullptr;  // next sibling inside the parent
    std::uint32_t size = 0;  // elements or members

    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
    double AsDouble() const;
    // The last member called `name` (later duplicates win), or null.
    const JsonNode* Find(std::string_view name) const;
    // "null", "boolean", "number", "number too large", "string", "array" or "object".
    const char* KindName() const;
    // A short text of the value for log lines: numbers and strings as written, containers abbreviated.
    std::string Describe() const;
};

// Parses with nlohmann's event parser (no exceptions escape). Nothing when the text is not valid JSON or
// nests objects and arrays deeper than `maxDepth` (parsing stops there). A number too large for a double
// becomes a NonFinite node, so the rest of the text still reads.
class JsonTree {
public:
    static std::optional<JsonTree> Parse(std::string_view text, int maxDepth);
    const JsonNode& Root() const { return nodes_.front(); }

    // Moving keeps the nodes where they are; a copy would point into the original.
    JsonTree(JsonTree&&) = default;
    JsonTree& operator=(JsonTree&&) = default;
    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;

private:
    JsonTree() = default;

    std::vector<JsonNode> nodes_;  // never resized once built: the nodes point at each other
};

}  // namespace sinkhole
