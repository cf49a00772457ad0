// Template.h: a validated description of an object tree and its components, read from JSON.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/FieldCodec.h"
#include "platform/runtime/SharedFields.h"

namespace sinkhole {

class ComponentRegistry;
class ComponentType;
class TemplateLibrary;

// JSON form of a node (every key but "name" may be left out):
//   { "name": "Coin", "tag": "Money", "layer": 3, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Spinner", "enabled": true, "speed": 90 } ],
//     "children": [ { "name": "Body", ... } ] }
// A child may be a copy of another template of the library, placed and named by the node:
//     { "template": "Cube", "name": "Cube (2)", "position": [4, 0, 1] }
// Everything the node leaves out comes from that template; it has no components or children of its own.
struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    Json fields;  // the component's JSON object, bound again into every copy
    SharedFields shared;  // what its shared fields read once, handed to every copy
    std::string pointer;  // where it sits in the file
};

struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0F};
    glm::vec3 rotation{0.0F};  // Euler degrees
    glm::vec3 scale{1.0F};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    bool nestedRoot = false;  // copied from another template: its object paths start here
};

class Template {
public:
    // Reads and checks a template: node keys, component types and every field are validated here, so
    // instantiating never fails. `fallbackName` names the template when the root has no "name".
    // Nested templates are looked up in `library` (none allowed without one). Throws TemplateError.
    static std::shared_ptr<const Template> Parse(const ComponentRegistry& registry, const Json& json,
                                                 std::string file, std::string fallbackName = {},
                                                 const TemplateLibrary* library = nullptr);

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    const TemplateNode& Root() const { return root_; }

private:
    std::string name_;
    std::string file_;
    TemplateNode root_;
};

}  // namespace sinkhole
