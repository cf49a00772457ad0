// LevelLoadTest.cpp: a fresh start, restoring a level in progress, the snapshot's three outcomes and the
// preview.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "LevelFixture.h"
#include "gameplay/MapController.h"
#include "gameplay/ObstacleBehavior.h"
#include "platform/log/Log.h"

namespace sinkhole::testing {
namespace {

// Checks what a level manager loads from a snapshot and what it writes back, using the fixture's
// LevelScene. A test fills scene.temporal first, because Start() binds it to the user data,
// creates the runtime data, loader and manager, and runs one frame. After that, changes go through
// scene.runtime or the props themselves, and SaveTemporalProgress() writes them into the same
// scene.temporal. Expected counts and template names are read from the shipped configuration, and
// built objects are recognised by the template name their own name starts with.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

TEST(LevelLoad, FreshSaveStartsLevelOneOnItsMapWithTheFullLayout) {
    LevelScene scene;
    scene.Start();
    const ConfigManager& config = LevelConfig();
    EXPECT_EQ(scene.runtime->Level.Value(), 1);
    EXPECT_TRUE(StartsWith(scene.Main().Object().Name(), config.Map.GetMapTemplateForLevel(1)));
    const auto record = config.Game.GetLevelConfigurationDetailedByLevel(1);
    const auto props = scene.Main().StandingProps();
    EXPECT_EQ(static_cast<int>(props.size()), record.TotalObstacleCount());
    int units = 0;
    // Each prop weighs its tier's number, with TIER1 as enum value 0. For example 5, 2 and 1 props
    // of tiers one to three give 5 + 4 + 3 = 12. The plain count above would not notice a prop
    // built in the wrong tier.
    for (const ObstacleBehavior* prop : props) units += static_cast<int>(prop->itemTier) + 1;
    EXPECT_EQ(units, record.tierOneObstacleCount + 2 * record.tierTwoObstacleCount +
                         3 * record.tierThreeObstacleCount);
    EXPECT_EQ(scene.hole->standsOn, scene.Main().Map().levelTransitionStartPoint);
    // StandInHole starts out controllable, so false here shows that loading switched control off;
    // ResetForPlaying() gives it back when play starts.
    EXPECT_FALSE(scene.hole->controllable);
    EXPECT_EQ(scene.manager->CurrentMap, &scene.Main().Map());
    EXPECT_EQ(scene.manager->CurrentLevelGroundCollider, scene.Main().Map().groundCollider);
    EXPECT_EQ(scene.services.calls.offlineReward, 0);  // logged out just now
    EXPECT_EQ(scene.services.calls.mainMusic, 1);
}

TEST(LevelLoad, PreviewStandsScaledBeyondTheExit) {
    LevelScene scene;
    scene.Start();
    const GameConfig& game = LevelConfig().Game;
    // The preview is scaled by the player's scale at level 7 over that at level 0. The scale
    // belongs to the preview only: LevelFlowTest expects a map to stand at scale 1 once it is the
    // main one.
    const float ratio = game.GetPlayerScaleByLevel(7) / game.GetPlayerScaleByLevel(0);
    MapFlow& preview = scene.Preview();
    EXPECT_TRUE(StartsWith(preview.Object().Name(), LevelConfig().Map.GetMapTemplateForLevel(2)));
    EXPECT_NEAR(preview.GetTransform().LocalScale().x, ratio, 1e-5);
    const glm::vec3 exit = scene.Main().Map().endPoint->Position();
    const glm::vec3 start = preview.Map().startPoint->Position();
    EXPECT_NEAR(start.x, exit.x, 1e-4);
    EXPECT_NEAR(start.y, exit.y, 1e-4);
    // The gap is measured from the exit to the preview's own start point, not to its origin, so
    // the placement has to hold with the scale already applied.
    EXPECT_NEAR(start.z, exit.z + MapFlow::kPreviewGap, 1e-4);
    EXPECT_FALSE(preview.StandingProps().empty());
}

TEST(LevelLoad, LevelInProgressRestoresItsStandingPropsAndStats) {
    TemporalData saved;
    std::vector<Obstacledata> expected;
    {
        LevelScene first;
        first.Start();
        auto props = first.Main().StandingProps();
        ASSERT_GT(props.size(), 4u);
        // Three props swallowed, one pushed and turned, one grown.
        for (int i = 0; i < 3; ++i) first.world.Destroy(props[static_cast<std::size_t>(i)]->Object());
        Transform& pushed = props[3]->GetTransform();
        // The push is sideways only. The height stays as it was, unlike the sunken prop in the
        // next test, whose tilt is not kept.
        pushed.SetPosition(pushed.Position() + glm::vec3(1.5f, 0.0f, -2.0f));
        pushed.SetRotation(Transform::EulerToQuat({10.0f, 35.0f, 5.0f}));
        props[4]->GetTransform().SetLocalScale(glm::vec3(1.25f));
        first.runtime->LevelProgressPercentage.Set(0.4f);
        first.runtime->ScaleLevel.Set(2);
        first.runtime->SpeedLevel.Set(1);
        first.runtime->CapacityLevel.Set(3);
        first.runtime->Money.Set(120.0);
        // What the mouth holds is added on saving: money 120 + 30 = 150, with the 30 also noted in
        // additionMoney, and progress 0.4 + 0.05 = 0.45.
        first.hole->holderValue = 30.0;
        first.hole->holderProgress = 0.05f;
        first.manager->SaveTemporalProgress();
        saved = first.temporal;
        ASSERT_TRUE(saved.obstaclesData.has_value());
        // Copied out, as the first scene and its snapshot end with this block.
        expected = *saved.obstaclesData;
        EXPECT_EQ(expected.size(), props.size() - 3);
    }
    EXPECT_FALSE(saved.loadCompleteNewLevel);
    EXPECT_EQ(saved.levelToLoad, 1);
    EXPECT_DOUBLE_EQ(saved.additionMoney, 30.0);
    EXPECT_DOUBLE_EQ(saved.TotalMoney, 150.0);

    LevelScene second;
    second.temporal = saved;
    second.Start();
    EXPECT_EQ(second.runtime->ScaleLevel.Value(), 2);
    EXPECT_EQ(second.runtime->SpeedLevel.Value(), 1);
    EXPECT_EQ(second.runtime->CapacityLevel.Value(), 3);
    // The props in the mouth were paid and are not restored: their progress was kept with their money.
    EXPECT_FLOAT_EQ(second.runtime->LevelProgressPercentage.Value(), 0.45f);
    EXPECT_DOUBLE_EQ(second.runtime->Money.Value(), 150.0);
    const auto restored = second.Main().StandingProps();
    ASSERT_EQ(restored.size(), expected.size());
    for (std::size_t i = 0; i < restored.size(); ++i) {
        SCOPED_TRACE("prop " + std::to_string(i));
        const Transform& t = restored[i]->GetTransform();
        const glm::vec3 p = t.Position();
        EXPECT_NEAR(glm::distance(p, expected[i].position), 0.0f, 1e-4f);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. Above 0.9999 the two turns differ by less than about 1.6 degrees.
        const float alignment =
            std::abs(glm::dot(t.Rotation(), Transform::EulerToQuat(expected[i].rotation)));
        EXPECT_GT(alignment, 0.9999f);
        EXPECT_NEAR(glm::distance(t.LocalScale(), expected[i].scale), 0.0f, 1e-5f);
        EXPECT_EQ(restored[i]->itemIndex, expected[i].itemIndex);
        EXPECT_EQ(restored[i]->itemTier, expected[i].tier);
        EXPECT_TRUE(StartsWith(restored[i]->Object().Name(),
                               LevelConfig().Obstacle.GetObstacleByIndex(expected[i].itemIndex)));
    }
}

TEST(LevelLoad, APropSinkingIntoTheMouthIsSavedUprightOnTheGroundWhereItWas) {
    LevelScene scene;
    scene.Start();
    auto props = scene.Main().StandingProps();
    ASSERT_GT(props.size(), 2u);
    // Caught by the save half-way into the mouth, tipped over; its neighbour stands (slightly lifted).
    Transform& sinking = props[0]->GetTransform();
    // Taken before the prop is moved, because x and z must be saved unchanged while y goes from
    // -0.6 to 0.
    const glm::vec3 at = sinking.Position();
    sinking.SetPosition({at.x, -0.6f, at.z});
    sinking.SetRotation(Transform::EulerToQuat({40.0f, 25.0f, 10.0f}));
    Transform& standing = props[1]->GetTransform();
    const glm::vec3 lifted = standing.Position() + glm::vec3(0.0f, 0.02f, 0.0f);
    standing.SetPosition(lifted);
    // At progress 0 the save would keep no props and the check on obstaclesData would fail.
    scene.runtime->LevelProgressPercentage.Set(0.3f);
    scene.manager->SaveTemporalProgress();
    ASSERT_TRUE(scene.temporal.obstaclesData.has_value());
    const std::vector<Obstacledata>& saved = *scene.temporal.obstaclesData;
    EXPECT_NEAR(glm::distance(saved[0].position, glm::vec3(at.x, 0.0f, at.z)), 0.0f, 1e-5f);
    EXPECT_NEAR(saved[0].rotation.x, 0.0f, 1e-4f);
    EXPECT_NEAR(saved[0].rotation.z, 0.0f, 1e-4f);
    // The 0.02 lift survives, so the correction is for sunken props and does not flatten every
    // prop to y 0.
    EXPECT_NEAR(glm::distance(saved[1].position, lifted), 0.0f, 1e-5f);
}

// A saved level missing a prop might never be finished: one prop that cannot stand on the map sends the
// whole level back to its layout, with no progress, and says why in one line.
TEST(LevelLoad, ASavedPropThatCannotStandRestartsTheLevelFromItsLayout) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* why;
        Obstacledata prop;
    };
    // Each row spoils a single field of the prop, listed as position, rotation, scale, template
    // index and tier, so the logged reason can only come from that field.
    const Case cases[] = {
        {"template index -1", {{2, 0, 2}, {0, 0, 0}, {1, 1, 1}, -1, ItemTier::TIER1}},
        {"template index 100000", {{3, 0, 3}, {0, 0, 0}, {1, 1, 1}, 100000, ItemTier::TIER2}},
        {"not a number", {{nan, 0, 3}, {0, 0, 0}, {1, 1, 1}, 0, ItemTier::TIER1}},
        {"not a number", {{4, 0, 4}, {0, inf, 0}, {1, 1, 1}, 0, ItemTier::TIER1}},
        {"a scale not above 0", {{4, 0, 4}, {0, 0, 0}, {1, 0, 1}, 0, ItemTier::TIER1}},
        {"a scale not above 0", {{4, 0, 4}, {0, 0, 0}, {-1e6f, 1, 1}, 0, ItemTier::TIER1}},
        {"below the ground", {{4, -3, 4}, {0, 0, 0}, {1, 1, 1}, 0, ItemTier::TIER1}},
        {"off the map's ground", {{500, 0, 4}, {0, 0, 0}, {1, 1, 1}, 0, ItemTier::TIER1}},
        {"off the map's ground", {{4, 0, -1e4f}, {0, 0, 0}, {1, 1, 1}, 0, ItemTier::TIER1}},
    };
    const int layoutProps = LevelConfig().Game.GetLevelConfigurationDetailedByLevel(1).TotalObstacleCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LevelScene scene;
        scene.temporal.loadCompleteNewLevel = false;
        scene.temporal.LevelProgressPercentage = 0.3f;
        // The spoiled prop sits between two usable ones, so the log must name index 1.
        scene.temporal.obstaclesData = std::vector<Obstacledata>{
            {{1, 0, 1}, {0, 90, 0}, {1, 1, 1}, 0, ItemTier::TIER1},
            c.prop,
            {{5, 0, 5}, {0, 0, 0}, {2, 2, 2}, 1, ItemTier::TIER3},
        };
        // The capture has to exist before Start(), since the props are examined while the level
        // loads.
        log::Capture capture;
        scene.Start();
        // Skipping just the spoiled prop would leave 2 standing; the full layout count shows that
        // its usable neighbours were dropped as well.
        EXPECT_EQ(static_cast<int>(scene.Main().StandingProps().size()), layoutProps);
        EXPECT_FLOAT_EQ(scene.runtime->LevelProgressPercentage.Value(), 0.0f);
        EXPECT_EQ(capture.Count("TemporalData.obstaclesData[1]: "), 1);
        EXPECT_EQ(capture.Count(c.why), 1);
        EXPECT_EQ(capture.Count("starts again from its layout"), 1);
    }
}

