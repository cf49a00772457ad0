// JsonWriter.cpp: separators, shortest number forms and string escaping of the ordered JSON writer.
#include "base/data/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace sinkhole {
namespace {

// Builds JSON text by appending to one string, with BeforeValue deciding before each value or key
// whether a comma is due. Open adds a flag to hasMembers_ for the new container and Close drops
// it, so the last flag describes the innermost open one. Key writes its name through String and
// then sets afterKey_, which tells the next value to skip the comma. Nesting is not checked: the
// caller must pair each Begin with its End and follow each Key with one value.
constexpr char kHex[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence starting at text[at], or 0 when it is not valid.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned min = 0, code = 0;
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 would pass
    // U+10FFFF, so both fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, min = 0x10000;
    else
        return 0;
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the Unicode range: E0 80 80 decodes to 0,
    // below the 0x800 minimum for three bytes.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

void JsonWriter::BeforeValue() {
    // The key already wrote any comma for this member, so its value only clears the flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasMembers_.empty()) {
        if (hasMembers_.back()) out_ += ',';
        hasMembers_.back() = true;
    }
}

void JsonWriter::Open(char bracket) {
    // Must run before the push, because the comma belongs to the parent's list and not to the new
    // container.
    BeforeValue();
    out_ += bracket;
    hasMembers_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    if (!hasMembers_.empty()) hasMembers_.pop_back();
    out_ += bracket;
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}
JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}
JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}
JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    String(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value) || value == 0.0f) value = 0.0f;  // also -0, which readers take as integer 0
    char buffer[32];
    // The float overload matters: widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    BeforeValue();
    if (!std::isfinite(value) || value == 0.0) value = 0.0;
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    out_ += '"';
    for (size_t i = 0; i < value.size();) {
        const char c = value[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const size_t length = Utf8Length(value, i);
            if (length == 0) {
                // Only one byte is skipped, so reading resumes at the next one: E2 82 41 gives two
                // U+FFFD and then keeps the A.
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(value.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (u < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[u >> 4];
                    out_ += kHex[u & 0xF];
                } else {
                    out_ += c;
                }
        }
        ++i;
    }
    out_ += '"';
    return *this;
}

}  // namespace sinkhole
