// Template.cpp: reading and checking templates from JSON.
#include "platform/runtime/Template.h"

#include <string_view>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole {

namespace {

// Holds the state of one Parse call. Node walks the JSON recursively and fills the tree, while
// Component adds the object paths it meets to context_; CheckRefs looks them up once the tree is
// complete. The first problem throws out of the whole walk, so a half-filled tree is never
// returned.
class Parser {
public:
    Parser(const ComponentRegistry& registry, std::string file, const TemplateLibrary* library)
        : registry_(registry), file_(std::move(file)), library_(library) {}

    // The pointer grows with the recursion, so an error names the exact spot: the second component
    // of the first child is reported at "/children/0/components/1".
    void Node(const Json& json, const std::string& pointer, TemplateNode& out, bool isRoot) {
        if (!json.is_object())
            Fail(pointer, "expected an object (a template node), got " + DescribeJson(json));
        // On a root the flag stays false, so a "template" key there ends up in the unknown-key
        // branch and fails.
        const bool nested = !isRoot && json.contains("template");
        // Must come before the loop: Nest overwrites the whole node, and the keys read afterwards
        // then replace single values of the copy.
        if (nested) Nest(json["template"], pointer + "/template", out);
        for (const auto& [key, value] : json.items()) {
            const std::string at = pointer + "/" + key;
            if (key == "template" && nested) continue;
            // Without this check, components would be appended to the copied ones, and children
            // would be resized and written over the copied children.
            if (nested && (key == "components" || key == "children")) {
                Fail(at, "a node made from a template has no \"" + key + "\" of its own");
            }
            if (key == "name") {
                Read(value, at, out.name, "a string");
            } else if (key == "tag") {
                Read(value, at, out.tag, "a string");
            } else if (key == "layer") {
                // The value is stored before the range is checked, which does no harm because Fail
                // throws and the node is dropped.
                if (!FieldCodec<int>::Read(value, out.layer) || out.layer < 0 || out.layer > 31) {
                    Fail(at, "expected a whole number from 0 to 31, got " + DescribeJson(value));
                }
            } else if (key == "active") {
                Read(value, at, out.active, "a boolean");
            } else if (key == "position") {
                Read(value, at, out.position, FieldCodec<glm::vec3>::Expected());
            } else if (key == "rotation") {
                Read(value, at, out.rotation, "an array of 3 angles in degrees");
            } else if (key == "scale") {
                Read(value, at, out.scale, FieldCodec<glm::vec3>::Expected());
            } else if (key == "components") {
                if (!value.is_array())
                    Fail(at, "expected an array of components, got " + DescribeJson(value));
                for (std::size_t i = 0; i < value.size(); ++i) {
                    out.components.push_back(Component(value[i], at + "/" + std::to_string(i)));
                }
            } else if (key == "children") {
                if (!value.is_array()) Fail(at, "expected an array of nodes, got " + DescribeJson(value));
                // Sized once up front, so the reference to each child handed to the recursive call
                // stays valid during the loop.
                out.children.resize(value.size());
                for (std::size_t i = 0; i < value.size(); ++i) {
                    Node(value[i], at + "/" + std::to_string(i), out.children[i], false);
                }
            } else {
                Fail(at, "unknown key \"" + key +
                             "\" (a node has name, tag, layer, active, position, rotation, scale, "
                             "components, children)");
            }
        }
        // A nested child may leave its name out, since Nest has already copied the source's name.
        // A root may too, because Parse applies the fallback name later.
        if (out.name.empty() && !isRoot) Fail(pointer, "missing \"name\" of a child node, expected a string");
    }

    // Every path a component refers to must name an object of this template.
    void CheckRefs(const TemplateNode& root) {
        // Runs after the whole tree is read, as a component may point to a child that comes later
        // in the JSON. Nodes copied by Nest do not pass through Component here; their paths were
        // checked against their own root when that template was parsed.
        for (const BindContext::PathRef& ref : context_.Refs()) {
            if (!Resolves(root, ref.path)) {
                Fail(ref.pointer, "no object at path \"" + ref.path + "\" in this template");
            }
        }
    }

