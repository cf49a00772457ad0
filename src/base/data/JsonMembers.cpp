// JsonMembers.cpp: number range checks and the typed member readers with their warnings.
#include "base/data/JsonMembers.h"

#include <cmath>
#include <limits>

#include "platform/log/Log.h"

namespace sinkhole {

using Kind = JsonNode::Kind;

// Converts parsed JSON values to C++ fields, leaving a field as it was when its member is absent
// or unusable. The readers look a member up through Find, check its kind and range, and assign
// only once the check has passed; failures go to Bad, which logs the path and raises a problem
// count shared with nested readers. JsonToInt tests unsigned, signed and floating values
// separately so that no comparison wraps: 3.0 reads as 3, while 3.5 and, with the default limits,
// 3000000000 are refused.
std::optional<int> JsonToInt(const JsonNode& value, int min, int max) {
    switch (value.kind) {
        case Kind::Unsigned:
            if (max < 0 || value.unsignedValue > static_cast<std::uint64_t>(max) ||
                (min > 0 && value.unsignedValue < static_cast<std::uint64_t>(min)))
                return std::nullopt;
            return static_cast<int>(value.unsignedValue);
        case Kind::Integer:
            if (value.integer < min || value.integer > max) return std::nullopt;
            return static_cast<int>(value.integer);
        case Kind::Float:
            if (!std::isfinite(value.number) || value.number != std::trunc(value.number) ||
                value.number < min || value.number > max)
                return std::nullopt;
            return static_cast<int>(value.number);
        default:
            return std::nullopt;
    }
}

std::optional<float> JsonToFloat(const JsonNode& value) {
    if (!value.IsNumber()) return std::nullopt;
    const double v = value.AsDouble();
    // The range is checked before the cast, because converting a double beyond float range is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

std::string JsonMembers::Path() const {
    // Recursion puts the outermost name first; an index of -1 means the object is not an array
    // element. A reader "B" with index 2 under "A" gives "A.B[2]".
    std::string path = parent_ ? parent_->Path() + "." : std::string();
    path += name_;
    if (index_ >= 0) {
        path += '[';
        path += std::to_string(index_);
        path += ']';
    }
    return path;
}

void JsonMembers::Bad(std::string_view member, std::string_view why, std::string_view outcome) const {
    // Nested readers copy this pointer from their parent, so one counter serves the whole record.
    // Without a counter the warning is still logged.
    if (problems_) ++*problems_;
    log::Warn("data", Path(), ".", member, ": ", why, "; ", outcome);
}

void JsonMembers::Int(const char* name, int& field, int min, int max) const {
    const JsonNode* value = Find(name);
    if (!value) return;
    // JsonToInt does not say why it failed, so the branches below look at the kind again to word
    // the warning.
    if (const auto v = JsonToInt(*value, min, max)) {
        field = *v;
    } else if (value->IsNumber() || value->kind == Kind::NonFinite) {
        Bad(name, "out of range (" + value->Describe() + ")");
    } else {
        Bad(name, std::string("not a whole number but ") + value->KindName());
    }
}

void JsonMembers::Float(const char* name, float& field) const {
    const JsonNode* value = Find(name);
    if (!value) return;
    if (const auto v = JsonToFloat(*value)) {
        field = *v;
    } else {
        Bad(name,
            value->IsNumber() ? "out of float range" : std::string("not a number but ") + value->KindName());
    }
}

void JsonMembers::Double(const char* name, double& field) const {
    const JsonNode* value = Find(name);
    if (!value) return;
    if (value->IsNumber()) {
        field = value->AsDouble();
    } else {
        // A NonFinite node stands for a number whose text overflowed a double when the tree was
        // built.
        Bad(name, value->kind == Kind::NonFinite ? std::string("too large for a double")
                                                 : std::string("not a number but ") + value->KindName());
    }
}

void JsonMembers::Bool(const char* name, bool& field) const {
    const JsonNode* value = Find(name);
    if (!value) return;
    if (value->kind == Kind::Bool) {
        field = value->boolean;
    } else {
        Bad(name, std::string("not true or false but ") + value->KindName());
    }
}

void JsonMembers::String(const char* name, std::string& field) const {
    const JsonNode* value = Find(name);
    if (!value) return;
    if (value->kind == Kind::String) {
        field = value->text;
    } else {
        Bad(name, std::string("not a string but ") + value->KindName());
    }
}

void JsonMembers::Time(const char* name, DateTime& field) const {
    const JsonNode* value = Find(name);
    if (!value) return;
    if (value->kind != Kind::String) {
        Bad(name, std::string("not a date-time string but ") + value->KindName());
    } else if (const auto time = DateTime::ParseIso(value->text)) {
        field = *time;
    } else {
        // Malformed text and dates outside the supported range both end here, since ParseIso
        // returns nothing for either.
        Bad(name, "not a date-time");
    }
}

void JsonMembers::IntArray(const char* name, std::vector<int>& field) const {
    const JsonNode* value = Find(name);
    if (!value) return;
    if (value->kind != Kind::Array) {
        Bad(name, std::string("not an array but ") + value->KindName());
        return;
    }
    // Collected apart from the field, so a bad element late in the array, as in [1, 2, "x"],
    // leaves the field untouched.
    std::vector<int> values;
    values.reserve(value->size);
    for (const JsonNode* element = value->first; element; element = element->next) {
        const auto v = JsonToInt(*element);
        if (!v) {
            Bad(name, "holds " + element->Describe() + ", not a whole number");
            return;
        }
        values.push_back(*v);
    }
    // The field takes the saved length, so a short or empty array replaces a longer default.
    field = std::move(values);
}

const JsonNode* JsonMembers::Object(const char* name) const {
    const JsonNode* value = Find(name);
    if (!value) return nullptr;
    // The pointer leads into the parsed tree, which must outlive its use.
    if (value->kind == Kind::Object) return value;
    Bad(name, std::string("not an object but ") + value->KindName());
    return nullptr;
}

const JsonNode* JsonMembers::Array(const char* name, bool& wasNull) const {
    // Cleared on entry, so a flag reused from an earlier call cannot carry over.
    wasNull = false;
    const JsonNode* value = Find(name);
    if (!value) return nullptr;
    if (value->kind == Kind::Array) return value;
    // Null is neither logged nor counted; the flag lets the caller tell it from an absent member,
    // which returns the same null pointer.
    if (value->kind == Kind::Null) {
        wasNull = true;
        return nullptr;
    }
    Bad(name, std::string("not an array but ") + value->KindName());
    return nullptr;
}

}  // namespace sinkhole
