// RecordJsonTest.cpp: the stored JSON form of the three records: golden text, round trips, merging, bad
// members.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/data/RecordFixtures.h"
#include "base/data/RecordJson.h"
#include "base/data/TimeZone.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Turns the records into JSON with ToJson, reads JSON back with ReadJson, and compares the text,
// the record and the log. ReadJson merges into a record the caller has already filled with
// defaults, so each test chooses that starting record with care. A bad member costs a warning and
// keeps its default, while text that is not a JSON object returns false and changes nothing. The
// zone is pinned because the profile stores dates as local time with an offset.
class RecordJsonTest : public ::testing::Test {
protected:
    test::PinnedTimeZone zone_{test::kZone};
    log::Capture capture_;
};

TEST_F(RecordJsonTest, FreshRecordsMatchTheGoldenText) {
    // The comparison is on exact text, so member order, number format and date offset all count.
    // Changing any of them changes the stored form.
    EXPECT_EQ(ToJson(GameData(test::FixedNow())), test::ReadGolden("GameData.fresh.json"));
    EXPECT_EQ(ToJson(TemporalData{}), test::ReadGolden("TemporalData.fresh.json"));
    EXPECT_EQ(ToJson(TemporalHalloweenData{}), test::ReadGolden("TemporalHalloweenData.fresh.json"));
}

TEST_F(RecordJsonTest, ChangedRecordsMatchTheGoldenText) {
    TemporalData snapshot;
    snapshot.obstaclesData = test::SomeObstacles(3);
    snapshot.TotalMoney = 0.1;
    snapshot.LevelProgressPercentage = 0.1f;
    EXPECT_EQ(ToJson(snapshot), test::ReadGolden("TemporalData.props.json"));
    EXPECT_EQ(ToJson(test::ChangedGameData()), test::ReadGolden("GameData.changed.json"));
}

TEST_F(RecordJsonTest, EveryRecordRoundTrips) {
    const GameData game = test::ChangedGameData();
    // Starts from a different time than the saved record, so the dates can match only if they were
    // read from the text.
    GameData readGame(DateTime{});
    ASSERT_TRUE(ReadJson(ToJson(game), readGame));
    EXPECT_EQ(readGame, game);

    const auto temporal = test::ChangedSnapshot<TemporalData>();
    TemporalData readTemporal;
    ASSERT_TRUE(ReadJson(ToJson(temporal), readTemporal));
    EXPECT_EQ(readTemporal, temporal);

    const auto halloween = test::ChangedSnapshot<TemporalHalloweenData>(3);
    TemporalHalloweenData readHalloween;
    ASSERT_TRUE(ReadJson(ToJson(halloween), readHalloween));
    EXPECT_EQ(readHalloween, halloween);
    // Text that ToJson wrote must read back without a single warning.
    EXPECT_EQ(capture_.Lines().size(), 0u);
}

TEST_F(RecordJsonTest, NumbersAreShortestInTheirOwnPrecision) {
    TemporalData s;
    // Includes the smallest positive float and one near the largest. 16777217 is 2^24 + 1, which a
    // float cannot hold, so it is already rounded to 16777216 here.
    for (const float f : {0.1f, 0.3f, 1.0f / 3.0f, 1e-7f, 3.4e38f, std::numeric_limits<float>::denorm_min(),
                          -0.0f, 16777217.0f}) {
        s.LevelProgressPercentage = f;
        // The product is computed in double and usually needs more digits than a float, so a
        // writer that narrowed it would fail the comparison.
        s.TotalMoney = static_cast<double>(f) * 3.0;
        TemporalData read;
        ASSERT_TRUE(ReadJson(ToJson(s), read));
        EXPECT_EQ(read.LevelProgressPercentage, f);
        EXPECT_EQ(read.TotalMoney, s.TotalMoney);
    }
    s.LevelProgressPercentage = 0.1f;
    s.TotalMoney = 0.1;
    const std::string text = ToJson(s);
    // Widened to double first, 0.1f would print as 0.10000000149011612. The comma in the searched
    // text makes sure the number ends after 0.1.
    EXPECT_NE(text.find("\"LevelProgressPercentage\":0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"TotalMoney\":0.1,"), std::string::npos) << text;
}

