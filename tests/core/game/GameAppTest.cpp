// GameAppTest.cpp: the game as the drivers see it: the still lot while loading, the playable one after, the report.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/game/GameFixture.h"
#include "core/game/StandInLot.h"

namespace sinkhole::test {
namespace {

// Drives the app through the same calls a driver makes (input, fixed step, frame update) and
// checks what comes back: the clock's time scale, the hole's position and the report. The loading
// test drags once while the lot is still and once after the gameplay scene is in, so the same
// gesture must first do nothing and then move the hole.
TEST(GameApp, TheDriversFollowTheWorldClocksTimeScale) {
    GameHarness game(GameAppSetup{});
    EXPECT_DOUBLE_EQ(game.app->TimeScale(), 1.0);
    game.GetWorld().Clock().SetTimeScale(0.5);
    EXPECT_DOUBLE_EQ(game.app->TimeScale(), 0.5);
}

// Drags right from the middle of the view for `seconds` of frames with one fixed step each.
void DragRight(GameHarness& game, double seconds) {
    InputFrame press;
    press.pointers.push_back({PointerPhase::Down, -1, 270, 600});
    game.app->OnInput(press);
    InputFrame hold;
    hold.pointers.push_back({PointerPhase::Move, -1, 400, 600});
    for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
        game.app->OnInput(hold);
        // The move is sent with the first frame only; later frames pass the input with its events
        // cleared, and the held stick must keep steering.
        hold.ClearEvents();
        game.app->FixedStep(0.02);
        game.app->Update(0.02, 0.02);
    }
    InputFrame release;
    release.pointers.push_back({PointerPhase::Up, -1, 400, 600});
    game.app->OnInput(release);
}

StandInLot* ShownLot(GameHarness& game) {
    // A playable lot wins over any other in the world; without one, the first lot found is
    // returned, or null.
    for (StandInLot* lot : game.GetWorld().FindObjectsOfType<StandInLot>()) {
        if (lot->Playable()) return lot;
    }
    return game.GetWorld().FindObjectOfType<StandInLot>();
}

TEST(GameApp, TheLotIsStillWhileLoadingAndSteersOnceTheGameplaySceneIsIn) {
    GameHarness game;
    ASSERT_NE(ShownLot(game), nullptr);
    EXPECT_FALSE(ShownLot(game)->Playable());
    const glm::vec2 before = ShownLot(game)->HolePosition();
    DragRight(game, 1.0);
    EXPECT_EQ(ShownLot(game)->HolePosition(), before);

    // Run calls Update only, so these seven seconds add no fixed steps.
    game.Run(7.0);
    StandInLot* playable = ShownLot(game);
    ASSERT_NE(playable, nullptr);
    ASSERT_TRUE(playable->Playable());
    DragRight(game, 1.0);
    EXPECT_GT(playable->HolePosition().x, before.x + 0.1f);

    nlohmann::json report;
    game.app->AddToReport(report);
    EXPECT_EQ(report["scene"], 1);
    EXPECT_EQ(report["game_inited"], true);
    EXPECT_EQ(report["level"], 1);
    // Two drags of 1.0 / 0.02 = 50 fixed steps each.
    EXPECT_EQ(report["game_fixed_steps"], 100);
    EXPECT_EQ(report["props"], playable->PropCount());
}

}  // namespace
}  // namespace sinkhole::test
