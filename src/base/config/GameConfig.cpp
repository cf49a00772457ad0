// GameConfig.cpp: prop prices, level records by level number, and reading and checking the economy files.
#include "base/config/GameConfig.h"

#include <tuple>
#include <utility>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"

namespace sinkhole {

namespace {

// The largest whole exponent e with base^e <= limit (no cap needed for bases of 1 or less).
int LargestExponentBelow(double base, double limit) {
    // At base 1 the logarithm is 0 and the division below would fail. Written as a negation, the
    // test also catches NaN. The largest int means "no limit" to the std::min in
    // GrowthExponentCap.
    if (!(base > 1.0)) return std::numeric_limits<int>::max();
    // For base 25 and limit 1e280 this is 280 / 1.398 = 200.3, rounded down to 200.
    return static_cast<int>(std::floor(std::log(limit) / std::log(base)));
}

// Levels are taken one-based and widened, so even the lowest int has a level before it.
int PositiveModulo(std::int64_t value, int count) {
    // In C++ the remainder takes the sign of the dividend. With 10 records, level 0 arrives as -1,
    // gives -1, and becomes index 9. The count must not be 0, which the caller checks.
    const auto r = static_cast<int>(value % count);
    return r < 0 ? r + count : r;
}

std::int64_t ZeroBased(int level) {
    return static_cast<std::int64_t>(level) - 1;
}

}  // namespace

// Every level is worth 25 times the one before, which overflows a double from about level 222 on
// (and q^k of the level cycling does the same). We cap the level's exponent at the largest e for
// which both 25^e and q^e stay below 1e280, far enough under the double limit that sums of prices
// times counts, and a player's money over many more levels, stay finite. With the shipped q of 25
// the cap is 200: levels 1 to 201 are priced exactly as the formula says; from level 202 on prices
// and upgrade costs stop growing, and because both use the same capped exponent they stay in step.
int GameConfig::GrowthExponentCap() const {
    const double q = static_cast<double>(PriceRatioTierThreeToOne());
    // The stricter base wins. A q of 1000 would allow 280 / 3 = 93, so growth would stop after
    // level 94. A q of 1 or less sets no limit, and the level base alone decides.
    return std::min(LargestExponentBelow(kLevelPriceBase, kMaxGrowthFactor),
                    LargestExponentBelow(q, kMaxGrowthFactor));
}

// The growth factor q used for upgrade costs. Validate makes sure that both values are above 0 and
// that their ratio is finite, so use this on a validated config.
float GameConfig::PriceRatioTierThreeToOne() const {
    return obstacleSellingPriceCurve.Evaluate(3.0f) / obstacleSellingPriceCurve.Evaluate(1.0f);
}

// The price is the level base to the power (level - 1), times the curve's value at 1, 2 or 3 for
// the tier. At level 3, a curve value of 2 gives 25 * 25 * 2 = 1250. An unknown tier is worth 0.
double GameConfig::GetObstaclePrice(int level, int tier) const {
    int t = 0;
    // The switch maps tiers to curve positions explicitly, so the prices do not depend on the
    // numeric values of the enum.
    switch (tier) {
        case static_cast<int>(ItemTier::TIER1):
            t = 1;
            break;
        case static_cast<int>(ItemTier::TIER2):
            t = 2;
            break;
        case static_cast<int>(ItemTier::TIER3):
            t = 3;
            break;
        default:
            return 0.0;
    }
    // The cap applies upward only: level 0 has exponent -1 and a price of 1/25 of the curve value.
    const auto exponent = static_cast<double>(std::min<std::int64_t>(ZeroBased(level), GrowthExponentCap()));
    return std::pow(kLevelPriceBase, exponent) *
           static_cast<double>(obstacleSellingPriceCurve.Evaluate(static_cast<float>(t)));
}

double GameConfig::GetObstaclePrice(int level, ItemTier tier) const {
    return GetObstaclePrice(level, static_cast<int>(tier));
}

// Levels beyond the list start it again, with the upgrade cost factor raised to match. Records are
// chosen by position in the list, not by their own level number. With 10 records, level 12 takes
// index 1 and multiplies its factor by q^10; level 5 has exponent 0 and keeps its factor.
LevelConfigurationDetailed GameConfig::GetLevelConfigurationDetailedByLevel(int currentLevel) const {
    const int count = static_cast<int>(LevelConfigList.size());
    // Guards the modulo below against a count of 0 when the config was not validated.
    if (count == 0) throw ConfigError(levelListFile, "", "the level list is empty");
    const int index = PositiveModulo(ZeroBased(currentLevel), count);
    LevelConfigurationDetailed record = LevelConfigList[static_cast<std::size_t>(index)].GetNewInstance();
    const double q = static_cast<double>(PriceRatioTierThreeToOne());
    // The same capped level exponent as the prices, so a cycled record stays in step with them.
    const auto exponent =
        static_cast<double>(std::min<std::int64_t>(ZeroBased(currentLevel), GrowthExponentCap()) - index);
    record.upgradePriceCurveRescaleFactor *= std::pow(q, exponent);
    return record;
}

// The scale is uniform on all three axes. An unknown tier keeps its natural size, where
// GetObstaclePrice gives such a tier no value.
glm::vec3 GameConfig::GetObstacleScale(int tier) const {
    switch (tier) {
        case static_cast<int>(ItemTier::TIER1):
            return glm::vec3(1.0f) * tierOneObstacleScaleFactor;
        case static_cast<int>(ItemTier::TIER2):
            return glm::vec3(1.0f) * tierTwoObstacleScaleFactor;
        case static_cast<int>(ItemTier::TIER3):
            return glm::vec3(1.0f) * tierThreeObstacleScaleFactor;
        default:
            return glm::vec3(1.0f);
    }
}

// Reads first, then checks signs, presence and ranges. The scalar fields use their current value
// as the default, so reading into an object already filled keeps the old value of an optional key
// the file leaves out. Rules that involve several curve values are left to Validate.
void GameConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    interAdsInterval = f.Int("interAdsInterval", interAdsInterval);
    MaxOfflineRemindMinute = f.Int("MaxOfflineRemindMinute", MaxOfflineRemindMinute);
    obstacleSellingPriceCurve = f.Curve("obstacleSellingPriceCurve");
    tierOneObstacleScaleFactor = f.Float("tierOneObstacleScaleFactor", tierOneObstacleScaleFactor);
    tierTwoObstacleScaleFactor = f.Float("tierTwoObstacleScaleFactor", tierTwoObstacleScaleFactor);
    tierThreeObstacleScaleFactor = f.Float("tierThreeObstacleScaleFactor", tierThreeObstacleScaleFactor);
    // This spelling is the key looked up in the file. The presence list and the range table below
    // repeat it, so all three must change together.
    tierOneObstacleCapactity = f.Float("tierOneObstacleCapactity", tierOneObstacleCapactity);
    tierTwoObstacleCapacity = f.Float("tierTwoObstacleCapacity", tierTwoObstacleCapacity);
    tierThreeObstacleCapacity = f.Float("tierThreeObstacleCapacity", tierThreeObstacleCapacity);
    playerSpeedCurve = f.Curve("playerSpeedCurve");
    playerScaleCurve = f.Curve("playerScaleCurve");
    playerCapacityCurve = f.Curve("playerCapacityCurve");
    upgradeRequiredToReachTierTwo = f.Int("upgradeRequiredToReachTierTwo", upgradeRequiredToReachTierTwo);
    upgradeRequiredToReachTierThree =
        f.Int("upgradeRequiredToReachTierThree", upgradeRequiredToReachTierThree);
    maxUpgradeRecommendedAfterTierThree =
        f.Int("maxUpgradeRecommendedAfterTierThree", maxUpgradeRecommendedAfterTierThree);
    levelProgressPercentageRequired =
        f.Float("levelProgressPercentageRequired", levelProgressPercentageRequired);
    endgameObstacles = f.String("endgameObstacles", endgameObstacles);
    buffs = f.StringList("buffs");
    levelToConfig = f.Int("levelToConfig", levelToConfig);
    estimateSessionTime = f.Int("estimateSessionTime", estimateSessionTime);
    upgradePriceCurveRescaleFactor =
        f.Double("upgradePriceCurveRescaleFactor", upgradePriceCurveRescaleFactor);

