// ObservableDictionaryTest.cpp: add and replace notifications, and writing through to a shared map.
#include "platform/reactive/ObservableDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sinkhole {
namespace {

// Exercises a dictionary that tells its subscribers about each change, first with its own storage
// and then over a map owned by the caller. The callbacks append to a list or raise a counter, so
// the tests check which notifications came, in what order and with which old and new values.
TEST(ObservableDictionary, NotifiesAddReplaceAndRemoveSeparately) {
    ObservableDictionary<int, bool> prizes;
    std::vector<std::string> seen;
    Subscription add = prizes.SubscribeAdd(
        [&](int k, bool v) { seen.push_back("add " + std::to_string(k) + (v ? "+" : "-")); });
    Subscription rep = prizes.SubscribeReplace([&](int k, bool old, bool now) {
        seen.push_back("replace " + std::to_string(k) + (old ? "+" : "-") + (now ? "+" : "-"));
    });
    Subscription rem =
        prizes.SubscribeRemove([&](int k, bool) { seen.push_back("remove " + std::to_string(k)); });
    prizes.Set(2, false);
    prizes.Set(2, true);
    prizes.Set(2, true);  // a replacement even with the same value
    // Add refuses a key that is present and leaves its value alone; no entry in the list below
    // comes from this call, nor from the second Remove.
    EXPECT_FALSE(prizes.Add(2, false));
    EXPECT_TRUE(prizes.Remove(2));
    EXPECT_FALSE(prizes.Remove(2));
    EXPECT_EQ(seen, (std::vector<std::string>{"add 2-", "replace 2-+", "replace 2++", "remove 2"}));
}

TEST(ObservableDictionary, WritesLandInTheWrappedMapAtOnce) {
    std::map<int, bool> saved{{0, false}, {2, false}};
    ObservableDictionary<int, bool> prizes(saved);
    int replaced = 0;
    Subscription s = prizes.SubscribeReplace([&](int, bool, bool) { ++replaced; });
    prizes.Set(2, true);
    // Read from the caller's map, not through the dictionary, to show that there is no separate
    // copy.
    EXPECT_TRUE(saved.at(2));
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(prizes.Get(2));
    // A missing key reads as false, just like a stored false; Find tells the two apart by
    // returning null. The size of 2 below shows that looking up 7 added no entry, as operator[] on
    // a std::map would.
    EXPECT_FALSE(prizes.Get(7));
    EXPECT_EQ(prizes.Find(7), nullptr);
    EXPECT_EQ(prizes.Size(), 2u);
}

}  // namespace
}  // namespace sinkhole
