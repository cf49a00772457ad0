// PropFactory.cpp: the JSON of a prop template, built from its description.
#include "level/map/PropFactory.h"

#include "base/config/ObstacleConfig.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/scene/MeshShape.h"

namespace sinkhole {

namespace {
Json Vec(glm::vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

Json Linear(glm::vec4 display) {
    return Json::array({scene::SrgbToLinear(display.r), scene::SrgbToLinear(display.g),
                        scene::SrgbToLinear(display.b), display.a});
}

const char* KindText(PropShape::Kind kind) {
    switch (kind) {
        case PropShape::Kind::Box:
            return "box";
        case PropShape::Kind::Cylinder:
            return "cylinder";
        case PropShape::Kind::Cone:
            return "cone";
        case PropShape::Kind::Sphere:
            return "sphere";
        case PropShape::Kind::Capsule:
            return "capsule";
    }
    return "box";
}

// The size keys of one shape, as both the mesh and the physics shape read them.
Json ShapeJson(const PropShape& shape) {
    Json json{{"kind", KindText(shape.kind)}};
    if (shape.kind == PropShape::Kind::Box) {
        json["size"] = Vec(shape.size);
    } else {
        json["radius"] = shape.radius;
        if (shape.kind != PropShape::Kind::Sphere) json["height"] = shape.height;
    }
    return json;
}
// Every drawn part in one mesh, coloured per vertex: each kind of prop is one instance of one shared mesh.
Json MergedParts(const PropDescription& prop) {
    Json parts = Json::array();
    for (const PropShape& part : prop.parts) {
        Json json = ShapeJson(part);
        json["position"] = Vec(part.position);
        json["rotation"] = Vec(part.rotation);
        json["color"] = Linear(part.color);
        parts.push_back(std::move(json));
    }
    return Json{{"kind", "parts"}, {"name", "prop " + prop.name}, {"parts", std::move(parts)}};
}

// The soft dark disc under the prop where there is no shadow map: a unit plane scaled to a little more than
// the collider's footprint, at the collider's foot.
Json ContactShadow(const PropDescription& prop) {
    glm::vec3 min(0.0f);
    glm::vec3 max(0.0f);
    if (!prop.collider.empty()) prop.ColliderBounds(min, max);
    const glm::vec3 size = glm::max(max - min, glm::vec3(0.2f)) * PropFactory::kContactShadowSpread;
    const glm::vec3 centre = (min + max) * 0.5f;
    return Json{{"name", PropFactory::kContactShadowName},
                {"position", Vec({centre.x, min.y, centre.z})},
                {"scale", Vec({size.x, 1.0f, size.z})},
                {"components",
                 Json::array({Json{
                     {"type", "MeshRenderer"},
                     {"mesh", Json{{"kind", "plane"}, {"size", Vec(glm::vec3(1.0f))}}},
                     {"material", "contact shadow"},
                     {"color", Json::array({0.0f, 0.0f, 0.0f, PropFactory::kContactShadowDarkness})}}})}};
}

// The body: a compound of the collider's parts, or, for one unturned part, that part's own shape centred
// where the part stands. Bullet's contacts of a plain shape cost far less than a compound's (a compound
// against a compound, as props against props and the tiled ground, the most), and the body's centre of
// mass is then the part's centre, as a solid one has it, not the prop's foot.
Json ColliderJson(const std::vector<PropShape>& collider) {
    if (collider.size() == 1 && collider.front().rotation == glm::vec3(0.0f)) {
        return Json{{"type", "Collider"},
                    {"shape", ShapeJson(collider.front())},
                    {"center", Vec(collider.front().position)}};
    }
    Json parts = Json::array();
    for (const PropShape& shape : collider) {
        Json part = ShapeJson(shape);
        part["position"] = Vec(shape.position);
        part["rotation"] = Vec(shape.rotation);
        parts.push_back(std::move(part));
    }
    return Json{{"type", "Collider"}, {"shape", Json{{"kind", "compound"}, {"parts", std::move(parts)}}}};
}
}  // namespace

Json PropFactory::TemplateJson(const PropDescription& prop, int itemIndex, const char* behavior) {
    static constexpr const char* kTierNames[] = {"TIER1", "TIER2", "TIER3"};
    Json components = Json::array({
        ColliderJson(prop.collider),
        Json{{"type", "Rigidbody"}, {"mass", prop.mass}, {"startsAsleep", true}},
        Json{{"type", behavior},
             {"itemTier", kTierNames[static_cast<int>(prop.tier)]},
             {"itemIndex", itemIndex},
             {"color", Linear(prop.color)}},
        Json{{"type", "MeshRenderer"}, {"mesh", MergedParts(prop)}},
    });
    Json children = Json::array();
    children.push_back(ContactShadow(prop));
    return Json{{"name", prop.name}, {"tag", prop.tag}, {"components", components}, {"children", children}};
}

int PropFactory::BuildAll(TemplateLibrary& library, const ObstacleConfig& obstacles,
                          const std::filesystem::path& propFolder) {
    int added = 0;
    auto build = [&](const std::vector<std::string>& names, const std::string& prefix, const char* behavior) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string name = prefix + names[i];
            if (library.Find(name) != nullptr) continue;
            PropDescription prop = PropDescription::Load(propFolder, names[i]);
            prop.name = name;
            library.Load(TemplateJson(prop, static_cast<int>(i), behavior), "props/" + names[i] + ".json",
                         name);
            ++added;
        }
    };
    build(obstacles.obstacleTemplates, "", "ObstacleBehavior");
    build(obstacles.halloweenObstacleTemplates, kHalloweenPrefix, "HalloweenObstacleBehavior");
    return added;
}

}  // namespace sinkhole
