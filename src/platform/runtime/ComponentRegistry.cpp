// ComponentRegistry.cpp: binding named component fields from JSON, with errors that say where and what.
#include "platform/runtime/ComponentRegistry.h"

#include <algorithm>

#include "platform/runtime/Transform.h"

namespace sinkhole {

// Turns a component's JSON into field values. A ComponentType holds named field readers; Bind
// rejects unknown keys, then runs the readers in order, throwing a TemplateError with file,
// pointer and problem when one fails. Bind can keep the values of shared fields, and BindCopy
// fills further components from them while rereading the other fields. Shared readers sit in a
// second list tied to the first by field name, each with an id that tells whether a kept value
// still fits it.
glm::quat EulerDegreesToQuat(glm::vec3 degrees) {
    return Transform::EulerToQuat(degrees);
}

// Numbers and strings carry their value in JSON form, so a string keeps its quotes: a string
// ("fast"). Arrays give only their length, which is what matters when a vector has the wrong size:
// [1, 2] reads "an array of 2".
std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number (" + value.dump() + ")";
        case Json::value_t::string:
            return "a string (" + value.dump() + ")";
        case Json::value_t::array:
            return "an array of " + std::to_string(value.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

namespace {
// Escapes a key for a JSON pointer ("~" and "/").
std::string PointerToken(const std::string& key) {
    // Each character is replaced in a single pass, so the "~" of an escape just written is not
    // escaped again: "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char ch : key) {
        if (ch == '~') {
            out += "~0";
        } else if (ch == '/') {
            out += "~1";
        } else {
            out += ch;
        }
    }
    return out;
}
}  // namespace

void ComponentType::AddField(FieldSpec field) {
    // Bind prefers a shared reader to the field's own, so one left over under this name would
    // override the new field.
    std::erase_if(shared_, [&](const SharedReader& s) { return s.name == field.name; });
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const FieldSpec& f) { return f.name == field.name; });
    // Replacing in place keeps names unique and keeps the field's position in the binding order
    // and in error messages.
    if (it != fields_.end()) {
        *it = std::move(field);
    } else {
        fields_.push_back(std::move(field));
    }
}

void ComponentType::AddSharedField(std::string name, std::string expected, bool required, Prepare prepare,
                                   Apply apply) {
    // Without a kept value (a component bound on its own) the field reads its JSON each time.
    AddField({name, std::move(expected), required,
              [prepare, apply](Component& c, const Json& j, BindContext&, const std::string&) {
                  const std::shared_ptr<const void> value = prepare(j);
                  if (value == nullptr) return false;
                  apply(c, value);
                  return true;
              }});
    // One counter serves all component types, so registering a field again gives it a new id and
    // BindCopy can tell that a kept value came from an earlier reader.
    static std::uint64_t lastId = 0;
    // Must follow AddField, which drops any shared reader of this name and would remove the new
    // entry too. The name was copied above, so it can be moved here.
    shared_.push_back(SharedReader{std::move(name), ++lastId, std::move(prepare), std::move(apply)});
}

const ComponentType::SharedReader* ComponentType::FindShared(const std::string& name) const {
    for (const SharedReader& reader : shared_) {
        if (reader.name == name) return &reader;
    }
    return nullptr;
}

void ComponentType::Bind(Component& component, const Json& object, const std::string& file,
                         const std::string& pointer, BindContext& context, SharedFields* keep) const {
    // Unknown keys are rejected before any field is written, so a misspelt name is reported as
    // such and not as a missing field.
    for (const auto& [key, value] : object.items()) {
        // These two keys belong to the component entry itself, not to its fields.
        if (key == "type" || key == "enabled") continue;
        const bool known = std::any_of(fields_.begin(), fields_.end(),
                                       [&key = key](const FieldSpec& f) { return f.name == key; });
        if (!known) {
            std::string problem = "unknown field \"" + key + "\" of " + name_;
            // Lists the valid names after the problem, as in: unknown field "sped" of Spinner
            // (fields: speed axis).
            if (!fields_.empty()) {
                problem += " (fields:";
                for (const FieldSpec& f : fields_) problem += " " + f.name;
                problem += ")";
            }
            throw TemplateError(file, pointer + "/" + PointerToken(key), problem);
        }
    }
    // Walks the registered fields and not the JSON keys, so missing ones are noticed and fields
    // are applied in registration order.
    for (const FieldSpec& field : fields_) {
        const std::string fieldPointer = pointer + "/" + PointerToken(field.name);
        auto it = object.find(field.name);
        if (it == object.end()) {
            if (field.required) {
                throw TemplateError(
                    file, fieldPointer,
                    "missing field \"" + field.name + "\" of " + name_ + ", expected " + field.expected);
            }
            continue;
        }
        // With no place to keep values the lookup is skipped, and the field's own reader prepares
        // and applies in one go.
        const SharedReader* shared = keep != nullptr ? FindShared(field.name) : nullptr;
        if (shared != nullptr) {
            std::shared_ptr<const void> value = shared->prepare(*it);
            // A null value means the JSON has the wrong shape; control then drops to the throw
            // below.
            if (value != nullptr) {
                shared->apply(component, value);
                keep->push_back(SharedFieldValue{field.name, shared->id, std::move(value)});
                continue;
            }
        } else if (field.read(component, *it, context, fieldPointer)) {
            continue;
        }
        throw TemplateError(file, fieldPointer, "expected " + field.expected + ", got " + DescribeJson(*it));
    }
}

void ComponentType::BindCopy(Component& component, const Json& object, const std::string& file,
                             const std::string& pointer, BindContext& context,
                             const SharedFields& kept) const {
    static const std::string kUnspelt;
    for (const FieldSpec& field : fields_) {
        auto it = object.find(field.name);
        if (it == object.end()) continue;  // a required one was there when the template was read
        const auto value = std::find_if(kept.begin(), kept.end(),
                                        [&](const SharedFieldValue& v) { return v.field == field.name; });
        const SharedReader* shared = value != kept.end() ? FindShared(field.name) : nullptr;
        // The kept value is type-erased and apply casts it back unchecked, so it may only go to
        // the reader that made it. When the ids differ, the field is read from its JSON again.
        if (shared != nullptr && shared->id == value->reader) {
            shared->apply(component, value->value);
        } else if (!field.read(component, *it, context, kUnspelt)) {
            throw TemplateError(file, pointer + "/" + PointerToken(field.name),
                                "expected " + field.expected + ", got " + DescribeJson(*it));
        }
    }
}

// The pointer stays good while the registry lives: types are held by unique_ptr, so growth of the
// list does not move them, and Add replaces one in place.
const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->Name() == name) return type.get();
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& type : types_) out.push_back(type->Name());
    return out;
}

ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    for (auto& existing : types_) {
        if (existing->Name() == type->Name()) {
            // Replace in place: templates already parsed keep pointing at it.
            *existing = std::move(*type);
            return *existing;
        }
    }
    types_.push_back(std::move(type));
    return *types_.back();
}

}  // namespace sinkhole
