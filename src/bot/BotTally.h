// BotTally.h: what the autopilot counts while it plays, the holder checks it makes, and the state hash.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sinkhole {

class ConsumedObstacleHolder;
class GameApp;

// Everything is read from what the game shows (money, statistic levels, the stack in the holder), on
// change; nothing here changes the game.
class BotTally {
public:
    static constexpr int kTiers = 3;

    // Once per frame: money moved, statistic levels bought, props that landed in the holder.
    void Observe(const GameApp& game);
    // An end-of-level prop was seen swallowed.
    void EndgameSwallowed() { ++endgame_; }
    // A bonus level began; a creature of its stage was swallowed.
    void BonusLevelPlayed() { ++bonusLevels_; }
    void CreatureSwallowed() { ++creatures_; }
    int BonusLevels() const { return bonusLevels_; }
    int Creatures() const { return creatures_; }

    const std::array<int, kTiers>& PropsPerTier() const { return perTier_; }
    int EndgameProps() const { return endgame_; }
    double MoneyEarned() const { return earned_; }
    double MoneySpent() const { return spent_; }
    int UpgradesBought() const { return upgrades_; }
    int HolderChecks() const { return holderChecks_; }
    const std::vector<std::string>& Broken() const { return broken_; }

    void AddToReport(nlohmann::json& report) const;

private:
    void CheckHolder(const ConsumedObstacleHolder& holder);
    void Break(std::string rule);

    std::array<int, kTiers> perTier_{};
    int endgame_ = 0;
    int bonusLevels_ = 0;
    int creatures_ = 0;
    double earned_ = 0.0;
    double spent_ = 0.0;
    int upgrades_ = 0;
    int holderChecks_ = 0;
    std::vector<std::string> broken_;

    bool seen_ = false;
    double money_ = 0.0;
    int totalLevels_ = 0;
    const ConsumedObstacleHolder* holder_ = nullptr;
    std::size_t stack_ = 0;
    int count_ = 0;
};

// A hash of the game's state: the level, money to the cent, the three statistic levels, the hole's place
// and every standing prop's place to a tenth of a unit, in hierarchy order.
std::uint64_t StateHash(const GameApp& game);
// Adds "state_hash", "stat_levels" (scale, speed, capacity) and "standing_props" (x, y, z and template index
// of each, in hierarchy order) and "money_in_level" (what a save adds to Money for the level in progress) to
// a report: what a restart must give back.
void AddStateToReport(const GameApp& game, nlohmann::json& report);

}  // namespace sinkhole