    for (const char* key :
         {"upgradeRequiredToReachTierTwo", "upgradeRequiredToReachTierThree",
          "maxUpgradeRecommendedAfterTierThree", "interAdsInterval", "MaxOfflineRemindMinute"}) {
        // Looks the key up again with 0 as default, so a missing key passes this test. The
        // presence check below deals with those that are required.
        if (f.Int(key, 0) < 0) f.Fail(key, "must not be negative");
    }
    // What play reads has no default that would make sense: each must be there, within what plays.
    for (const char* key :
         {"obstacleSellingPriceCurve", "tierOneObstacleScaleFactor", "tierTwoObstacleScaleFactor",
          "tierThreeObstacleScaleFactor", "tierOneObstacleCapactity", "tierTwoObstacleCapacity",
          "tierThreeObstacleCapacity", "playerSpeedCurve", "playerScaleCurve", "playerCapacityCurve",
          "upgradeRequiredToReachTierTwo", "upgradeRequiredToReachTierThree",
          "levelProgressPercentageRequired", "endgameObstacles"}) {
        if (!f.Has(key)) f.Fail(key, "is missing");
    }
    // Pairs each key with the value just read, so that a failed range check can name its key.
    const std::pair<const char*, float> perTier[] = {
        {"tierOneObstacleScaleFactor", tierOneObstacleScaleFactor},
        {"tierTwoObstacleScaleFactor", tierTwoObstacleScaleFactor},
        {"tierThreeObstacleScaleFactor", tierThreeObstacleScaleFactor},
        {"tierOneObstacleCapactity", tierOneObstacleCapactity},
        {"tierTwoObstacleCapacity", tierTwoObstacleCapacity},
        {"tierThreeObstacleCapacity", tierThreeObstacleCapacity}};
    for (const auto& [key, value] : perTier) {
        // The condition states what is accepted and negates it, so NaN is refused as well.
        if (!(value > 0.0f && value <= kMaxTierFactor))
            f.Fail(key, "must be above 0 and at most " + std::to_string(static_cast<int>(kMaxTierFactor)));
    }
    // The two numbers are the lower and upper bound for the curve's key values. The lower one also
    // selects the rule below: 0 is excluded, 1 is included.
    const std::tuple<const char*, const tween::Curve*, float, float> playerCurves[] = {
        {"playerSpeedCurve", &playerSpeedCurve, 0.0f, kMaxPlayerSpeed},
        {"playerScaleCurve", &playerScaleCurve, 0.0f, kMaxPlayerScale},
        {"playerCapacityCurve", &playerCapacityCurve, 1.0f, kMaxPlayerCapacity}};
    for (const auto& [key, curve, low, high] : playerCurves) {
        for (const tween::Keyframe& k : curve->Keys()) {
            // The last part lets a capacity of exactly 1 through, which the strict comparison
            // would refuse. Only key values are tested; a curve without keys passes here and is
            // refused by Validate.
            if (!(k.value > low && k.value <= high) && !(low == 1.0f && k.value == 1.0f)) {
                std::ostringstream problem;
                problem << "every value must be " << (low == 1.0f ? "at least 1" : "above 0")
                        << " and at most " << high << ", got " << k.value;
                f.Fail(key, problem.str());
            }
        }
    }
}

