// ContentCheck.cpp: maps need a ground, layouts need props over it, named templates must exist.
#include "level/map/ContentCheck.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "level/map/BonusContentCheck.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole {
namespace {

// The ground's box on the x-z plane, in the map's units.
struct Ground {
    // Both corners keep x in x and z in y, so a prop's z is compared with min.y and max.y further
    // down.
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// NaN fails every ordered comparison, so a NaN place would slip through range tests written with <
// and >. This test has to come before them.
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Matches on the registered name of the component's type and returns the first hit, or null when
// there is none. The pointer refers into the node's own list, so it holds only as long as the node
// does.
const TemplateComponent* FindComponent(const TemplateNode& node, const char* type) {
    for (const TemplateComponent& c : node.components)
        if (c.type != nullptr && c.type->Name() == type) return &c;
    return nullptr;
}

// Turns a failed lookup into an error that points at the configuration entry holding the name,
// such as "/mapTemplates/2", not at a template file. The reference returned is used after the
// local handle is gone, so the library must keep the template while the checks run.
const Template& Named(const TemplateLibrary& library, const std::string& name, const std::string& listedIn,
                      const std::string& pointer) {
    const auto source = library.Find(name);
    if (source == nullptr) throw ConfigError(listedIn, pointer, "no template named \"" + name + "\"");
    return *source;
}

// Finds the ground in three steps: the root's MapController gives a child's name, that child gives
// a Collider, and the collider's raw fields give a box size. It reads the template's data, so no
// map has to be built for the check.
Ground GroundOf(const Template& map) {
    const TemplateComponent* controller = FindComponent(map.Root(), "MapController");
    if (controller == nullptr) throw TemplateError(map.File(), "", "a map needs a MapController on its root");
    const Json& wired = controller->fields;
    const std::string groundName = wired.contains("groundCollider") && wired["groundCollider"].is_string()
                                       ? wired["groundCollider"].get<std::string>()
                                       : "";
    for (const TemplateNode& child : map.Root().children) {
        if (child.name != groundName) continue;
        const TemplateComponent* collider = FindComponent(child, "Collider");
        const Json* shape =
            collider != nullptr && collider->fields.contains("shape") ? &collider->fields["shape"] : nullptr;
        // Any mismatch in the shape leaves the loop, so a missing child and a child without a
        // usable box end in the same error at the bottom. Later children of the same name are not
        // tried. The size must have exactly three entries before they are read by index.
        if (shape == nullptr || !shape->is_object() || shape->value("kind", "") != "box" ||
            !shape->contains("size") || !(*shape)["size"].is_array() || (*shape)["size"].size() != 3)
            break;
        const Json& size = (*shape)["size"];
        // The child's scale stretches the box: a size of 24, 1, 80 at scale 0.5 gives half sizes
        // of 6, 0.25 and 20.
        const glm::vec3 half =
            0.5f * glm::vec3(size[0].get<float>(), size[1].get<float>(), size[2].get<float>()) * child.scale;
        const std::string pointer = collider->pointer + "/shape/size";
        // Infinity is above 0, so it needs the separate finite test. A zero or negative scale on
        // the child is caught here too, because it is already multiplied in.
        if (!Finite(half) || !(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f))
            throw TemplateError(map.File(), pointer, "the ground must have a size above 0 on every axis");
        if (half.x > kMaxGroundHalfSize || half.z > kMaxGroundHalfSize)
            throw TemplateError(map.File(), pointer,
                                "the ground is larger than " + std::to_string(2 * kMaxGroundHalfSize) + " m");
        const glm::vec3 centre = child.position;
        // Height is dropped from here on. Half sizes of 12 and 40 about a centre at x 0, z 30 give
        // min (-12, -10) and max (12, 70).
        return Ground{{centre.x - half.x, centre.z - half.z}, {centre.x + half.x, centre.z + half.z}};
    }
    throw TemplateError(map.File(), "",
                        "a map needs a child \"" + groundName + "\" with a box Collider as its ground");
}

// Judges one layout against one ground. The map's name serves only for the message, since the same
// layout can be laid on several maps and fail on just one of them.
void CheckLayout(const Template& layout, const Ground& ground, const std::string& mapName) {
    const auto& props = layout.Root().children;
    if (props.empty()) throw TemplateError(layout.File(), "/children", "a layout needs at least one prop");
    if (props.size() > kMaxLayoutProps)
        throw TemplateError(layout.File(), "/children",
                            std::to_string(props.size()) + " props, more than the " +
                                std::to_string(kMaxLayoutProps) + " a layout may hold");
    for (std::size_t i = 0; i < props.size(); ++i) {
        const TemplateNode& prop = props[i];
        const std::string pointer = "/children/" + std::to_string(i);
        const glm::vec3 p = prop.position;
        // The finite tests come first because the bounds below would let a NaN place pass.
        if (!Finite(p) || !Finite(prop.scale) ||
            !(prop.scale.x > 0.0f && prop.scale.y > 0.0f && prop.scale.z > 0.0f))
            throw TemplateError(layout.File(), pointer, "a prop needs a finite place and a scale above 0");
        // The prop's origin is tested, not its footprint, and the edges count as inside: with a
        // ground from -12 to 12, x = 12 passes and x = 12.5 throws. The ground keeps no height
        // range, so y is only held within kMaxGroundHalfSize either way.
        if (p.x < ground.min.x || p.x > ground.max.x || p.z < ground.min.y || p.z > ground.max.y ||
            std::fabs(p.y) > kMaxGroundHalfSize)
            throw TemplateError(layout.File(), pointer + "/position",
                                "the prop stands off the ground of " + mapName);
    }
}

// Maps and layouts by level: level L takes map (L - 1) mod m and layout (L - 1) mod n.
void CheckMapsAndLayouts(const TemplateLibrary& library, const std::string& file, const char* mapField,
                         const std::vector<std::string>& maps, const char* layoutField,
                         const std::vector<std::string>& layouts) {
    // grounds[i] belongs to maps[i]. The grounds are worked out before layouts are looked at, so
    // the maps are checked even when the layout list is empty.
    std::vector<Ground> grounds;
    for (std::size_t i = 0; i < maps.size(); ++i)
        grounds.push_back(
            GroundOf(Named(library, maps[i], file, std::string("/") + mapField + "/" + std::to_string(i))));
    // An empty list would make the remainders below divide by zero.
    if (grounds.empty() || layouts.empty()) return;
    const std::size_t levels = std::max(maps.size(), layouts.size());
    for (std::size_t level = 0; level < levels; ++level) {
        // The level counts from 0 here, so it stands for L - 1 in the rule above: with 3 layouts,
        // level 4 takes layout 1.
        const std::size_t layout = level % layouts.size();
        const std::size_t map = level % maps.size();
        CheckLayout(Named(library, layouts[layout], file,
                          std::string("/") + layoutField + "/" + std::to_string(layout)),
                    grounds[map], maps[map]);
    }
}

}  // namespace

// The first failure throws, so the checks after it do not run and one error is reported at a time.
void CheckLevelContent(const TemplateLibrary& library, const ConfigManager& config) {
    const MapConfig& m = config.Map;
    CheckMapsAndLayouts(library, m.sourceFile, "mapTemplates", m.mapTemplates, "mapObstacleTemplates",
                        m.mapObstacleTemplates);
    CheckMapsAndLayouts(library, m.sourceFile, "halloweenMapTemplates", m.halloweenMapTemplates,
                        "halloweenMapObstacleTemplates", m.halloweenMapObstacleTemplates);
    // Bonus maps have no layout list, so this call checks names and grounds and returns before the
    // empty field name is used.
    CheckMapsAndLayouts(library, m.sourceFile, "bonusMapTemplates", m.bonusMapTemplates, "", {});
    // Runs after the call above, when every bonus map is known to exist and to have a ground.
    CheckBonusMaps(library, config);
    // The result is dropped on purpose: the lookup throws when the name is unknown, and that is
    // the whole check.
    Named(library, config.Game.endgameObstacles, config.Game.sourceFile, "/endgameObstacles");
}

}  // namespace sinkhole
