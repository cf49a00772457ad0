// RecordReader.cpp: reads stored JSON over records that already hold their defaults, field by field.
#include <charconv>

#include "base/data/JsonMembers.h"
#include "base/data/RecordFields.h"
#include "base/data/RecordJson.h"

namespace sinkhole {
namespace {

using Kind = JsonNode::Kind;

// The stored text as a tree whose top is an object, or nothing.
std::optional<JsonTree> ParseRecord(std::string_view text) {
    // The tree comes back empty both for text that does not parse within kMaxJsonDepth and for
    // valid JSON with another top, such as "[1]" or "3". Fields are looked up by name, so only an
    // object can be read.
    auto tree = JsonTree::Parse(text, kMaxJsonDepth);
    if (!tree || tree->Root().kind != Kind::Object) return std::nullopt;
    return tree;
}

// Declared ahead because the two are mutually recursive: ReadFields calls ReadValue for each
// stored field, and the readers of props and nested records call ReadFields again.
template <typename Record>
void ReadFields(const JsonMembers& m, Record& record);

std::optional<int> DecimalKey(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole key has to be one int: "12" gives 12, while "12a" stops before the end, "+5" has a
    // sign from_chars does not take, and "99999999999" is out of range. Leading zeros pass, so "7"
    // and "007" name the same piece.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string EntryName(const std::string& key) {
    // Cut to 40 characters so that a huge key in a damaged save cannot flood the log.
    return "entry \"" + key.substr(0, 40) + "\"";
}

// One reader per stored type; the field gives the name and, for whole numbers, the accepted range.
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, bool>& f, bool& v) {
    m.Bool(f.name, v);
}
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, int>& f, int& v) {
    m.Int(f.name, v, f.min, f.max);
}
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, float>& f, float& v) {
    m.Float(f.name, v);
}
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, double>& f, double& v) {
    m.Double(f.name, v);
}
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, std::string>& f, std::string& v) {
    m.String(f.name, v);
}
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, DateTime>& f, DateTime& v) {
    m.Time(f.name, v);
}
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, std::vector<int>>& f, std::vector<int>& v) {
    m.IntArray(f.name, v);
}

template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, ItemTier>& f, ItemTier& tier) {
    const JsonNode* value = m.Find(f.name);
    if (!value) return;
    std::optional<ItemTier> read;
    // A tier may be stored by name, which is how RecordWriter saves it, or as a whole number. If
    // neither gives a known tier, the problem is reported and `tier` keeps its value.
    if (value->kind == Kind::String) {
        read = ItemTierFromName(value->text);
    } else if (const auto number = JsonToInt(*value)) {
        read = ItemTierFromValue(*number);
    }
    if (read) {
        tier = *read;
    } else {
        m.Bad(f.name, "unknown tier " + value->Describe());
    }
}

// Props that are not objects are left out; null stands for no props at all.
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, std::optional<std::vector<Obstacledata>>>& f,
               std::optional<std::vector<Obstacledata>>& field) {
    bool wasNull = false;
    const JsonNode* array = m.Array(f.name, wasNull);
    // Only an explicit null clears the list; when Array() gives nothing for another reason the
    // default stays. An empty array is different again: it ends as a present list with no props.
    if (wasNull) field.reset();
    if (!array) return;
    std::vector<Obstacledata> obstacles;
    obstacles.reserve(array->size);
    long index = 0;
    // The index advances on skipped elements too, so a warning names the position in the stored
    // text. In [{}, 5, {}] the 5 is reported as [1], and the last prop is read as [2] although it
    // becomes the second one kept.
    for (const JsonNode* element = array->first; element; element = element->next, ++index) {
        if (element->kind != Kind::Object) {
            m.Bad(std::string(f.name) + "[" + std::to_string(index) + "]", "not an object",
                  "leaving that prop out");
            continue;
        }
        // Each prop starts from Obstacledata's own defaults, which remain for members its object
        // lacks.
        Obstacledata o;
        ReadFields(JsonMembers(*element, f.name, &m, index), o);
        obstacles.push_back(o);
    }
    // The list is replaced as a whole, not merged with the default one as the maps below are.
    field = std::move(obstacles);
}

