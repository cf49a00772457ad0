// BuffControllerTest.cpp: the grant rules, the end of a buff and the pick-up drops at progress points.
#include <gtest/gtest.h>

#include "gameplay/BuffOnMapBehavior.h"
#include "level/BuffController.h"
#include "level/LevelFixture.h"

namespace sinkhole {
namespace {

using testing::LevelConfig;
using testing::LevelDataDir;

// The hole as the controller sees it: counts what it recomputes and plays.
class RecordingHole final : public Component, public ILevelHole {
public:
    int speed = 0, scale = 0, capacity = 0;
    // Indexed by the numeric value of FXType.
    int effects[HoleEffect::kFxTypeCount] = {};
    void ResetForNewMap(Transform&) override {}
    void ResetForPlaying() override {}
    void MoveToNewMap(Transform&, Transform&, std::function<void()>, std::function<void()>) override {}
    void SetControllable(bool) override {}
    MouthContents ReadMouth(std::vector<const GameObject*>&) const override { return {}; }
    void SellAllObstaclesCollected() override {}
    float Scale() const override { return 1.0f; }
    void RecalculateHoleSpeedWithRuntimeData() override { ++speed; }
    void RecalculateHoleScaleWithRuntimeData() override { ++scale; }
    void RecalculateHoleCapacityWithRuntimeData() override { ++capacity; }
    void ShowUpgradeFX(HoleEffect::FXType type) override { ++effects[static_cast<int>(type)]; }
    // The height of 0.7 is deliberately off the ground: a pick-up found at y 0 cannot have copied
    // it.
    glm::vec3 Position() const override { return glm::vec3(2.0f, 0.7f, 5.0f); }
};

// A controller wired to a recording hole and real runtime data. The world is declared first
// because physics and the builder are constructed from it.
struct BuffScene {
    World world;
    PhysicsSystem physics{world};
    MapBuilder builder{world};
    GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
    std::shared_ptr<RuntimeData> runtime;
    // A copy, so a test can replace the drop points without changing the shared configuration.
    BuffConfig config = LevelConfig().Buff;
    RecordingHole* hole = nullptr;
    BuffController* buffs = nullptr;

