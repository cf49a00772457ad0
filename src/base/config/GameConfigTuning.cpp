// GameConfigTuning.cpp: the level-tuning calculator: income estimate, upgrade-price curve, storing a record.
#include "base/config/GameConfig.h"

#include <cmath>

#include "base/config/ConfigError.h"

namespace sinkhole {

namespace {
// Works out what a level's props earn and what its upgrades cost, on working fields these methods
// share. GetLevelDetailed fills the fields from the level list, EstimateLevelStat turns tier
// counts into incomes and costs, LinearizeUpgradePriceCurve goes the other way and fits R and the
// price curve to the incomes, and Save puts the result back into the list. Load a level before
// saving it: Save places the record by levelToConfig but leaves the level number inside the record
// as loading set it.
constexpr int kUpgradeCountLimit = 98;
}  // namespace

double GameConfig::CumulativeUpgradeCost(int count) const {
    double sum = 0.0;
    // Upgrades are numbered from 1; a count of 0 or less skips the loop and costs nothing.
    for (int k = 1; k <= count; ++k) {
        sum += upgradePriceCurveRescaleFactor *
               static_cast<double>(upgradePriceCurve->Evaluate(static_cast<float>(k)));
    }
    return sum;
}

int GameConfig::MaxUpgradesPaidBy(double income) const {
    double sum = 0.0;
    for (int k = 1; k <= kUpgradeCountLimit; ++k) {
        sum += upgradePriceCurveRescaleFactor *
               static_cast<double>(upgradePriceCurve->Evaluate(static_cast<float>(k)));
        // The upgrade that first passes the income is not counted, while an exact match is paid:
        // prices 10, 15 and 22.5 give 2 upgrades for an income of 25 but 1 for 24.
        if (sum > income) return k - 1;
    }
    return kUpgradeCountLimit;
}

void GameConfig::EstimateLevelStat() {
    // Each estimate marks the work unsaved, including the one that ends a load; Save clears the
    // mark.
    unSavedChange = true;
    totalObjectCount = tierOneObstacleCount + tierTwoObstacleCount + tierThreeObstacleCount;
    const double p1 = GetObstaclePrice(levelToConfig, ItemTier::TIER1);
    const double p2 = GetObstaclePrice(levelToConfig, ItemTier::TIER2);
    const double p3 = GetObstaclePrice(levelToConfig, ItemTier::TIER3);
    cumulativeIncomeFromTierOne = p1 * tierOneObstacleCount;
    // Incomes add up over the tiers: prices 1, 4 and 10 with counts 40, 10 and 5 give 40, 80 and
    // 130.
    cumulativeIncomeFromTierTwo = p1 * tierOneObstacleCount + p2 * tierTwoObstacleCount;
    cumulativeIncomeFromTierThree =
        p1 * tierOneObstacleCount + p2 * tierTwoObstacleCount + p3 * tierThreeObstacleCount;

    const int u2 = upgradeRequiredToReachTierTwo;
    const int u3 = upgradeRequiredToReachTierThree;
    const int m = maxUpgradeRecommendedAfterTierThree;
    // Three stats, each bought up to the tier.
    recommendUpgradeCostTierOne = 3.0 * CumulativeUpgradeCost(u2);
    // u3 and m count on from the tier before, so values of 2, 3 and 4 cover upgrades 1 to 2, 1 to
    // 5 and 1 to 9 of each stat.
    recommendUpgradeCostTierTwo = 3.0 * CumulativeUpgradeCost(u2 + u3);
    recommendUpgradeCostTierThree = 3.0 * CumulativeUpgradeCost(u2 + u3 + m);

    // Here the whole income goes into a single stat, hence no factor of three.
    maxSingleUpgradeCountTierOne = MaxUpgradesPaidBy(cumulativeIncomeFromTierOne);
    maxSingleUpgradeCountTierTwo = MaxUpgradesPaidBy(cumulativeIncomeFromTierTwo);
    maxSingleUpgradeCountTierThree = MaxUpgradesPaidBy(cumulativeIncomeFromTierThree);
}

void GameConfig::LinearizeUpgradePriceCurve() {
    auto fail = [&](const char* field, const std::string& problem) {
        throw ConfigError(sourceFile, std::string("/") + field, problem);
    };
    const int u2 = upgradeRequiredToReachTierTwo;
    const int u3 = upgradeRequiredToReachTierThree;
    const int m = maxUpgradeRecommendedAfterTierThree;
    // Each tier's upgrades cost base * (1.5^n - 1) * 2, so a tier needing no upgrade leaves its base
    // undefined.
    if (u2 < 1) fail("upgradeRequiredToReachTierTwo", "must be 1 or more to derive the upgrade prices");
    if (u3 < 1) fail("upgradeRequiredToReachTierThree", "must be 1 or more to derive the upgrade prices");
    if (m < 1) fail("maxUpgradeRecommendedAfterTierThree", "must be 1 or more to derive the upgrade prices");

    EstimateLevelStat();  // the incomes of the current counts
    const double i1 = cumulativeIncomeFromTierOne;
    const double i2 = cumulativeIncomeFromTierTwo;
    const double i3 = cumulativeIncomeFromTierThree;
    // The negated test makes a NaN income fail as well.
    if (!(i1 > 0.0))
        fail("tierOneObstacleCount", "tier-one props bring no income, so their upgrades cannot be priced");
    if (!(i2 - i1 > 0.0))
        fail("tierTwoObstacleCount", "tier-two props bring no income, so their upgrades cannot be priced");
    if (!(i3 - i2 > 0.0))
        fail("tierThreeObstacleCount", "tier-three props bring no income, so the price scale R would be 0");

    auto growth = [](int n) { return static_cast<double>(std::pow(1.5f, static_cast<float>(n))); };
    upgradePriceCurve->Clear();
    // A third of the tier's own income pays for one stat, and the base is the price of its first
    // upgrade when each next one costs 1.5 times as much. With u2 = 2 and i1 = 75, 25 / ((2.25 -
    // 1) * 2) gives 10, and 10 + 15 spends the 25.
    const double base1 = (i1 / 3.0) / ((growth(u2) - 1.0) * 2.0);
    const double base2 = ((i2 - i1) / 3.0) / ((growth(u3) - 1.0) * 2.0);
    const double base3 = ((i3 - i2) / 3.0) / ((growth(m) - 1.0) * 2.0);
    // This R puts the last recommended upgrade, at u2 + u3 + m, at curve value 7.
    const double r = base3 * growth(m - 1) / 7.0;
    // A very large m ends here: at 219 the single-precision growth(m) overflows to infinity, so
    // base3 and r become 0.
    if (!std::isfinite(r) || !(r > 0.0))
        fail("upgradePriceCurveRescaleFactor", "the derived price scale is not a finite positive number");
    upgradePriceCurveRescaleFactor = r;

    auto key = [&](int time, double value) {
        upgradePriceCurve->AddKey(static_cast<float>(time), static_cast<float>(value));
    };
    // Keys hold prices divided by R, at the first and last upgrade of each tier. A tier of one
    // upgrade puts both its keys at the same time with the same value, since growth(0) is 1.
    key(1, base1 / r);
    key(u2, growth(u2 - 1) * (base1 / r));
    key(u2 + 1, base2 / r);
    key(u2 + u3, growth(u3 - 1) * (base2 / r));
    key(u2 + u3 + 1, base3 / r);
    key(u2 + u3 + m, growth(m - 1) * (base3 / r));
    key(u2 + u3 + m + 15, base3 * 15.0 / r);
    // The first estimate took its costs and counts from the old curve and R, so they are worked
    // out again.
    EstimateLevelStat();
}

void GameConfig::GetLevelDetailed() {
    if (levelToConfig <= 0) return;
    const LevelConfigurationDetailed* found = nullptr;
    for (const auto& record : LevelConfigList) {
        if (record.level == levelToConfig) {
            found = &record;
            break;
        }
    }
    if (found != nullptr) {
        currentLevelConfig = *found;
    } else {
        // A new record starts with no props and an empty curve but takes over the R last in use.
        currentLevelConfig = LevelConfigurationDetailed(
            levelToConfig, 0, 0, 0, GetObstaclePrice(levelToConfig, ItemTier::TIER1),
            GetObstaclePrice(levelToConfig, ItemTier::TIER2),
            GetObstaclePrice(levelToConfig, ItemTier::TIER3), std::make_shared<tween::Curve>(),
            upgradePriceCurveRescaleFactor, 0, 0.0);
    }
    levelToConfigLabel = currentLevelConfig.level;
    tierOneObstacleCount = currentLevelConfig.tierOneObstacleCount;
    tierTwoObstacleCount = currentLevelConfig.tierTwoObstacleCount;
    tierThreeObstacleCount = currentLevelConfig.tierThreeObstacleCount;
    totalObjectCount = tierOneObstacleCount + tierTwoObstacleCount + tierThreeObstacleCount;
    // The calculator and currentLevelConfig now hold the same curve object, so a refit changes it
    // for both.
    upgradePriceCurve = currentLevelConfig.upgradePriceCurve;
    upgradePriceCurveRescaleFactor = currentLevelConfig.upgradePriceCurveRescaleFactor;
    EstimateLevelStat();
}

void GameConfig::Save() {
    currentLevelConfig.tierOneObstacleCount = tierOneObstacleCount;
    currentLevelConfig.tierTwoObstacleCount = tierTwoObstacleCount;
    currentLevelConfig.tierThreeObstacleCount = tierThreeObstacleCount;
    currentLevelConfig.upgradePriceCurve = upgradePriceCurve;
    currentLevelConfig.upgradePriceCurveRescaleFactor = upgradePriceCurveRescaleFactor;
    currentLevelConfig.estimateSessionTime = estimateSessionTime;
    currentLevelConfig.totalIncome = cumulativeIncomeFromTierThree;

    bool placed = false;
    // Relies on the list being sorted already. With levels 1, 2 and 4, saving 3 inserts before 4,
    // saving 2 replaces, and saving 5 falls through to the append. The loop must stop after an
    // insert, which invalidates its iterator.
    for (auto it = LevelConfigList.begin(); it != LevelConfigList.end(); ++it) {
        if (it->level > levelToConfig) {
            LevelConfigList.insert(it, currentLevelConfig);
            placed = true;
            break;
        }
        if (it->level == levelToConfig) {
            *it = currentLevelConfig;
            placed = true;
            break;
        }
    }
    if (!placed) LevelConfigList.push_back(currentLevelConfig);
    unSavedChange = false;
}

// Red for the levels ValidateLevelToConfigInput rejects, green for the rest.
glm::vec4 GameConfig::GetColorForLevelToConfigInput() const {
    return levelToConfig <= 0 ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
}

glm::vec4 GameConfig::CheckUnsaveChange() const {
    return unSavedChange ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(1.0f);
}

}  // namespace sinkhole