// Entries are written over the defaults one by one, so default pieces missing from the text stay.
template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, std::map<int, bool>>& f,
               std::map<int, bool>& field) {
    const JsonNode* object = m.Object(f.name);
    if (!object) return;
    for (const JsonNode* entry = object->first; entry; entry = entry->next) {
        const auto piece = DecimalKey(entry->key);
        if (!piece || entry->kind != Kind::Bool) {
            m.Bad(f.name, EntryName(entry->key) + " is not a number to true/false", "ignoring that entry");
            continue;
        }
        // Adds the piece when the defaults lack it, and a key that occurs twice takes its last
        // value. {"3": true, "x": true} sets piece 3 and reports "x".
        field[*piece] = entry->boolean;
    }
}

template <typename Record>
void ReadValue(const JsonMembers& m, const Field<Record, std::map<PushNotificationType, int>>& f,
               std::map<PushNotificationType, int>& field) {
    const JsonNode* indexes = m.Object(f.name);
    if (!indexes) return;
    for (const JsonNode* entry = indexes->first; entry; entry = entry->next) {
        const auto type = PushNotificationTypeFromName(entry->key);
        const auto id = JsonToInt(*entry);
        // Both halves must be readable before the map is touched, so a bad number leaves that
        // type's default id in place.
        if (!type || !id) {
            m.Bad(f.name, EntryName(entry->key) + " is not a notification type to a number",
                  "ignoring that entry");
            continue;
        }
        field[*type] = *id;
    }
}

// A member that is a record of its own: a JSON object read by that record's fields.
template <typename Record, HasFields Part>
void ReadValue(const JsonMembers& m, const Field<Record, Part>& f, Part& part) {
    // HasFields limits this overload to types with a field list of their own. Without an object
    // here, `part` keeps the defaults it came with.
    if (const JsonNode* object = m.Object(f.name)) ReadFields(JsonMembers(*object, f.name, &m), part);
}

// The field's type picks the ReadValue overload at compile time, so a field of a new type needs a
// reader here and a WriteValue in RecordWriter. A field not marked ReadAndWritten is skipped and
// keeps its default even if the text has a value for it.
template <typename Record>
void ReadFields(const JsonMembers& m, Record& record) {
    ForEachField<Record>([&](const auto& field) {
        if (field.stored == Stored::ReadAndWritten) ReadValue(m, field, field.Of(record));
    });
}

// The stored text of one record over `record`, which holds its defaults.
template <typename Record>
bool ReadRecord(std::string_view text, Record& record, const char* name, int* badMembers) {
    const auto tree = ParseRecord(text);
    // Returns before `record` or `badMembers` is touched, so the caller still holds the defaults.
    // A true result says only that the text was a JSON object; unusable members are reported
    // through `problems`.
    if (!tree) return false;
    int problems = 0;
    ReadFields(JsonMembers(tree->Root(), name, &problems), record);
    if (badMembers) *badMembers = problems;
    return true;
}

}  // namespace

// Pass a freshly defaulted record: members missing from the text are not reset, so a reused one
// would keep values from its earlier contents.
bool ReadJson(std::string_view text, GameData& record, int* badMembers) {
    return ReadRecord(text, record, "GameData", badMembers);
}

bool ReadJson(std::string_view text, TemporalData& record, int* badMembers) {
    return ReadRecord(text, record, "TemporalData", badMembers);
}

bool ReadJson(std::string_view text, TemporalHalloweenData& record, int* badMembers) {
    return ReadRecord(text, record, "TemporalHalloweenData", badMembers);
}

}  // namespace sinkhole
