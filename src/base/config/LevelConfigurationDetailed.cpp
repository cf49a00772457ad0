// LevelConfigurationDetailed.cpp: a designed level's record, its upgrade prices and its JSON form.
#include "base/config/LevelConfigurationDetailed.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/config/JsonFields.h"

namespace sinkhole {

// Holds one level's record and moves it between JSON and memory. FromJson does the checking and
// then calls this constructor, which takes its numbers unchecked and only replaces a null curve
// with an empty one, so the price lookup has an object to evaluate. ToJson writes the same keys
// that FromJson reads. Copies of a record share one curve object, so changing the curve through
// one of them changes the prices of the others.
LevelConfigurationDetailed::LevelConfigurationDetailed(int levelNumber, int tierOneCount, int tierTwoCount,
                                                       int tierThreeCount, double tierOnePrice,
                                                       double tierTwoPrice, double tierThreePrice,
                                                       std::shared_ptr<tween::Curve> curve,
                                                       double rescaleFactor, int sessionTime, double income)
    : level(levelNumber),
      tierOneObstacleCount(tierOneCount),
      tierTwoObstacleCount(tierTwoCount),
      tierThreeObstacleCount(tierThreeCount),
      estimateSessionTime(sessionTime),
      upgradePriceCurveRescaleFactor(rescaleFactor),
      totalIncome(income),
      upgradePriceCurve(curve ? std::move(curve) : std::make_shared<tween::Curve>()),
      tierOneObstaclePrice_(tierOnePrice),
      tierTwoObstaclePrice_(tierTwoPrice),
      tierThreeObstaclePrice_(tierThreePrice) {}

// With a factor of 2.5 and a curve value of 40 the price is 100. The product is taken in double,
// as the curve works in single precision. The curve pointer must not be null here; it is a public
// member, so code that assigns it has to keep that true.
double LevelConfigurationDetailed::GetUpgradePriceByLevel(int upgradeLevel) const {
    return upgradePriceCurveRescaleFactor *
           static_cast<double>(upgradePriceCurve->Evaluate(static_cast<float>(upgradeLevel)));
}

LevelConfigurationDetailed LevelConfigurationDetailed::FromJson(const JsonFields& fields) {
    auto count = [&](const char* key) {
        // Int would turn a missing count into its default of 0, which is a legal count, so absence
        // has to be caught first.
        if (!fields.Has(key)) fields.Fail(key, "is missing");
        const int value = fields.Int(key, 0);
        if (value < 0) fields.Fail(key, "must not be negative");
        // The limit also keeps the sum of the three counts at 30000 or less, far inside an int.
        if (value > kMaxPropsPerLevel)
            fields.Fail(key,
                        "more than the " + std::to_string(kMaxPropsPerLevel) + " props a level may hold");
        return value;
    };
    // A missing amount reads as 0 and passes. The range is tested in the positive form, so a value
    // that compares false with everything would be refused as well.
    auto nonNegative = [&](const char* key) {
        const double value = fields.Double(key, 0.0);
        if (!(value >= 0.0 && value <= kMaxLevelAmount)) fields.Fail(key, "must be from 0 to 1e30");
        return value;
    };
    // Checked apart from the range so that a missing level is not reported as a level below 1.
    if (!fields.Has("level")) fields.Fail("level", "is missing");
    const int levelNumber = fields.Int("level", 0);
    if (levelNumber < 1) fields.Fail("level", "must be 1 or more");
    const int one = count("tierOneObstacleCount");
    const int two = count("tierTwoObstacleCount");
    const int three = count("tierThreeObstacleCount");
    // A single tier may be empty, but not all three. The fault belongs to no one field, so it is
    // reported at the record itself.
    if (one + two + three == 0) fields.FailHere("a level needs props: the three tier counts are all zero");

    auto curve = std::make_shared<tween::Curve>(fields.Curve("upgradePriceCurve"));
    // Covers a missing curve too, since Curve then returns an empty one.
    if (curve->Empty()) fields.Fail("upgradePriceCurve", "needs at least one key");
    for (const tween::Keyframe& key : curve->Keys()) {
        // A price of nothing would let every upgrade be bought for ever.
        if (!(key.value > 0.0f && key.value <= kMaxLevelAmount))
            fields.Fail("upgradePriceCurve", "every price must be above 0 and at most 1e30");
    }
    // Without this test a missing factor would read as 0 and be reported as out of range.
    if (!fields.Has("upgradePriceCurveRescaleFactor"))
        fields.Fail("upgradePriceCurveRescaleFactor", "is missing");
    const double rescale = fields.Double("upgradePriceCurveRescaleFactor", 0.0);
    // Factor and key values are each held to about 1e30, so their product stays near 1e60 at most,
    // well within a double.
    if (!(rescale > 0.0 && rescale <= kMaxLevelAmount))
        fields.Fail("upgradePriceCurveRescaleFactor", "must be above 0 and at most 1e30");
    // Optional: a missing time is stored as 0.
    const int sessionTime = fields.Int("estimateSessionTime", 0);
    if (sessionTime < 0) fields.Fail("estimateSessionTime", "must not be negative");

    // The amounts are read while the arguments are evaluated, in an order C++ leaves open, so with
    // two bad amounts either one may be the one reported.
    return LevelConfigurationDetailed(levelNumber, one, two, three, nonNegative("tierOneObstaclePrice"),
                                      nonNegative("tierTwoObstaclePrice"),
                                      nonNegative("tierThreeObstaclePrice"), std::move(curve), rescale,
                                      sessionTime, nonNegative("totalIncome"));
}

// Writes the values as they are, without the checks of FromJson, so a default-constructed record
// gives JSON that FromJson refuses.
nlohmann::json LevelConfigurationDetailed::ToJson() const {
    return nlohmann::json{{"level", level},
                          {"tierOneObstacleCount", tierOneObstacleCount},
                          {"tierTwoObstacleCount", tierTwoObstacleCount},
                          {"tierThreeObstacleCount", tierThreeObstacleCount},
                          {"tierOneObstaclePrice", tierOneObstaclePrice_},
                          {"tierTwoObstaclePrice", tierTwoObstaclePrice_},
                          {"tierThreeObstaclePrice", tierThreeObstaclePrice_},
                          {"estimateSessionTime", estimateSessionTime},
                          {"upgradePriceCurveRescaleFactor", upgradePriceCurveRescaleFactor},
                          {"totalIncome", totalIncome},
                          {"upgradePriceCurve", upgradePriceCurve->ToJson()}};
}

}  // namespace sinkhole