TEST_F(RecordJsonTest, NonFiniteNumbersAreSavedAsTheMemberDefault) {
    GameData d(test::FixedNow());
    // JSON has no form for infinity or NaN. The writer puts the member's default in place, 0 for
    // Money and 1 for Music, and logs the member's path.
    d.User.Money = std::numeric_limits<double>::infinity();
    d.setting.Music = std::nanf("");
    TemporalHalloweenData s;
    s.obstaclesData = test::SomeObstacles(1);
    (*s.obstaclesData)[0].scale.y = -INFINITY;
    const std::string game = ToJson(d);
    EXPECT_NE(game.find("\"Money\":0,"), std::string::npos);
    EXPECT_NE(game.find("\"Music\":1,"), std::string::npos);
    // Only y is replaced, by the scale default of 1; z keeps its 2.5.
    EXPECT_NE(ToJson(s).find("\"scale\":{\"x\":1,\"y\":1,\"z\":2.5}"), std::string::npos);
    EXPECT_EQ(capture_.Count("GameData.User.Money is not a finite number"), 1);
    EXPECT_EQ(capture_.Count("GameData.setting.Music is not a finite number"), 1);
    GameData read(DateTime{});
    // The replacement must leave text that can be loaded, or one bad number would cost the whole
    // profile.
    EXPECT_TRUE(ReadJson(game, read));
}

TEST_F(RecordJsonTest, LoadingKeepsDefaultsForAbsentMembers) {
    GameData d(test::FixedNow());
    // Here the map is merged key by key: only entry 2 changes and the other three defaults stay.
    // Arrays behave differently, as the next test shows.
    ASSERT_TRUE(ReadJson(R"({"User":{"Level":4,"eventSkinPieceCollected":{"2":true}},"setting":{}})", d));
    GameData expected(test::FixedNow());
    expected.User.Level = 4;
    expected.User.eventSkinPieceCollected = {{1, false}, {2, true}, {3, false}, {4, false}};
    EXPECT_EQ(d, expected);

    GameData noPieces(test::FixedNow());
    ASSERT_TRUE(ReadJson(R"({"User":{"Money":5}})", noPieces));
    EXPECT_EQ(noPieces.User.eventSkinPieceCollected.size(), 4u);

    TemporalData empty;
    ASSERT_TRUE(ReadJson("{}", empty));
    EXPECT_EQ(empty, TemporalData{});
}

TEST_F(RecordJsonTest, ArraysReplaceTheDefaultsWhole) {
    GameData d(test::FixedNow());
    // The two stored numbers replace the longer default list instead of overlaying its start, and
    // an empty array leaves no entries.
    ASSERT_TRUE(ReadJson(R"({"User":{"SkinAdsCount":[2,2],"SkinAdsWatched":[]}})", d));
    EXPECT_EQ(d.User.SkinAdsCount, (std::vector<int>{2, 2}));
    EXPECT_TRUE(d.User.SkinAdsWatched.empty());
    // readers cope with the short arrays
    EXPECT_EQ(d.User.AdsNeededForSkin(1), 2);
    EXPECT_EQ(d.User.AdsNeededForSkin(5), 4);  // from the default table
    // 27 lies past the last skin, so even the default table has no answer and the result is 0.
    EXPECT_EQ(d.User.AdsNeededForSkin(27), 0);
    EXPECT_EQ(d.User.AdsWatchedForSkin(26), 0);
    // Writing at index 3 of an empty array grows it to four entries and fills the gap with zeros.
    d.User.SetAdsWatchedForSkin(3, 1);
    EXPECT_EQ(d.User.SkinAdsWatched, (std::vector<int>{0, 0, 0, 1}));
    // Indexes outside 0 to 26 are ignored. The size check below shows that 27 did not grow the
    // array.
    d.User.SetAdsWatchedForSkin(-1, 1);
    d.User.SetAdsWatchedForSkin(27, 1);
    EXPECT_EQ(d.User.SkinAdsWatched.size(), 4u);

    TemporalData s = test::ChangedSnapshot<TemporalData>();
    // The snapshot starts with 12 obstacles. A null removes the list altogether, while [] leaves a
    // list that is present but empty, and callers can tell the two apart.
    ASSERT_TRUE(ReadJson(R"({"obstaclesData":null})", s));
    EXPECT_FALSE(s.obstaclesData.has_value());
    ASSERT_TRUE(ReadJson(R"({"obstaclesData":[]})", s));
    ASSERT_TRUE(s.obstaclesData.has_value());
    EXPECT_TRUE(s.obstaclesData->empty());
}

