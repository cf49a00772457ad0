// JsonTree.cpp: builds the compact tree from nlohmann's SAX events, counting depth as it goes.
#include "base/data/JsonTree.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace sinkhole {

// Parses JSON text into a flat vector of nodes, where a container leads to its first child and a
// child to its next sibling. Parse first swaps numbers too large for a double for a marker string,
// then runs nlohmann's SAX parser, whose events reach JsonTreeBuilder. The builder records links
// as indexes, and Link turns them into pointers once the vector has stopped growing. A refused
// event, such as one nested too deeply, ends the parse, so the caller gets a whole tree or
// nothing. The JsonNode methods then look up members, convert numbers and word values for
// warnings.
double JsonNode::AsDouble() const {
    switch (kind) {
        case Kind::Integer:
            return static_cast<double>(integer);
        case Kind::Unsigned:
            return static_cast<double>(unsignedValue);
        case Kind::Float:
            return number;
        default:
            return 0.0;
    }
}

const JsonNode* JsonNode::Find(std::string_view name) const {
    if (kind != Kind::Object) return nullptr;
    const JsonNode* found = nullptr;
    for (const JsonNode* member = first; member; member = member->next) {
        // The search goes on after a match, so the last of several equal keys wins: {"a":1,"a":2}
        // gives 2.
        if (member->key == name) found = member;
    }
    return found;
}

const char* JsonNode::KindName() const {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "boolean";
        case Kind::Integer:
        case Kind::Unsigned:
        case Kind::Float:
            return "number";
        case Kind::NonFinite:
            return "number too large";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "?";
}

std::string JsonNode::Describe() const {
    char buffer[40];
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return boolean ? "true" : "false";
        case Kind::Integer:
            return std::to_string(integer);
        case Kind::Unsigned:
            return std::to_string(unsignedValue);
        case Kind::Float: {
            // The shortest exact form of a double needs at most 24 characters, so the buffer is
            // large enough and the error code need not be read.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            return std::string(buffer, result.ptr);
        }
        case Kind::NonFinite:
            return "(a number too large)";
        case Kind::String:
            // Cut at 40 bytes to keep a long string from filling the log.
            return "\"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"");
        case Kind::Array:
            return "[...]";
        case Kind::Object:
            return "{...}";
    }
    return "?";
}

namespace {

// Means "no link". Add stops before an index could reach this value.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// nlohmann's parser fails the whole text on a number too large for a double. Such numbers are swapped for
// this string first, which the builder turns into a NonFinite node, so only the member holding one is lost.
constexpr std::string_view kHugeMarkerText("\0huge number", 12);
constexpr std::string_view kHugeMarkerJson = "\"\\u0000huge number\"";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// End of a number in strict JSON form starting at `at`, or `at` when there is none. Sets `exponent`.
std::size_t NumberEnd(std::string_view text, std::size_t at, bool& exponent) {
    std::size_t i = at;
    exponent = false;
    if (i < text.size() && text[i] == '-') ++i;
    if (i >= text.size() || !IsDigit(text[i])) return at;
    // Strict JSON allows nothing but a fraction or exponent after a leading zero, so in "01" the
    // number ends after the 0.
    if (text[i] == '0') {
        ++i;
    } else {
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    if (i < text.size() && text[i] == '.') {
        if (++i >= text.size() || !IsDigit(text[i])) return at;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        exponent = true;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i >= text.size() || !IsDigit(text[i])) return at;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    return i;
}

// The text with every number that overflows a double replaced by the marker; nothing when there is none.
std::optional<std::string> MarkHugeNumbers(std::string_view text) {
    std::optional<std::string> marked;
    // Everything before this position has already been copied to `marked` or replaced there.
    std::size_t copied = 0;
    bool inString = false;
    char previous = '\0';  // last character outside strings and blanks
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false, previous = '"';
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (IsSpace(c)) continue;
        // A number can start only at the beginning of the text or after one of these characters.
        // Digits elsewhere are left for the parser to judge.
        const bool valuePlace = previous == '\0' || previous == '[' || previous == ',' || previous == ':';
        if ((c == '-' || IsDigit(c)) && valuePlace) {
            bool exponent = false;
            const std::size_t end = NumberEnd(text, i, exponent);
            // Only a properly ended number is swapped; "1e999x" stays as it is, so the parser
            // still rejects it.
            const bool delimited = end > i && (end == text.size() || IsSpace(text[end]) || text[end] == ',' ||
                                               text[end] == ']' || text[end] == '}');
            // The largest double is about 1.8e308, so without an exponent an overflow takes at
            // least 309 digits. Other numbers skip the conversion.
            if (delimited && (exponent || end - i > 300)) {
                // strtod needs a terminated string, which a view into the text is not.
                const std::string token(text.substr(i, end - i));
                // 1e400 becomes infinity and is replaced; 1e-400 becomes zero or nearly so and
                // stays.
                if (std::isinf(std::strtod(token.c_str(), nullptr))) {
                    if (!marked) marked.emplace();
                    marked->append(text.substr(copied, i - copied));
                    marked->append(kHugeMarkerJson);
                    copied = end;
                }
            }
            if (end > i) {
                // The loop's own increment then lands on the first character after the number.
                i = end - 1;
                previous = '0';
                continue;
            }
        }
        previous = c;
    }
    if (marked) marked->append(text.substr(copied));
    return marked;
}

// Receives the parser's events and links nodes by index; the links become pointers once the vector is final.
class JsonTreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonTreeBuilder(std::vector<JsonNode>& nodes, int maxDepth) : nodes_(nodes), maxDepth_(maxDepth) {}

