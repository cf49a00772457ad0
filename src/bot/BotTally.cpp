// BotTally.cpp: money, purchases and swallowed props as the autopilot saw them; the state hash.
#include "bot/BotTally.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/MapController.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/SellingSiteBehavior.h"
#include "gameplay/hole/HoleBehavior.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "platform/runtime/GameObject.h"
#include "play/GameApp.h"
#include "play/LevelHole.h"

namespace sinkhole {
namespace {

// Keeps the autopilot's running totals by comparing what the game shows now with what it showed at
// the last look, and condenses the game's state into a hash and report entries. Observe holds the
// last money, statistic levels, stack size and unit count, adds the differences to the totals, and
// has CheckHolder compare the holder's counter with the units on its stack; a mismatch goes
// through Break into the list of broken rules. StateHash and AddStateToReport do not use those
// totals: they read the game afresh at each call.
int TotalLevels(const RuntimeData& runtime) {
    return runtime.TotalScaleLevel.Value() + runtime.TotalSpeedLevel.Value() +
           runtime.TotalCapacityLevel.Value();
}

// Sums units rather than entries: three props worth 1, 2 and 3 units give 6. An entry whose object
// is gone or carries no ObstacleBehavior adds nothing.
int UnitsOnStack(const ConsumedObstacleHolder& holder) {
    int units = 0;
    for (const Ref<GameObject>& held : holder.ConsumedObstacles) {
        const GameObject* object = held.Get();
        if (object == nullptr) continue;
        if (const auto* prop = object->GetComponent<ObstacleBehavior>()) units += prop->Units();
    }
    return units;
}

}  // namespace

void BotTally::Break(std::string rule) {
    // One line per rule is enough to find it; a rule broken every frame would otherwise flood the report.
    for (const std::string& known : broken_) {
        if (known == rule) return;
    }
    broken_.push_back(std::move(rule));
}

// Works on differences between calls, so moves within one interval show only as their net. Money
// seen as 100, 150, then 120 gives 50 earned and 30 spent; seen as 100, then 120, it gives 20
// earned.
void BotTally::Observe(const GameApp& game) {
    const GameManager* manager = game.Manager();
    if (manager == nullptr || !manager->RuntimeData) return;
    const RuntimeData& runtime = *manager->RuntimeData;
    const double money = runtime.Money.Value();
    const int levels = TotalLevels(runtime);
    // The first look only sets the baseline; without it the starting money and levels would count
    // as earned and bought.
    if (!seen_) {
        seen_ = true;
        money_ = money;
        totalLevels_ = levels;
    }
    if (money > money_) earned_ += money - money_;
    if (money < money_) spent_ += money_ - money;
    money_ = money;
    if (levels > totalLevels_) upgrades_ += levels - totalLevels_;
    totalLevels_ = levels;

    const LevelHole* hole = game.Hole();
    const ConsumedObstacleHolder* holder = hole != nullptr ? hole->Parts().holder : nullptr;
    // Another holder, or none, sets a new baseline, so props already on its stack are not counted
    // as swallowed and the sizes of two holders are not compared. The kept pointer serves for this
    // comparison only and is not read through.
    if (holder != holder_) {
        holder_ = holder;
        stack_ = holder != nullptr ? holder->ConsumedObstacles.size() : 0;
        count_ = holder != nullptr ? holder->consumedObstacleCount.Value() : 0;
    }
    if (holder == nullptr) return;
    const std::size_t stack = holder->ConsumedObstacles.size();
    const int count = holder->consumedObstacleCount.Value();
    // Past this point something changed on the stack or in the counter, so the holder check runs
    // on changes and not on every frame.
    if (stack == stack_ && count == count_) return;
    // New props land on top of the stack; selling takes from the top.
    for (std::size_t i = stack_; i < stack; ++i) {
        const GameObject* object = holder->ConsumedObstacles[i].Get();
        const auto* prop = object != nullptr ? object->GetComponent<ObstacleBehavior>() : nullptr;
        if (prop == nullptr) continue;
        // TIER1 is 0, so the enum value is the index into the counters; a value outside them is
        // left out of the count.
        const int tier = static_cast<int>(prop->itemTier);
        if (tier >= 0 && tier < kTiers) ++perTier_[static_cast<std::size_t>(tier)];
    }
    stack_ = stack;
    count_ = count;
    // A finished level sells the stack at once but keeps the count until the next level resets it.
    if (hole->Parts().behavior != nullptr && hole->Parts().behavior->IsPlaying()) CheckHolder(*holder);
}

void BotTally::CheckHolder(const ConsumedObstacleHolder& holder) {
    // Counts the comparisons made, passed or not, so a report without broken rules can be told
    // from one where nothing was compared.
    ++holderChecks_;
    const int units = UnitsOnStack(holder);
    if (units != holder.consumedObstacleCount.Value()) {
        Break("holder: the count (" + std::to_string(holder.consumedObstacleCount.Value()) +
              " units) differs from the props on its stack (" + std::to_string(units) + " units)");
    }
}

void BotTally::AddToReport(nlohmann::json& report) const {
    // A braced list of pairs that start with a string becomes a JSON object; a braced list of
    // plain numbers, as for the statistic levels below, becomes an array.
    report["props_swallowed"] = {
        {"tier1", perTier_[0]}, {"tier2", perTier_[1]}, {"tier3", perTier_[2]}, {"endgame", endgame_}};
    // Bonus levels apart from the normal ones: their creatures are not props.
    report["bonus"] = {{"levels", bonusLevels_}, {"creatures_swallowed", creatures_}};
    report["money_earned"] = earned_;
    report["money_spent"] = spent_;
    report["upgrades_bought"] = upgrades_;
    report["holder_checks"] = holderChecks_;
}

// Each value changes the running hash in turn, so the order of the reads is part of the result:
// moving, adding or dropping one changes the hash for the same game state. A manager, hole, level
// or main map that is absent is passed over.
std::uint64_t StateHash(const GameApp& game) {
    std::uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](std::int64_t value) {
        auto bits = static_cast<std::uint64_t>(value);
        // Takes the eight bytes from lowest to highest by shifting, so the result does not depend
        // on the machine's byte order.
        for (int i = 0; i < 8; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffU;
            hash *= 1099511628211ULL;
        }
    };
    auto tenths = [](float v) {
        // Rounds to whole tenths, so 1.26 becomes 13 and a drift smaller than the rounding step
        // usually leaves the hash alone.
        return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 10.0));
    };
    if (const GameManager* manager = game.Manager()) {
        if (manager->data) mix(manager->data->User.Level);
        if (manager->RuntimeData) {
            const RuntimeData& runtime = *manager->RuntimeData;
            // Whole cents: 12.34 is mixed in as 1234.
            mix(std::llround(runtime.Money.Value() * 100.0));
            mix(runtime.ScaleLevel.Value());
            mix(runtime.SpeedLevel.Value());
            mix(runtime.CapacityLevel.Value());
        }
    }
    if (const LevelHole* hole = game.Hole()) {
        const glm::vec3 at = hole->Parts().behavior->GetTransform().Position();
        mix(tenths(at.x));
        mix(tenths(at.z));
    }
    if (const LevelManager* level = game.Level()) {
        if (const MapFlow* main = level->Loader().MainMap()) {
            const std::vector<ObstacleBehavior*> props = main->StandingProps();
            // The number of props goes in ahead of their places, so the hash also reflects how
            // many there are.
            mix(static_cast<std::int64_t>(props.size()));
            for (const ObstacleBehavior* prop : props) {
                const glm::vec3 at = prop->GetTransform().Position();
                mix(tenths(at.x));
                mix(tenths(at.y));
                mix(tenths(at.z));
            }
        }
    }
    return hash;
}