// The list's file name is kept apart from sourceFile so that errors name the right one of the two
// files. Clearing first makes a second read replace the list.
void GameConfig::ReadLevelList(const JsonFields& f) {
    levelListFile = f.File();
    LevelConfigList.clear();
    const std::vector<JsonFields> records = f.ObjectList("levels");
    for (const JsonFields& record : records) {
        LevelConfigurationDetailed level = LevelConfigurationDetailed::FromJson(record);
        // Numbers must rise strictly but may leave gaps: 1, 5, 9 is accepted, while 1, 2, 2 fails
        // at the third record.
        if (!LevelConfigList.empty() && level.level <= LevelConfigList.back().level) {
            record.Fail("level", "levels must be listed in increasing order, " + std::to_string(level.level) +
                                     " follows " + std::to_string(LevelConfigList.back().level));
        }
        LevelConfigList.push_back(std::move(level));
    }
}

// Produces the shape ReadLevelList reads: an object whose single key "levels" holds the records in
// list order.
nlohmann::json GameConfig::LevelListToJson() const {
    nlohmann::json levels = nlohmann::json::array();
    for (const auto& record : LevelConfigList) levels.push_back(record.ToJson());
    return nlohmann::json{{"levels", levels}};
}

// Expects both ReadFields and ReadLevelList to have run, as LoadGameConfig does. The first broken
// rule throws.
void GameConfig::Validate() const {
    auto fail = [&](const std::string& field, const std::string& problem) {
        throw ConfigError(sourceFile, "/" + field, problem);
    };
    // Emptiness is tested before the curve is evaluated, so the checks below work on real values.
    if (obstacleSellingPriceCurve.Empty()) fail("obstacleSellingPriceCurve", "needs at least one key");
    const float one = obstacleSellingPriceCurve.Evaluate(1.0f);
    const float three = obstacleSellingPriceCurve.Evaluate(3.0f);
    // Two positive values can still have an unusable ratio: 1e-20 and 1e20 give 1e40, which a
    // float cannot hold. Testing both directions keeps q finite and above 0 for the powers and
    // logarithms that use it.
    if (!(one > 0.0f) || !(three > 0.0f) || !std::isfinite(one / three) || !std::isfinite(three / one)) {
        std::ostringstream values;
        values << "its values at 1 and 3 (tiers one and three) must be above 0, got " << one << " and "
               << three;
        fail("obstacleSellingPriceCurve", values.str());
    }
    // Tier two is not part of q, so it is checked separately, but it too has to give a price above
    // 0.
    const float two = obstacleSellingPriceCurve.Evaluate(2.0f);
    if (!(two > 0.0f)) fail("obstacleSellingPriceCurve", "its value at 2 (tier two) must be above 0");
    if (!(one <= kMaxPropPrice && two <= kMaxPropPrice && three <= kMaxPropPrice))
        fail("obstacleSellingPriceCurve", "its values at 1 to 3 must be at most 1e30");
    if (playerSpeedCurve.Empty()) fail("playerSpeedCurve", "needs at least one key");
    if (playerScaleCurve.Empty()) fail("playerScaleCurve", "needs at least one key");
    if (playerCapacityCurve.Empty()) fail("playerCapacityCurve", "needs at least one key");
    if (!(levelProgressPercentageRequired > 0.0f && levelProgressPercentageRequired <= 0.95f)) {
        std::ostringstream value;
        value << "must be above 0 and at most 0.95, got " << levelProgressPercentageRequired;
        fail("levelProgressPercentageRequired", value.str());
    }
    // Reported against the level list's own file, which the `fail` helper above would not name.
    if (LevelConfigList.empty()) throw ConfigError(levelListFile, "/levels", "the level list is empty");
}

}  // namespace sinkhole