TEST_F(RecordJsonTest, BadMembersKeepTheirDefaultAndTheRestLoads) {
    struct Case {
        const char* member;  // JSON text of one User member
        const char* logged;  // what the warning names
    };
    // Values sit just past a limit or have the wrong type. 4294967296 is 2^32 and would wrap to 0
    // in 32 bits, and 1e400 is beyond a double, yet neither stops the load. Note that 2.5 for a
    // whole number is reported as out of range, whereas a string is "not a whole number". One bad
    // element rejects the entire SkinAdsCount array.
    const Case cases[] = {
        {R"("Level":0)", "GameData.User.Level: out of range"},
        {R"("Level":-3)", "GameData.User.Level: out of range"},
        {R"("Level":"7")", "GameData.User.Level: not a whole number"},
        {R"("Level":2.5)", "GameData.User.Level: out of range"},
        {R"("Level":4294967296)", "GameData.User.Level: out of range"},
        {R"("Money":"lots")", "GameData.User.Money: not a number but string"},
        {R"("Money":null)", "GameData.User.Money: not a number but null"},
        {R"("Money":1e400)", "GameData.User.Money: too large for a double"},
        {R"("Money": -1E+999 )", "GameData.User.Money: too large for a double"},
        {R"("Level":1e999)", "GameData.User.Level: out of range ((a number too large))"},
        {R"("LevelProgressPercentage":1e300)", "GameData.User.LevelProgressPercentage: out of float range"},
        {R"("LevelProgressPercentage":[1e309])",
         "GameData.User.LevelProgressPercentage: not a number but array"},
        {R"("SkinAdsCount":[1,"x",3])", "GameData.User.SkinAdsCount: holds \"x\""},
        {R"("SkinAdsCount":{})", "GameData.User.SkinAdsCount: not an array"},
        {R"("Name":5)", "GameData.User.Name: not a string"},
        {R"("PurchasedNoAds":1)", "GameData.User.PurchasedNoAds: not true or false"},
        {R"("CurrentOutfit":27)", "GameData.User.CurrentOutfit: out of range"},
        {R"("LastTimeLogOut":"yesterday")", "GameData.User.LastTimeLogOut: not a date-time"},
        {R"("LastTimeSpin":12)", "GameData.User.LastTimeSpin: not a date-time string"},
        {R"("ScaleLevel":-1)", "GameData.User.ScaleLevel: out of range"},
        {R"("eventSkinPieceCollected":[true])", "GameData.User.eventSkinPieceCollected: not an object"},
        {R"("eventSkinPieceCollected":{"two":true})", "eventSkinPieceCollected: entry \"two\""},
        {R"("eventSkinPieceCollected":{"2":1})", "eventSkinPieceCollected: entry \"2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // The capture lives for the whole test, so lines from the case before must go before this
        // one is counted.
        capture_.Clear();
        // Good members stand before and after the bad one, and in the other section, to prove that
        // reading carries on past it.
        const std::string text = std::string(R"({"User":{"SpinCount":9,)") + c.member +
                                 R"(,"Rated":true},"setting":{"Haptic":0}})";
        GameData d(test::FixedNow());
        ASSERT_TRUE(ReadJson(text, d));
        GameData expected(test::FixedNow());
        expected.User.SpinCount = 9;
        expected.User.Rated = true;
        expected.setting.Haptic = 0;
        EXPECT_EQ(d, expected);
        // Exactly one warning for each bad member: neither silence nor a second line for the same
        // fault.
        EXPECT_EQ(capture_.Lines().size(), 1u);
        EXPECT_EQ(capture_.Count(c.logged), 1);
    }
}

TEST_F(RecordJsonTest, BadSnapshotMembersKeepTheirDefault) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"levelToLoad":0,"ScaleLevel":2})", "TemporalData.levelToLoad: out of range"},
        {R"({"obstaclesData":5,"ScaleLevel":2})", "TemporalData.obstaclesData: not an array"},
        {R"({"User":{},"ScaleLevel":2,"loadCompleteNewLevel":"no"})", "TemporalData.loadCompleteNewLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        capture_.Clear();
        TemporalData s;
        ASSERT_TRUE(ReadJson(c.text, s));
        TemporalData expected;
        // Each text carries this good value beside the bad member. The third also has a User
        // object, which a snapshot does not know and which must change nothing.
        expected.ScaleLevel = 2;
        EXPECT_EQ(s, expected);
        EXPECT_EQ(capture_.Count(c.logged), 1);
    }
}

