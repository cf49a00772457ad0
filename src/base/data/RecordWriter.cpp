// RecordWriter.cpp: writes the saved records in their stored JSON form, field by field.
#include <cmath>

#include "base/data/JsonWriter.h"
#include "base/data/RecordFields.h"
#include "base/data/RecordJson.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Where a value sits in its record ("TemporalData.obstaclesData[2].scale"), built only for a warning.
struct WritePath {
    // Both the name and the parent are borrowed. Each path lives on the stack of the call that
    // writes its record, which outlasts the nested calls pointing to it, so a path must not be
    // stored.
    std::string_view name;
    const WritePath* parent = nullptr;
    // Negative means the value is not an array element; 0 is a real position and prints as "[0]".
    long index = -1;

    std::string Text() const {
        // Recurses to the root first, so names come out from the outermost inward; Finite() then
        // adds the member's own name after a dot.
        std::string text = parent ? parent->Text() + "." : std::string();
        text += name;
        if (index >= 0) text += "[" + std::to_string(index) + "]";
        return text;
    }
};

template <typename Number>
Number Finite(Number value, Number fallback, const WritePath& path, std::string_view member) {
    // JSON has no way to write NaN or infinity, so one such number would make the whole save
    // unreadable. The fallback is written as it is, so the defaults themselves have to be finite.
    if (std::isfinite(value)) return value;
    log::Warn("data", path.Text(), ".", member, " is not a finite number; saving ", fallback, " instead");
    return fallback;
}

// Needed before the prop and nested-record writers, which call it while it calls WriteValue for
// their members.
template <typename Record>
void WriteFields(JsonWriter& w, const Record& record, const Record& defaults, const WritePath& path);

// One writer per stored type. `fallback` is the member's default, saved in place of a non-finite number.
void WriteValue(JsonWriter& w, bool v, bool, const WritePath&, std::string_view) {
    w.Bool(v);
}
void WriteValue(JsonWriter& w, int v, int, const WritePath&, std::string_view) {
    w.Int(v);
}
void WriteValue(JsonWriter& w, float v, float fallback, const WritePath& path, std::string_view name) {
    w.Float(Finite(v, fallback, path, name));
}
void WriteValue(JsonWriter& w, double v, double fallback, const WritePath& path, std::string_view name) {
    w.Double(Finite(v, fallback, path, name));
}
void WriteValue(JsonWriter& w, const std::string& v, const std::string&, const WritePath&, std::string_view) {
    w.String(v);
}
void WriteValue(JsonWriter& w, const DateTime& v, const DateTime&, const WritePath&, std::string_view) {
    w.String(v.ToIso());
}
void WriteValue(JsonWriter& w, ItemTier v, ItemTier, const WritePath&, std::string_view) {
    // Stored by name, so renumbering the enumeration leaves old saves valid, but renaming a tier
    // does not.
    w.String(ItemTierName(v));
}

void WriteValue(JsonWriter& w, const std::vector<int>& values, const std::vector<int>&, const WritePath&,
                std::string_view) {
    w.BeginArray();
    for (const int value : values) w.Int(value);
    w.EndArray();
}

void WriteValue(JsonWriter& w, const std::map<int, bool>& pieces, const std::map<int, bool>&,
                const WritePath&, std::string_view) {
    w.BeginObject();
    // JSON keys must be strings, so piece 3 becomes "3", which DecimalKey in RecordReader turns
    // back into 3. The map's order puts 2 before 10, and equal maps give equal text.
    for (const auto& [piece, collected] : pieces) w.Key(std::to_string(piece)).Bool(collected);
    w.EndObject();
}

void WriteValue(JsonWriter& w, const std::map<PushNotificationType, int>& indexes,
                const std::map<PushNotificationType, int>&, const WritePath&, std::string_view) {
    w.BeginObject();
    for (const auto& [type, id] : indexes) w.Key(PushNotificationTypeName(type)).Int(id);
    w.EndObject();
}

void WriteValue(JsonWriter& w, const std::optional<std::vector<Obstacledata>>& obstacles,
                const std::optional<std::vector<Obstacledata>>&, const WritePath& path,
                std::string_view name) {
    // Null and [] are kept apart here, as the reader does: no list at all against a list without
    // props.
    if (!obstacles) {
        w.Null();
        return;
    }
    // A prop has no counterpart in the record's default list, so its fallbacks come from a default
    // Obstacledata.
    const Obstacledata defaults;
    w.BeginArray();
    long index = 0;
    for (const Obstacledata& o : *obstacles) {
        WriteFields(w, o, defaults, WritePath{name, &path, index++});
    }
    w.EndArray();
}

// A member that is a record of its own, written as a JSON object of that record's fields.
template <HasFields Part>
void WriteValue(JsonWriter& w, const Part& part, const Part& defaults, const WritePath& path,
                std::string_view name) {
    // The index stays at -1, so the path reads "parent.member" without brackets.
    WriteFields(w, part, defaults, WritePath{name, &path});
}

// Every field gets its key, in the order ForEachField visits them. One not marked ReadAndWritten
// is saved with its default whatever the record holds, matching the reader, which ignores it.
template <typename Record>
void WriteFields(JsonWriter& w, const Record& record, const Record& defaults, const WritePath& path) {
    w.BeginObject();
    ForEachField<Record>([&](const auto& field) {
        w.Key(field.name);
        const auto& fallback = field.Of(defaults);
        const auto& value = field.stored == Stored::ReadAndWritten ? field.Of(record) : fallback;
        WriteValue(w, value, fallback, path, field.name);
    });
    w.EndObject();
}

template <typename Record>
std::string WriteRecord(const Record& record, std::string_view name, size_t reserve) {
    JsonWriter w;
    w.Reserve(reserve);
    // The name serves only the warning paths and does not appear in the JSON. The defaults must be
    // of the same record type, since each field is taken from both.
    WriteFields(w, record, DefaultRecord<Record>(), WritePath{name});
    return w.Take();
}

template <typename Snapshot>
size_t SnapshotSize(const Snapshot& s) {
    // An estimate that grows with the props, so a large level needs fewer reallocations: 100 props
    // give 256 + 16000 = 16256, and an absent or empty list gives 256.
    return 256 + (s.obstaclesData ? s.obstaclesData->size() * 160 : 0);
}

}  // namespace

std::string ToJson(const GameData& record) {
    return WriteRecord(record, "GameData", 1024);
}

std::string ToJson(const TemporalData& record) {
    return WriteRecord(record, "TemporalData", SnapshotSize(record));
}

std::string ToJson(const TemporalHalloweenData& record) {
    return WriteRecord(record, "TemporalHalloweenData", SnapshotSize(record));
}

}  // namespace sinkhole