    explicit BuffScene(int level = 2, float progress = 0.0f, std::vector<float> points = {}) {
        RegisterMapComponents(world.Registry());
        builder.LoadContent(LevelConfig().Obstacle, LevelDataDir());
        // Level and progress are stored before RuntimeData is built from the data, which is how a
        // test resumes a level part-way.
        data.User.Level = level;
        data.User.LevelProgressPercentage = progress;
        runtime = std::make_shared<RuntimeData>(data, nullptr, DateTime::FromUnixSeconds(1'700'000'000));
        // An empty list keeps the configured points. The swap happens before the setup takes the
        // config's address.
        if (!points.empty()) config.buffSpawningLevel = std::move(points);
        hole = &world.CreateObject("Hole").AddComponent<RecordingHole>();
        BuffController::Setup setup;
        setup.runtime = runtime.get();
        setup.config = &config;
        setup.hole = hole;
        buffs = &world.CreateObject("Buffs").AddComponent<BuffController>(setup);
        // Drops are off after ClearBuff, so the flag is set here for tests that expect them.
        buffs->canSpawnBuff = true;
        Frames(1);
    }
    // The destructor's body runs before the members are destroyed, so the controller and the hole
    // still exist during Dispose.
    ~BuffScene() { runtime->Dispose(); }

    // At the default step, Seconds(0.3) runs 15 frames; the 0.5 added there rounds to the nearest
    // frame instead of cutting one off.
    void Frames(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) world.Update(dt, dt);
    }
    // Real seconds pass (the drops' delays run on real time).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }
    // One call is one change of progress, which matters because a change triggers at most one
    // drop. Its frame also moves time on by 0.02 s.
    void Progress(float x) {
        runtime->LevelProgressPercentage.Set(x);
        Frames(1);
    }
    // Lists the live pick-ups in child order, which the tests read as the order of dropping.
    std::vector<MapBuffType> OnMap() const {
        std::vector<MapBuffType> types;
        for (Transform* child : buffs->GetTransform().Children()) {
            if (!child->Object().Alive()) continue;
            if (auto* pickup = child->Object().GetComponent<BuffOnMapBehavior>())
                types.push_back(pickup->type);
        }
        return types;
    }
};

TEST(BuffControllerTest, GrantsRefreshRunningBuffsAndNeverShortenOne) {
    BuffScene s;
    RuntimeData& r = *s.runtime;
    // A running speed buff with 12 left: the scale grant must lift it to 30 as well, while the
    // capacity buff, at 0, must not be started by it.
    r.SpeedBuffCounter.Set(12);
    s.buffs->ActiveScaleBuff();
    EXPECT_EQ(r.ScaleBuffCounter.Value(), 30);
    EXPECT_EQ(r.SpeedBuffCounter.Value(), 30);
    EXPECT_EQ(r.CapacityBuffCounter.Value(), 0);
    EXPECT_EQ(s.hole->scale, 1);
    EXPECT_EQ(s.hole->effects[static_cast<int>(HoleEffect::FXType::SCALE)], 1);

    // 45 is more than a grant gives, so neither the speed grant nor the capacity grant may pull it
    // down to 30.
    r.SpeedBuffCounter.Set(45);
    s.buffs->ActiveSpeedBuff();
    s.buffs->ActiveCapacityBuff();
    EXPECT_EQ(r.SpeedBuffCounter.Value(), 45);
    EXPECT_EQ(r.CapacityBuffCounter.Value(), 30);

    s.buffs->ActiveSellingBuff();
    s.buffs->ActiveSellingBuff();
    EXPECT_EQ(r.SellingBuffCounter.Value(), 600);
    // The effect plays for each grant, even while the buff is already running.
    EXPECT_EQ(s.hole->effects[static_cast<int>(HoleEffect::FXType::MONEY)], 2);
}

TEST(BuffControllerTest, TheHoleRecomputesWhenABuffEnds) {
    BuffScene s;
    s.buffs->ActiveSpeedBuff();
    const int before = s.hole->speed;
    s.runtime->SpeedBuffCounter.Set(1);
    // Falling from 30 to 1 recomputes nothing; only reaching 0 does. No frame runs in between, so
    // the hole is told during Set itself.
    EXPECT_EQ(s.hole->speed, before);
    s.runtime->SpeedBuffCounter.Set(0);
    EXPECT_EQ(s.hole->speed, before + 1);
    s.runtime->CapacityBuffCounter.Set(3);
    s.runtime->CapacityBuffCounter.Set(0);
    // Exactly one recompute over the rise to 3 and the fall to 0, even though the fall skips 2 and
    // 1.
    EXPECT_EQ(s.hole->capacity, 1);
}

TEST(BuffControllerTest, AJumpPastSeveralPointsDropsOnePickUpPerChange) {
    BuffScene s(3, 0.0f, {0.25f, 0.5f, 0.75f});
    s.Progress(0.2f);
    EXPECT_EQ(s.buffs->PendingDrops(), 0u);
    // 0.8 lies beyond all three points, yet the index moves only from 0 to 1. The other points
    // wait for further changes.
    s.Progress(0.8f);
    EXPECT_EQ(s.buffs->NextBuffSpawningLevel(), 1);
    // The first drop is delayed: not there after about 0.1 s, but there after about 0.3 s.
    s.Seconds(0.1);
    EXPECT_TRUE(s.OnMap().empty());
    s.Seconds(0.2);
    ASSERT_EQ(s.OnMap().size(), 1u);
    EXPECT_EQ(s.OnMap()[0], MapBuffType::SPECIALBUFF);

    s.Progress(0.81f);
    EXPECT_EQ(s.buffs->NextBuffSpawningLevel(), 2);
    // The second drop takes far longer, arriving between about 1.8 s and 2.2 s after its change.
    s.Seconds(1.8);
    EXPECT_EQ(s.OnMap().size(), 1u);
    s.Seconds(0.4);
    ASSERT_EQ(s.OnMap().size(), 2u);
    EXPECT_NE(s.OnMap()[1], MapBuffType::SPECIALBUFF);
    // Dropped where the hole stood, on the ground.
    const glm::vec3 at = s.buffs->GetTransform().Children()[0]->Position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
}

TEST(BuffControllerTest, LevelOneDropsItsFixedOrderAndNeverAFifthOne) {
    // A configured list longer than the first level's own points must not read past their end.
    BuffScene s(1, 0.0f, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f});
    const MapBuffType expected[] = {MapBuffType::CAPACITYBUFF, MapBuffType::SCALEBUFF, MapBuffType::SPEEDBUFF,
                                    MapBuffType::SPECIALBUFF};
    // Each mark is approached from 0.02 below, so the first pass goes 0.09, then 0.11. The wait of
    // 0.3 s is enough for all four drops here, unlike the second drop at level 3.
    const float marks[] = {0.11f, 0.21f, 0.31f, 0.61f};
    for (int i = 0; i < 4; ++i) {
        s.Progress(marks[i] - 0.02f);
        s.Progress(marks[i]);
        s.Seconds(0.3);
        ASSERT_EQ(s.OnMap().size(), static_cast<std::size_t>(i + 1)) << i;
        EXPECT_EQ(s.OnMap()[static_cast<std::size_t>(i)], expected[i]) << i;
    }
    // Eight more changes, from 0.62 to 0.97, each of which could release a fifth drop. The wait
    // that follows outlasts the longer delay too.
    for (float x = 0.62f; x <= 1.0f; x += 0.05f) s.Progress(x);
    s.Seconds(2.5);
    EXPECT_EQ(s.OnMap().size(), 4u);
}

TEST(BuffControllerTest, AResumedLevelSkipsThePointsItPassed) {
    BuffScene s(4, 0.4f, {0.1f, 0.2f, 0.3f, 0.5f, 0.9f});
    // The stored progress of 0.4 is past 0.1, 0.2 and 0.3, so index 3, the point at 0.5, is next.
    EXPECT_EQ(s.buffs->NextBuffSpawningLevel(), 3);
    s.Progress(0.41f);
    // Longer than either delay, so a drop wrongly started by the resume would have landed by now.
    s.Seconds(2.5);
    EXPECT_TRUE(s.OnMap().empty());
}

TEST(BuffControllerTest, ClearBuffCancelsPendingDropsAndRemovesPickUps) {
    BuffScene s(2, 0.0f, {0.1f, 0.2f});
    s.Progress(0.15f);
    s.Seconds(0.3);
    s.Progress(0.25f);
    // The first pick-up has landed and the second still waits, so ClearBuff has one of each kind
    // to deal with.
    EXPECT_EQ(s.buffs->PendingDrops(), 1u);
    s.runtime->SpeedBuffCounter.Set(20);
    s.buffs->ClearBuff();
    s.Seconds(2.5);
    EXPECT_TRUE(s.OnMap().empty());
    EXPECT_EQ(s.buffs->NextBuffSpawningLevel(), 0);
    EXPECT_FALSE(s.buffs->canSpawnBuff);
    // Clearing concerns pick-ups and drops only; a buff already running keeps its time.
    EXPECT_EQ(s.runtime->SpeedBuffCounter.Value(), 20);
    // The index is back at 0 and 0.5 passes both points, so only the cleared canSpawnBuff flag
    // holds the drops back.
    s.Progress(0.5f);
    EXPECT_EQ(s.buffs->PendingDrops(), 0u);
}

}  // namespace
}  // namespace sinkhole