    // Being noreturn, it lets callers use a value right after the check, as Nest does with source.
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) {
        throw TemplateError(file_, pointer, problem);
    }

private:
    template <class M>
    void Read(const Json& value, const std::string& at, M& out, const std::string& expected) {
        if (!FieldCodec<M>::Read(value, out))
            Fail(at, "expected " + expected + ", got " + DescribeJson(value));
    }

    void Nest(const Json& name, const std::string& at, TemplateNode& out) {
        if (!name.is_string()) Fail(at, "expected a template name, got " + DescribeJson(name));
        if (library_ == nullptr) Fail(at, "nested templates need a template library");
        // Load adds a template only after parsing it, so this finds just the templates finished
        // earlier.
        auto source = library_->Find(name.get<std::string>());
        if (source == nullptr) {
            Fail(at, "unknown template \"" + name.get<std::string>() +
                         "\" (load it before the ones that use it)");
        }
        // A copy by value of the node tree: replacing the source in the library later leaves this
        // template as it was. The flag is set afterwards because the assignment overwrites it with
        // the source root's false.
        out = source->Root();
        out.nestedRoot = true;
    }

    TemplateComponent Component(const Json& json, const std::string& pointer) {
        if (!json.is_object()) Fail(pointer, "expected an object (a component), got " + DescribeJson(json));
        auto type = json.find("type");
        if (type == json.end()) Fail(pointer + "/type", "missing \"type\", expected a component type name");
        if (!type->is_string())
            Fail(pointer + "/type", "expected a component type name, got " + DescribeJson(*type));
        TemplateComponent out;
        out.type = registry_.Find(type->get<std::string>());
        if (out.type == nullptr) {
            std::string known;
            for (const std::string& name : registry_.Names()) known += (known.empty() ? "" : ", ") + name;
            Fail(pointer + "/type", "unknown component type \"" + type->get<std::string>() +
                                        "\" (known: " + (known.empty() ? "none" : known) + ")");
        }
        auto enabled = json.find("enabled");
        if (enabled != json.end()) Read(*enabled, pointer + "/enabled", out.enabled, "a boolean");
        // Bind once into a probe so a wrong field fails now, not when the template is first used.
        ComponentType::Made probe = out.type->Create();
        // Beyond checking the fields, this call receives context_ for the object paths and
        // out.shared for the values read once. The probe itself is dropped on return.
        out.type->Bind(*probe.component, json, file_, pointer, context_, &out.shared);
        out.fields = json;
        out.pointer = pointer;
        return out;
    }

    // Walks down one name at a time: "Body/Wheel" looks for Body under the root, then for Wheel
    // under Body. An empty path means the root itself. Among siblings of the same name only the
    // first is followed, so a path that exists only under the second does not resolve.
    static bool Resolves(const TemplateNode& root, std::string_view path) {
        const TemplateNode* current = &root;
        while (!path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            const TemplateNode* next = nullptr;
            for (const TemplateNode& child : current->children) {
                if (child.name == name) {
                    next = &child;
                    break;
                }
            }
            if (next == nullptr) return false;
            current = next;
            // The npos case needs its own branch: npos + 1 wraps to 0, which would leave the path
            // unchanged and search for the last name again one level down.
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return true;
    }

    const ComponentRegistry& registry_;
    std::string file_;
    // Not owned, and null when the caller gave no library; Nest then refuses every nested
    // template.
    const TemplateLibrary* library_;
    BindContext context_;
};

}  // namespace

std::shared_ptr<const Template> Template::Parse(const ComponentRegistry& registry, const Json& json,
                                                std::string file, std::string fallbackName,
                                                const TemplateLibrary* library) {
    auto result = std::make_shared<Template>();
    // The parser gets its own copy of the file name, because the original is moved into the result
    // at the end.
    Parser parser(registry, file, library);
    parser.Node(json, "", result->root_, true);
    parser.CheckRefs(result->root_);
    // Covers both a missing "name" and an empty one. If the fallback is empty as well, parsing
    // fails, so a returned template has a name for the library to find it by.
    if (result->root_.name.empty()) result->root_.name = std::move(fallbackName);
    if (result->root_.name.empty()) parser.Fail("", "missing \"name\" of the template, expected a string");
    result->name_ = result->root_.name;
    result->file_ = std::move(file);
    return result;
}

}  // namespace sinkhole