    bool null() override { return Add(JsonNode::Kind::Null) != nullptr; }
    bool boolean(bool value) override {
        JsonNode* node = Add(JsonNode::Kind::Bool);
        if (node) node->boolean = value;
        return node != nullptr;
    }
    bool number_integer(number_integer_t value) override {
        JsonNode* node = Add(JsonNode::Kind::Integer);
        if (node) node->integer = value;
        return node != nullptr;
    }
    bool number_unsigned(number_unsigned_t value) override {
        JsonNode* node = Add(JsonNode::Kind::Unsigned);
        if (node) node->unsignedValue = value;
        return node != nullptr;
    }
    bool number_float(number_float_t value, const string_t&) override {
        JsonNode* node = Add(JsonNode::Kind::Float);
        if (node) node->number = value;
        return node != nullptr;
    }
    bool string(string_t& value) override {
        const bool huge = value == kHugeMarkerText;
        JsonNode* node = Add(huge ? JsonNode::Kind::NonFinite : JsonNode::Kind::String);
        if (node && !huge) node->text = std::move(value);
        return node != nullptr;
    }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        // The key arrives before its value, so it is held until Add creates the node for that
        // value.
        pendingKey_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(JsonNode::Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonNode::Kind::Array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Returning false makes the parser stop and report failure instead of throwing.
        return false;
    }

    // Turns the index links into pointers.
    void Link() {
        // Must run after the last node is added: growing the vector could move the nodes and leave
        // such pointers dangling.
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (links_[i].first != kNone) nodes_[i].first = &nodes_[links_[i].first];
            if (links_[i].next != kNone) nodes_[i].next = &nodes_[links_[i].next];
        }
    }

private:
    // Kept in step with the nodes: links_[i] belongs to nodes_[i].
    struct Links {
        std::uint32_t first = kNone, next = kNone;
    };
    // An open container and its latest child, so a new child is appended without walking the list.
    struct Frame {
        std::uint32_t container;
        std::uint32_t last;
    };

    JsonNode* Add(JsonNode::Kind kind) {
        if (open_.empty() && !nodes_.empty()) return nullptr;  // a second top-level value
        if (nodes_.size() >= kNone) return nullptr;
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        JsonNode& node = nodes_.emplace_back();
        links_.emplace_back();
        node.kind = kind;
        if (!open_.empty()) {
            // The first child is linked from its container and later ones from the sibling before,
            // which keeps the order of the text.
            Frame& parent = open_.back();
            JsonNode& container = nodes_[parent.container];
            if (container.kind == JsonNode::Kind::Object) node.key = std::move(pendingKey_);
            (parent.last != kNone ? links_[parent.last].next : links_[parent.container].first) = index;
            parent.last = index;
            ++container.size;
        }
        return &node;
    }
    bool Open(JsonNode::Kind kind) {
        // Counts containers already open: with a limit of 1, [1] is accepted and [[1]] is refused.
        if (static_cast<int>(open_.size()) >= maxDepth_) return false;
        if (!Add(kind)) return false;
        // Add has just placed the container last. It is pushed only afterwards, so that Add links
        // it to its parent and not to itself.
        open_.push_back({static_cast<std::uint32_t>(nodes_.size() - 1), kNone});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonNode>& nodes_;
    std::vector<Links> links_;
    int maxDepth_;
    std::vector<Frame> open_;
    std::string pendingKey_;
};

}  // namespace

std::optional<JsonTree> JsonTree::Parse(std::string_view text, int maxDepth) {
    const std::optional<std::string> marked = MarkHugeNumbers(text);
    // The view now refers to `marked`, which must therefore live until parsing ends.
    if (marked) text = *marked;
    JsonTree tree;
    // A rough guess of one node per 12 characters; a wrong guess costs only reallocation, since
    // links are still indexes.
    tree.nodes_.reserve(text.size() / 12 + 4);
    JsonTreeBuilder builder(tree.nodes_, maxDepth);
    // The last argument asks for strict parsing, so text left over after the value is an error.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json, true);
    if (!ok || tree.nodes_.empty()) return std::nullopt;
    // From here on the nodes point at each other inside the vector's storage. Moving the vector
    // keeps that storage; a copy's nodes would still point into the original.
    builder.Link();
    return tree;
}

}  // namespace sinkhole
