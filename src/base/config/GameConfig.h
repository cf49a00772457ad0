// GameConfig.h: the economy: prop prices, hole statistics by upgrade level, the level list and its tuner.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/config/ItemTier.h"
#include "base/config/LevelConfigurationDetailed.h"
#include "platform/tween/Curve.h"

namespace sinkhole {

class JsonFields;

class GameConfig {
public:
    GameConfig() = default;
    virtual ~GameConfig() = default;
    GameConfig(const GameConfig&) = default;
    GameConfig& operator=(const GameConfig&) = default;

    // --- Play -------------------------------------------------------------------------------------
    // 25^(level - 1) times the price curve at 1, 2 or 3 for tiers one to three (0 for anything else).
    // The level's exponent is capped (GrowthExponentCap) so prices stay finite at every level.
    double GetObstaclePrice(int level, ItemTier tier) const;
    double GetObstaclePrice(int level, int tier) const;
    // Record (level - 1) mod n, a fresh copy each call; from the second cycle on its R grows by
    // q^((level - 1) - index) with q = price curve(3) / price curve(1). Throws ConfigError on an
    // empty level list.
    LevelConfigurationDetailed GetLevelConfigurationDetailedByLevel(int currentLevel) const;
    float GetPlayerSpeedByLevel(int level) const {
        return playerSpeedCurve.Evaluate(static_cast<float>(level));
    }
    float GetPlayerScaleByLevel(int level) const {
        return playerScaleCurve.Evaluate(static_cast<float>(level));
    }
    float GetPlayerCapacityByLevel(int level) const {
        return playerCapacityCurve.Evaluate(static_cast<float>(level));
    }
    // (1, 1, 1) times the tier's scale factor; (1, 1, 1) for any other tier value.
    glm::vec3 GetObstacleScale(int tier) const;

    // What an upgrade priced `price` costs when paid from `money`: never less than a share of the money
    // large enough to change it, or at a large balance the price would round away and buy for nothing.
    static double PayablePrice(double price, double money) {
        return std::max(price, money * kMinPriceShareOfMoney);
    }
    static constexpr double kMinPriceShareOfMoney = 1e-15;  // about 4.5 units in the last place

    // q of the level cycling, computed in single precision as the curve gives it.
    float PriceRatioTierThreeToOne() const;
    // The highest level exponent at which both 25^e and q^e stay below kMaxGrowthFactor. Levels up to
    // cap + 1 are priced exactly by the formula; higher levels are priced like level cap + 1.
    int GrowthExponentCap() const;
    static constexpr double kLevelPriceBase = 25.0;
    // Bounds of the economy file: well beyond any tuning, well inside what play can take.
    static constexpr float kMaxTierFactor = 1000.0f;  // a tier's scale factor and holder units
    static constexpr float kMaxPlayerSpeed = 1000.0f;  // metres per second
    static constexpr float kMaxPlayerScale = 1000.0f;
    static constexpr float kMaxPlayerCapacity = 1e6f;  // holder units
    static constexpr float kMaxPropPrice = 1e30f;  // the selling price curve
    static constexpr double kMaxGrowthFactor = 1e280;

    // --- Tuning (authoring only) -------------------------------------------------------------------
    // Loads the record of `levelToConfig` (or a new empty one) into the calculator, then estimates.
    void GetLevelDetailed();
    // Incomes per tier, recommended upgrade costs and the single-upgrade counts, from the counts.
    void EstimateLevelStat();
    // Derives R and the upgrade-price curve from the incomes (growth 1.5 per upgrade), then estimates.
    // Throws ConfigError when an input would divide by zero (U2, U3 or M below 1, a tier with no income).
    void LinearizeUpgradePriceCurve();
    // Writes the calculator's result into the level list, keeping it sorted by level.
    void Save();
    bool ValidateLevelToConfigInput() const { return levelToConfig > 0; }
    glm::vec4 GetColorForLevelToConfigInput() const;
    glm::vec4 CheckUnsaveChange() const;
    // The running count of upgrades of one stat that `income` pays for, at most 98.
    int MaxUpgradesPaidBy(double income) const;
    // R times the price curve summed over upgrades 1..count (0 for count 0).
    double CumulativeUpgradeCost(int count) const;

    // --- Loading -----------------------------------------------------------------------------------
    // Reads the fields of the economy file (not the level list) and checks them.
    void ReadFields(const JsonFields& fields);
    // Reads the level list file's records, checks each and their order.
    void ReadLevelList(const JsonFields& fields);
    nlohmann::json LevelListToJson() const;
    // Checks what play needs: price curve keys with curve(1) and curve(3) above 0, player curves with
    // keys, progress required in (0, 0.95], a level list that is not empty. Throws ConfigError.
    void Validate() const;

    // Where the two files were read from, for messages.
    std::string sourceFile = "game.json";
    std::string levelListFile = "game_levels.json";

    // --- Fields read in play ------------------------------------------------------------------------
    int interAdsInterval = 30;
    int MaxOfflineRemindMinute = 720;
    std::vector<LevelConfigurationDetailed> LevelConfigList;
    tween::Curve obstacleSellingPriceCurve;
    float tierOneObstacleScaleFactor = 0.0f;
    float tierTwoObstacleScaleFactor = 0.0f;
    float tierThreeObstacleScaleFactor = 0.0f;
    float tierOneObstacleCapactity = 0.0f;
    float tierTwoObstacleCapacity = 0.0f;
    float tierThreeObstacleCapacity = 0.0f;
    tween::Curve playerSpeedCurve;
    tween::Curve playerScaleCurve;
    tween::Curve playerCapacityCurve;
    int upgradeRequiredToReachTierTwo = 0;
    int upgradeRequiredToReachTierThree = 0;
    int maxUpgradeRecommendedAfterTierThree = 0;
    float levelProgressPercentageRequired = 0.0f;
    std::string endgameObstacles;  // template name
    std::vector<std::string> buffs;  // template names; kept, not read by play

    // --- Calculator fields (authoring only) ---------------------------------------------------------
    LevelConfigurationDetailed currentLevelConfig;
    int levelToConfig = 1;
    int levelToConfigLabel = 0;
    int tierOneObstacleCount = 0;
    int tierTwoObstacleCount = 0;
    int tierThreeObstacleCount = 0;
    int totalObjectCount = 0;
    int estimateSessionTime = 0;
    double upgradePriceCurveRescaleFactor = 0.0;
    std::shared_ptr<tween::Curve> upgradePriceCurve = std::make_shared<tween::Curve>();
    std::string incomeLabel = "Income";
    std::string recommendUpgradeCost = "Recommend Upgrade Cost";
    std::string maxSingleUpgradeCount = "Max Single Upgrade Count";
    double cumulativeIncomeFromTierOne = 40.0;
    double recommendUpgradeCostTierOne = 20.0;
    int maxSingleUpgradeCountTierOne = 8;
    double cumulativeIncomeFromTierTwo = 20.0;
    double recommendUpgradeCostTierTwo = 20.0;
    int maxSingleUpgradeCountTierTwo = 20;
    double cumulativeIncomeFromTierThree = 30.0;
    double recommendUpgradeCostTierThree = 20.0;
    int maxSingleUpgradeCountTierThree = 20;
    bool unSavedChange = false;
};

// The seasonal mode's economy: the same fields and operations, its own values.
class HalloweenGameConfig : public GameConfig {};

}  // namespace sinkhole
