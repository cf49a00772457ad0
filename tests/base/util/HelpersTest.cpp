// HelpersTest.cpp: random picks, string helpers, enumeration parsing and the dictionary wrappers.
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/util/MultiKeyDictionary.h"
#include "base/util/ReadOnlyDictionary.h"
#include "base/util/StringExtensions.h"
#include "base/util/UtilEnums.h"
#include "base/util/Utils.h"
#include "base/util/ValueTypes.h"

namespace sinkhole {
namespace {

// Calls the small helpers directly, with no World behind them. Random draws use fixed seeds, so a
// run gives the same picks each time and the statistical limits cannot fail by chance. The string
// and enumeration tests pin down what odd input gives, and the dictionary tests wrap or fill
// ordinary containers and check which calls may change them.
TEST(GetRandomTest, DrawsEveryElementAndRefusesAnEmptyCollection) {
    Random random(7);
    // A list has no random access, so GetRandom must manage with stepping through the elements.
    const std::list<int> items{10, 20, 30};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[Utils::GetRandom(random, items)];
    EXPECT_EQ(seen.size(), 3u);
    // An even draw gives about 100 of each value in 300 picks; more than 60 leaves room for chance
    // but catches a pick that favours one end.
    for (const auto& [value, count] : seen) EXPECT_GT(count, 60) << value;

    std::vector<int> empty;
    EXPECT_THROW(Utils::GetRandom(random, empty), std::invalid_argument);
    // A null pointer to a collection is answered with null, unlike an empty collection, which
    // throws.
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(Utils::GetRandom(random, missing), nullptr);
}

TEST(GetRandomTest, SameSeedGivesSamePicks) {
    const std::array<char, 5> letters{'a', 'b', 'c', 'd', 'e'};
    Random first(42);
    Random second(42);
    // Both generators advance once per round, so this compares whole sequences and not just the
    // first pick.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Utils::GetRandom(first, letters), Utils::GetRandom(second, letters));
}

TEST(StringExtensionsTest, SplitsAtTheFirstUnderscore) {
    struct Case {
        const char* value;
        const char* prefix;
        const char* content;
    };
    // Without an underscore both parts are empty, so "plain" is not returned as its own prefix.
    // Only the first underscore splits: "a_b_c" gives "a" and "b_c", and later ones stay in the
    // content.
    const Case cases[] = {
        {"", "", ""},          {"plain", "", ""},     {"Skin_3", "Skin", "3"},
        {"a_b_c", "a", "b_c"}, {"_lead", "", "lead"}, {"trail_", "trail", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::GetPrefix(c.value), c.prefix) << c.value;
        EXPECT_EQ(StringExtensions::GetContent(c.value), c.content) << c.value;
    }
}

TEST(StringExtensionsTest, ParsesEnumerationNamesIgnoringCase) {
    EXPECT_EQ(StringExtensions::ToEnum<TypeDestroy>("despawn"), TypeDestroy::Despawn);
    EXPECT_EQ(StringExtensions::ToEnum<RotateAxis>("z"), RotateAxis::Z);
    EXPECT_TRUE(StringExtensions::IsEnum<TypeDestroy>("DESTROY"));
    EXPECT_FALSE(StringExtensions::IsEnum<TypeDestroy>("Explode"));
    // Unknown names fall back to "None" where there is one, else the zero value.
    EXPECT_EQ(StringExtensions::ToEnum<PoolId>("Coin"), PoolId::None);
    // The fallback is not accepted as a name here, so IsEnum can be false while ToEnum still
    // returns a usable value.
    EXPECT_FALSE(StringExtensions::IsEnum<PoolId>("none"));
    EXPECT_EQ(StringExtensions::ToEnum<RotateAxis>("W"), RotateAxis::X);
}

TEST(ValueTypesTest, RandomValueStaysInItsRange) {
    Random random(3);
    const RandomValue range{2.0f, 5.0f};
    // Both ends of the range are allowed results, hence the inclusive checks.
    for (int i = 0; i < 100; ++i) {
        const float v = range.GetValue(random);
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 5.0f);
    }
    EXPECT_EQ(Int2(), Int2(0, 0));
}

TEST(DictionaryTest, ReadOnlyForwardsReadsAndRefusesChanges) {
    std::map<std::string, int> prices{{"cone", 2}};
    // The view refers to `prices` without copying it, so the map must outlive the view.
    ReadOnlyDictionary view(prices);
    EXPECT_EQ(view["cone"], 2);
    EXPECT_TRUE(view.ContainsKey("cone"));
    // A missing key gives a null pointer and adds nothing to the map.
    EXPECT_EQ(view.TryGetValue("bus"), nullptr);
    prices["bus"] = 50;  // the view follows the wrapped dictionary
    EXPECT_EQ(view.Count(), 2u);
    // The message is checked as well as the type, so the exception is caught by hand; FAIL covers
    // the case where Add returns normally.
    try {
        view.Add("car", 10);
        FAIL() << "a change went through";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "This dictionary is read-only");
    }
    EXPECT_THROW(view.Remove("cone"), std::logic_error);
    EXPECT_THROW(view.Clear(), std::logic_error);
}

TEST(DictionaryTest, MultiKeyCreatesInnerOnIndexAndTestsBothLevels) {
    MultiKeyDictionary<std::string, int, std::string> lines;
    EXPECT_FALSE(lines.ContainsKey("log"));
    // Indexing creates the inner dictionary for "log" on the way to storing key 3, while the
    // ContainsKey call before it created nothing.
    lines["log"][3] = "three";
    EXPECT_TRUE(lines.ContainsKey("log"));
    EXPECT_TRUE(lines.ContainsKey("log", 3));
    EXPECT_FALSE(lines.ContainsKey("log", 4));
    EXPECT_FALSE(lines.ContainsKey("other", 3));
    // Indexing alone is enough to create the outer key, even though its inner dictionary holds no
    // entries. Use ContainsKey when a lookup must not add one.
    lines["empty"];
    EXPECT_TRUE(lines.ContainsKey("empty"));
}

}  // namespace
}  // namespace sinkhole