// The snapshot by progress: the required value itself still counts as in progress.
TEST(LevelLoad, SnapshotByProgress) {
    const float required = LevelConfig().Game.levelProgressPercentageRequired;
    struct Case {
        float progress;
        bool loadCompleteNewLevel;
        int levelToLoad;
        bool propsSaved;
    };
    // Progress 0 is saved as a fresh load of the same level 3. nextafter gives the smallest float
    // above the required value, which already counts as finished and moves on to 3 + 1 = 4, so the
    // comparison has to be strict.
    for (const Case& c :
         {Case{0.0f, true, 3, false}, Case{0.2f, false, 3, true}, Case{required, false, 3, true},
          Case{std::nextafter(required, 1.0f), true, 4, false}, Case{1.0f, true, 4, false}}) {
        SCOPED_TRACE(c.progress);
        LevelScene scene;
        scene.temporal.levelToLoad = 3;
        scene.Start();
        // The runtime data is created in Start(), so progress can only be set after it.
        scene.runtime->LevelProgressPercentage.Set(c.progress);
        scene.manager->SaveTemporalProgress();
        EXPECT_EQ(scene.temporal.loadCompleteNewLevel, c.loadCompleteNewLevel);
        EXPECT_EQ(scene.temporal.levelToLoad, c.levelToLoad);
        EXPECT_EQ(scene.temporal.obstaclesData.has_value(), c.propsSaved);
        // The raw progress is stored even when the level is marked as a fresh load; BindSnapshot
        // then reads it as 0.
        EXPECT_FLOAT_EQ(scene.temporal.LevelProgressPercentage, c.progress);
    }
}

