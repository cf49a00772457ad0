// BonusContentCheck.h: the check of every bonus map's stage, made once at load.
#pragma once

namespace sinkhole {

class ConfigManager;
class TemplateLibrary;

// Each bonus map must carry one MobController whose stage can run: mobsCount from 1 to 29 (the reward
// pays for 30 - mobsCount creatures, so 30 or more would pay nothing or less), at least mobsCount spawn
// points, wander points, four money spouts, pick-up points when there are pick-ups to take, and creature
// and pick-up templates that exist. Throws TemplateError naming the map's file.
void CheckBonusMaps(const TemplateLibrary& library, const ConfigManager& config);

}  // namespace sinkhole
