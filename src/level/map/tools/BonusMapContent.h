// BonusMapContent.h: what the map content generator adds for the bonus level: each bonus map's stage
// (spawn, wander and pick-up points, money spouts, the indicator) and the creature, pick-up and effect
// templates.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sinkhole::bonus_content {

using Json = nlohmann::ordered_json;

inline constexpr int kMobsCount = 20;
inline constexpr int kBuffsCount = 2;

// Appends the stage and the indicator to a bonus map template (the `index`-th bonus map, of that length).
void AddStage(Json& mapTemplate, int index, float length);
// The templates the stages name, by file stem.
std::vector<std::pair<std::string, Json>> Templates();

}  // namespace sinkhole::bonus_content