TEST(LevelLoad, AFreshSnapshotIgnoresSavedPropsAndLoadsTheLayout) {
    LevelScene scene;
    scene.temporal.levelToLoad = 2;
    // The flag decides, not the presence of saved props: restoring them would leave one prop
    // instead of level 2's configured count.
    scene.temporal.loadCompleteNewLevel = true;
    scene.temporal.obstaclesData =
        std::vector<Obstacledata>{{{1, 0, 1}, {0, 0, 0}, {1, 1, 1}, 0, ItemTier::TIER1}};
    scene.Start();
    EXPECT_EQ(scene.runtime->Level.Value(), 2);
    EXPECT_EQ(static_cast<int>(scene.Main().StandingProps().size()),
              LevelConfig().Game.GetLevelConfigurationDetailedByLevel(2).TotalObstacleCount());
}

TEST(LevelLoad, EvenLevelPreviewFollowsTheBonusSwitch) {
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus);
        LevelScene scene;
        scene.temporal.levelToLoad = 4;
        scene.Start(bonus);
        const MapConfig& maps = LevelConfig().Map;
        // With the switch off, level 4 previews level 4 + 1 = 5. With it on, the bonus map is
        // looked up under the even level's own number, 4.
        const std::string expected =
            bonus ? maps.GetBonusMapTemplateForLevel(4) : maps.GetMapTemplateForLevel(5);
        EXPECT_TRUE(StartsWith(scene.Preview().Object().Name(), expected)) << scene.Preview().Object().Name();
        // A bonus map has no standing props while a normal preview has its layout, so emptiness
        // matches the switch.
        EXPECT_EQ(scene.Preview().StandingProps().empty(), bonus);
    }
}

