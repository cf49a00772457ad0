// JsonWriter.h: a small JSON writer that keeps members in the order they are written, with no indentation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sinkhole {

// Numbers are written in the shortest form that reads back to the same value in their own precision, so a
// float 0.1 is written 0.1. Non-finite numbers cannot be written in JSON: they come out as 0 (callers check
// first). Strings are escaped; bytes that are not valid UTF-8 become U+FFFD so the text always parses.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);

    JsonWriter& Int(std::int64_t value);
    JsonWriter& Float(float value);
    JsonWriter& Double(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& String(std::string_view value);
    JsonWriter& Null();

    void Reserve(size_t bytes) { out_.reserve(bytes); }
    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string out_;
    std::vector<bool> hasMembers_;  // one per open object or array
    bool afterKey_ = false;
};

}  // namespace sinkhole
