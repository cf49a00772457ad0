// BonusContentCheck.cpp: a bonus map's stage, read from its template before anything is built.
#include "level/map/BonusContentCheck.h"

#include <string>

#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "gameplay/MobController.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole {
namespace {

// Refuses a bonus map whose stage lacks what it needs, working on template data alone.
// CheckBonusMaps looks up each configured map, and CheckStage searches its node tree depth first
// for the first MobController, then checks that component's raw fields: counts first, then the
// lists sized by them, then the creature and pick-up templates. The first problem throws, a
// ConfigError for a missing map and a TemplateError for a fault inside one. Later checks rely on
// earlier ones, so their order matters.
const TemplateComponent* FindStage(const TemplateNode& node) {
    for (const TemplateComponent& c : node.components)
        if (c.type != nullptr && c.type->Name() == "MobController") return &c;
    for (const TemplateNode& child : node.children)
        if (const TemplateComponent* found = FindStage(child)) return found;
    return nullptr;
}

// A missing field and one that is not an array both count as 0, so a single size check refuses
// either.
std::size_t ListSize(const Json& fields, const char* name) {
    return fields.contains(name) && fields[name].is_array() ? fields[name].size() : 0;
}

void CheckTemplate(const TemplateLibrary& library, const Template& map, const std::string& pointer,
                   const Json& name) {
    // The type is tested first because reading a non-string value as a string would throw a JSON
    // error without the file and pointer given here.
    if (!name.is_string() || library.Find(name.get<std::string>()) == nullptr)
        throw TemplateError(map.File(), pointer, "no template named " + name.dump());
}

void CheckStage(const TemplateLibrary& library, const Template& map) {
    const TemplateComponent* stage = FindStage(map.Root());
    if (stage == nullptr)
        throw TemplateError(map.File(), "", "a bonus map needs a MobController with the creatures to chase");
    const Json& f = stage->fields;
    const std::string& at = stage->pointer;
    // A missing count reads as 0, which is refused for creatures but valid for pick-ups.
    const int mobs = f.value("mobsCount", 0);
    const int buffs = f.value("buffsCount", 0);
    if (mobs < 1 || mobs > MobController::kMaxMobs)
        throw TemplateError(map.File(), at + "/mobsCount",
                            "mobsCount " + std::to_string(mobs) + " must be from 1 to " +
                                std::to_string(MobController::kMaxMobs) +
                                ": the bonus reward pays for 30 - mobsCount creatures");
    if (buffs < 0) throw TemplateError(map.File(), at + "/buffsCount", "buffsCount must not be below 0");
    const std::size_t spawns = ListSize(f, "mobSpawnPoints");
    // The cast cannot wrap, since the count is already known to be at least 1. Spare points are
    // fine: 3 creatures pass with 5 points but not with 2.
    if (spawns < static_cast<std::size_t>(mobs))
        throw TemplateError(map.File(), at + "/mobSpawnPoints",
                            std::to_string(spawns) + " spawn points for " + std::to_string(mobs) +
                                " creatures: every creature needs its own");
    if (ListSize(f, "wanderPoints") == 0)
        throw TemplateError(map.File(), at + "/wanderPoints", "the creatures need somewhere to walk to");
    if (ListSize(f, "moneyHoles") < MobController::kSpoutAt.size())
        throw TemplateError(
            map.File(), at + "/moneyHoles",
            "the stage throws money from " + std::to_string(MobController::kSpoutAt.size()) + " spouts");
    // A stage with no pick-ups needs neither points nor a template for them.
    if (buffs > 0 && ListSize(f, "buffSpawnPoints") == 0)
        throw TemplateError(map.File(), at + "/buffSpawnPoints", "pick-ups to take need points to appear at");
    if (ListSize(f, "mobs") == 0) throw TemplateError(map.File(), at + "/mobs", "no creature templates");
    // The size check above guarantees that `mobs` exists and is an array, which indexing a const
    // JSON object needs.
    for (std::size_t i = 0; i < f["mobs"].size(); ++i)
        CheckTemplate(library, map, at + "/mobs/" + std::to_string(i), f["mobs"][i]);
    // A missing `buff` becomes a null value, which CheckTemplate refuses because it is not a
    // string.
    if (buffs > 0) CheckTemplate(library, map, at + "/buff", f.value("buff", Json()));
}

}  // namespace

void CheckBonusMaps(const TemplateLibrary& library, const ConfigManager& config) {
    const MapConfig& m = config.Map;
    for (std::size_t i = 0; i < m.bonusMapTemplates.size(); ++i) {
        const auto map = library.Find(m.bonusMapTemplates[i]);
        if (map == nullptr)
            throw ConfigError(m.sourceFile, "/bonusMapTemplates/" + std::to_string(i),
                              "no template named \"" + m.bonusMapTemplates[i] + "\"");
        CheckStage(library, *map);
    }
}

}  // namespace sinkhole