// An hour away or more earns the offer; a log-out time in the future (the clock moved back) or before the
// year 2000 (a clock never set) earns nothing, however long ago it reads.
TEST(LevelLoad, OfflineRewardAfterAnHourAwayFromASaneLogOutTime) {
    constexpr std::int64_t kNow = 1'700'000'000;
    // The limit is inclusive: 59 * 60 = 3540 s earns nothing, 3600 s earns the offer. The 1999 row
    // lies far more than an hour back, so elapsed time alone would accept it; the row two hours
    // ahead gives -7200 s.
    const struct Case {
        const char* what;
        std::int64_t logOut;
        int offers;
    } cases[] = {
        {"59 minutes away", kNow - 59 * 60, 0},
        {"an hour away", kNow - 60 * 60, 1},
        {"three hours away", kNow - 3 * 3600, 1},
        {"a year away", kNow - 365 * 24 * 3600, 1},
        {"a log-out two hours ahead", kNow + 2 * 3600, 0},
        {"a log-out in 1999", 915'148'800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelScene scene;
        scene.now = DateTime::FromUnixSeconds(kNow);
        // Set before Start(), because the offer is decided while the manager starts; BindSnapshot
        // leaves this field alone.
        scene.data.User.LastTimeLogOut = DateTime::FromUnixSeconds(c.logOut);
        scene.Start();
        EXPECT_EQ(scene.services.calls.offlineReward, c.offers);
    }
}

}  // namespace
}  // namespace sinkhole::testing