void AddStateToReport(const GameApp& game, nlohmann::json& report) {
    // Written as text because a 64-bit value can exceed 2^53, beyond which readers that keep JSON
    // numbers as doubles lose digits.
    report["state_hash"] = std::to_string(StateHash(game));
    if (const GameManager* manager = game.Manager(); manager != nullptr && manager->RuntimeData) {
        const RuntimeData& runtime = *manager->RuntimeData;
        report["stat_levels"] = {runtime.ScaleLevel.Value(), runtime.SpeedLevel.Value(),
                                 runtime.CapacityLevel.Value()};
    }
    nlohmann::json props = nlohmann::json::array();
    // As a save sees the level: the money owner's waiting amounts and the props through the mouth, which
    // count as held and are not standing.
    double inLevel = 0.0;
    std::vector<const GameObject*> inMouth;
    if (const GameManager* manager = game.Manager()) inLevel += manager->Money().Waiting();
    if (const LevelHole* hole = game.Hole()) inLevel += hole->ReadMouth(inMouth).money;
    if (const LevelManager* level = game.Level()) {
        if (const MapFlow* main = level->Loader().MainMap()) {
            for (const ObstacleBehavior* prop : main->StandingProps()) {
                // Props in the mouth already gave their money to the sum above; listing them here
                // as well would count them twice.
                if (std::find(inMouth.begin(), inMouth.end(), &prop->Object()) != inMouth.end()) continue;
                const glm::vec3 at = prop->GetTransform().Position();
                props.push_back({at.x, at.y, at.z, prop->itemIndex});
            }
        }
    }
    report["standing_props"] = props;
    // What a save adds to Money for the level in progress: everything on its way to the player.
    report["money_in_level"] = inLevel;
}

}  // namespace sinkhole
