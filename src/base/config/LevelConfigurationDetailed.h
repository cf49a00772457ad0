// LevelConfigurationDetailed.h: one designed level: prop counts per tier, its income and upgrade prices.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/tween/Curve.h"

namespace sinkhole {

class JsonFields;

// Props a level may hold (a layout holds each level's props: the designed ones about 80).
inline constexpr int kMaxPropsPerLevel = 10000;
// Prices, incomes and price factors of a level record.
inline constexpr double kMaxLevelAmount = 1e30;

class LevelConfigurationDetailed {
public:
    LevelConfigurationDetailed() = default;
    LevelConfigurationDetailed(int level, int tierOneCount, int tierTwoCount, int tierThreeCount,
                               double tierOnePrice, double tierTwoPrice, double tierThreePrice,
                               std::shared_ptr<tween::Curve> upgradePriceCurve, double rescaleFactor,
                               int estimateSessionTime, double totalIncome);

    // A new record with the same values; the curve object is shared, not copied.
    LevelConfigurationDetailed GetNewInstance() const { return *this; }

    // R times the price curve at `level`: the price of that upgrade of one stat.
    double GetUpgradePriceByLevel(int level) const;

    int TotalObstacleCount() const {
        return tierOneObstacleCount + tierTwoObstacleCount + tierThreeObstacleCount;
    }

    // The prices at the record's creation (kept for display; play prices props by the level).
    double TierOneObstaclePrice() const { return tierOneObstaclePrice_; }
    double TierTwoObstaclePrice() const { return tierTwoObstaclePrice_; }
    double TierThreeObstaclePrice() const { return tierThreeObstaclePrice_; }

    // Reads and checks one record; `fields` names the file and the record's place for messages.
    static LevelConfigurationDetailed FromJson(const JsonFields& fields);
    nlohmann::json ToJson() const;

    int level = 0;
    int tierOneObstacleCount = 0;
    int tierTwoObstacleCount = 0;
    int tierThreeObstacleCount = 0;
    int estimateSessionTime = 0;
    double upgradePriceCurveRescaleFactor = 0.0;
    double totalIncome = 0.0;
    std::shared_ptr<tween::Curve> upgradePriceCurve = std::make_shared<tween::Curve>();

private:
    double tierOneObstaclePrice_ = 0.0;
    double tierTwoObstaclePrice_ = 0.0;
    double tierThreeObstaclePrice_ = 0.0;
};

}  // namespace sinkhole
