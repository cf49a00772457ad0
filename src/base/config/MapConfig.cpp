// MapConfig.cpp: level-to-map lookups and reading the map list file.
#include "base/config/MapConfig.h"

#include <cstdint>

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"
#include "base/util/Utils.h"

namespace sinkhole {

namespace {

// Levels are widened before they are made zero-based, so even the lowest int wraps without overflow.
const std::string& Wrap(const std::vector<std::string>& list, std::int64_t index, const std::string& file,
                        const char* field) {
    // Must come before the remainder below, which would otherwise divide by zero.
    if (list.empty()) throw ConfigError(file, std::string("/") + field, "the list is empty");
    const auto count = static_cast<std::int64_t>(list.size());
    const std::int64_t r = index % count;
    // In C++ the remainder takes the sign of the index, so negative results are moved up by one
    // length. In a list of 5, level 6 has index 5 and gives entry 0; level 0 has index -1 and
    // gives entry 4. The result refers into the list and is valid only while the list is
    // unchanged.
    return list[static_cast<std::size_t>(r < 0 ? r + count : r)];
}

// (level - 1) div 3, rounding down for levels below 1 as well.
std::int64_t BonusGroup(int level) {
    const std::int64_t zeroBased = static_cast<std::int64_t>(level) - 1;
    // Plain division rounds toward zero and would put levels 0 and -1 in the group of levels 1 to
    // 3. Adding 2 before dividing rounds the other way: level 0 gives -((1 + 2) / 3) = -1, and
    // level -3 gives -((4 + 2) / 3) = -2.
    return zeroBased >= 0 ? zeroBased / 3 : -((-zeroBased + 2) / 3);
}

}  // namespace

const std::string& MapConfig::GetMapTemplateForLevel(int level) const {
    return Wrap(mapTemplates, static_cast<std::int64_t>(level) - 1, sourceFile, "mapTemplates");
}
const std::string& MapConfig::GetHalloweenMapTemplateForLevel(int level) const {
    return Wrap(halloweenMapTemplates, static_cast<std::int64_t>(level) - 1, sourceFile,
                "halloweenMapTemplates");
}
const std::string& MapConfig::GetBonusMapTemplateForLevel(int level) const {
    // The group number is the index, so with two bonus maps levels 7 to 9 (group 2) return to the
    // first.
    return Wrap(bonusMapTemplates, BonusGroup(level), sourceFile, "bonusMapTemplates");
}
const std::string& MapConfig::GetMapObstacleTemplateForLevel(int level) const {
    return Wrap(mapObstacleTemplates, static_cast<std::int64_t>(level) - 1, sourceFile,
                "mapObstacleTemplates");
}
const std::string& MapConfig::GetHalloweenMapObstacleTemplateForLevel(int level) const {
    return Wrap(halloweenMapObstacleTemplates, static_cast<std::int64_t>(level) - 1, sourceFile,
                "halloweenMapObstacleTemplates");
}

const MapMaterial& MapConfig::GetRandomMapMaterial(Random& random) const {
    // The pick needs at least one entry, so an empty list is refused before the generator is used.
    if (mapMaterials.empty()) throw ConfigError(sourceFile, "/mapMaterials", "the list is empty");
    return Utils::GetRandom(random, mapMaterials);
}

// Missing lists are accepted here and come out empty; Validate is what refuses them, so it has to
// run after this. A throw part way leaves the fields read so far already replaced.
void MapConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    mapTemplates = f.StringList("mapTemplates");
    halloweenMapTemplates = f.StringList("halloweenMapTemplates");
    bonusMapTemplates = f.StringList("bonusMapTemplates");
    mapObstacleTemplates = f.StringList("mapObstacleTemplates");
    halloweenMapObstacleTemplates = f.StringList("halloweenMapObstacleTemplates");
    // The string lists are assigned whole, but materials are appended one by one, so a second read
    // would otherwise keep the old ones.
    mapMaterials.clear();
    for (const JsonFields& material : f.ObjectList("mapMaterials")) {
        MapMaterial entry;
        entry.name = material.String("name", "");
        // An empty name is treated the same as an absent one.
        if (entry.name.empty()) material.Fail("name", "is missing");
        // Color would quietly return its default, white, for a missing field, so presence is
        // tested first.
        if (!material.Has("color")) material.Fail("color", "is missing");
        entry.color = material.Color("color", entry.color);
        mapMaterials.push_back(entry);
    }
}

// Stops at the first problem found, taking the lists in the order of the table below.
void MapConfig::Validate() const {
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"mapTemplates", &mapTemplates},
        {"halloweenMapTemplates", &halloweenMapTemplates},
        {"bonusMapTemplates", &bonusMapTemplates},
        {"mapObstacleTemplates", &mapObstacleTemplates},
        {"halloweenMapObstacleTemplates", &halloweenMapObstacleTemplates},
    };
    for (const auto& [field, list] : lists) {
        if (list->empty()) throw ConfigError(sourceFile, std::string("/") + field, "the list is empty");
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The index goes into the pointer, so an empty third name is reported at
            // "/mapTemplates/2".
            if ((*list)[i].empty())
                throw ConfigError(sourceFile, std::string("/") + field + "/" + std::to_string(i),
                                  "the template name is empty");
        }
    }
    // Material names and colours were already checked while reading, so only the count is left to
    // test.
    if (mapMaterials.empty()) throw ConfigError(sourceFile, "/mapMaterials", "the list is empty");
}

}  // namespace sinkhole