TEST_F(RecordJsonTest, ObstacleTierByNameOrNumber) {
    struct Case {
        const char* tier;
        ItemTier expected;
        bool logged;
    };
    // Names match in any letter case. Numbers count from zero, so 1 is TIER2, and 2.0 and the
    // string "2" are both accepted as TIER3. Anything else becomes TIER1 with a warning, which
    // makes the logged flag the only difference from a real TIER1.
    const Case cases[] = {
        {R"("TIER1")", ItemTier::TIER1, false}, {R"("TIER3")", ItemTier::TIER3, false},
        {R"("tier2")", ItemTier::TIER2, false}, {"1", ItemTier::TIER2, false},
        {"2", ItemTier::TIER3, false},          {"2.0", ItemTier::TIER3, false},
        {R"("2")", ItemTier::TIER3, false},     {"3", ItemTier::TIER1, true},
        {"-1", ItemTier::TIER1, true},          {R"("TIER4")", ItemTier::TIER1, true},
        {"null", ItemTier::TIER1, true},        {"1.5", ItemTier::TIER1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        capture_.Clear();
        const std::string text =
            std::string(R"({"obstaclesData":[{"itemIndex":4,"tier":)") + c.tier + R"(,"scale":{"x":2}}]})";
        TemporalData s;
        ASSERT_TRUE(ReadJson(text, s));
        ASSERT_EQ(s.obstaclesData->size(), 1u);
        const Obstacledata& o = (*s.obstaclesData)[0];
        EXPECT_EQ(o.tier, c.expected);
        EXPECT_EQ(o.itemIndex, 4);
        // The text gives only x, so y and z take the scale default of 1, not 0.
        EXPECT_EQ(o.scale, glm::vec3(2.0f, 1.0f, 1.0f));
        EXPECT_EQ(capture_.Count("TemporalData.obstaclesData[0].tier: unknown tier"), c.logged ? 1 : 0);
    }
}

TEST_F(RecordJsonTest, ObstacleThatIsNotAnObjectIsLeftOut) {
    TemporalData s;
    ASSERT_TRUE(ReadJson(R"({"obstaclesData":[{"itemIndex":1},7,{"itemIndex":2}]})", s));
    ASSERT_EQ(s.obstaclesData->size(), 2u);
    EXPECT_EQ((*s.obstaclesData)[1].itemIndex, 2);
    // The warning uses the position in the stored array, 1, while in the loaded list the next
    // obstacle has moved up into that place.
    EXPECT_EQ(capture_.Count("TemporalData.obstaclesData[1]: not an object"), 1);
}

TEST_F(RecordJsonTest, NotificationIndexesByNameOrNumber) {
    GameData d(test::FixedNow());
    // "2" stands for Total by number. "Later" is no known name and "None" has a string for its
    // value, so both are skipped with a warning and the two good entries stay.
    ASSERT_TRUE(
        ReadJson(R"({"setting":{"AndroidPNIndexes":{"RemindComeback":7,"2":9,"Later":1,"None":"x"}}})", d));
    const std::map<PushNotificationType, int> expected = {{PushNotificationType::RemindComeback, 7},
                                                          {PushNotificationType::Total, 9}};
    EXPECT_EQ(d.setting.AndroidPNIndexes, expected);
    EXPECT_EQ(capture_.Count("AndroidPNIndexes: entry"), 2);
    // Written back by name, so the entry that came in as "2" now reads "Total".
    EXPECT_NE(ToJson(d).find(R"("AndroidPNIndexes":{"RemindComeback":7,"Total":9})"), std::string::npos);
}

TEST_F(RecordJsonTest, HalloweenSnapshotAlwaysCarriesZeroTokens) {
    TemporalHalloweenData s = test::ChangedSnapshot<TemporalHalloweenData>();
    // Saving writes 0 whatever the record holds, and the load below ignores a stored 7. The count
    // does not pass through storage in either direction.
    s.tokenCollected = 12;
    const std::string text = ToJson(s);
    EXPECT_NE(
        text.find(R"("LevelProgressPercentage":0.95,"tokenCollected":0,"AdsUpgradeWatchedThisStage":1})"),
        std::string::npos)
        << text;
    // The plain snapshot does not have the member, so its text must not mention it.
    EXPECT_EQ(ToJson(test::ChangedSnapshot<TemporalData>()).find("tokenCollected"), std::string::npos);
    TemporalHalloweenData read;
    ASSERT_TRUE(ReadJson(R"({"tokenCollected":7})", read));
    EXPECT_EQ(read.tokenCollected, 0);
}

TEST_F(RecordJsonTest, TextThatIsNotAnObjectLeavesTheRecordUntouched) {
    // Nesting this deep is refused, on its own or inside a member as in the next text, rather than
    // followed to the end.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const std::string deepInMember = R"({"User":)" + std::string(70, '{') + std::string(70, '}') + "}";
    // 200 brackets, more than in the refused texts, but inside a string, where they add no depth.
    const std::string shallowEnough = R"({"User":{"Name":")" + std::string(200, '[') + R"("}})";
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("[]"), std::string("null"),
          std::string("\"GameData\""), std::string("{\"User\":{\"Name\":\"\xff\"}}"),
          std::string("{\"User\":{}} trailing"), std::string("{\"User\":NaN}"),
          // huge numbers that are not valid JSON numbers stay errors
          std::string("{\"User\":{\"Money\":01e999}}"), std::string("{\"User\":{\"Money\":1e999.5}}"),
          std::string("{1e999:true}"), std::string("[1e999"), deep, deepInMember}) {
        // Starts from a record full of changed values, so a partial write or a reset to defaults
        // before the failure would show in the comparison.
        GameData d = test::ChangedGameData();
        EXPECT_FALSE(ReadJson(text, d)) << text.substr(0, 60);
        EXPECT_EQ(d, test::ChangedGameData());
    }
    GameData d(test::FixedNow());
    EXPECT_TRUE(ReadJson(shallowEnough, d));  // brackets inside strings do not count
    EXPECT_EQ(d.User.Name, std::string(200, '['));
}

TEST_F(RecordJsonTest, StringsAlwaysWriteValidJson) {
    GameData d(test::FixedNow());
    // Mixes a control character, a valid two-byte letter, two bytes that never occur in UTF-8, and
    // a three-byte sequence cut off after two.
    d.User.Name = "ok \x01 \xc3\xa9 \xff\xfe bad \xe2\x82 end";
    GameData read(test::FixedNow());
    ASSERT_TRUE(ReadJson(ToJson(d), read));
    const char* replaced = "\xef\xbf\xbd";
    // Each invalid byte becomes one replacement character, so the cut sequence gives two. The
    // control character and the valid letter come back unchanged.
    EXPECT_EQ(read.User.Name, std::string("ok \x01 \xc3\xa9 ") + replaced + replaced + " bad " + replaced +
                                  replaced + " end");
}

}  // namespace
}  // namespace sinkhole
