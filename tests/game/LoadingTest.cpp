// LoadingTest.cpp: the loading routine's wait for the first app-open ad, its signals, and the scene actions.
#include <gtest/gtest.h>

#include "game/EventGlobalManager.h"
#include "game/GameFixture.h"
#include "game/LoadingManager.h"
#include "platform/runtime/SceneManager.h"
#include "services/RemoteConfigManager.h"

namespace sinkhole::test {
namespace {

// Follows the loading routine by the index of the active scene: 0 is the loading scene, and a
// higher index means that the wait is over. The cases run game time forward and check when the
// scene changes, when the initial screen is asked for, and which stored action runs on which load.
// Setup changes go in before the harness is built, because loading begins with it.
int ActiveScene(GameHarness& game) {
    return game.GetWorld().Scenes().ActiveIndex();
}

TEST(Loading, TheFirstSceneWaitsSixSecondsOfFrameTimeForTheOpeningAd) {
    GameHarness game;
    int shown = 0;
    game.app->GetWorld().GetService<GameContext>()->showInitialScreen = [&shown] { ++shown; };
    // With no opening ad the routine waits the full six seconds, so scene 0 is still active here
    // and scene 1 follows within the next 0.2 s.
    game.Run(6.0);
    EXPECT_EQ(ActiveScene(game), 0);
    game.Run(0.2);
    EXPECT_EQ(ActiveScene(game), 1);
    EXPECT_EQ(shown, 0);  // half a second after activation
    game.Run(0.6);
    EXPECT_EQ(shown, 1);
}

TEST(Loading, WithAdvertisementsOffTheSceneComesAsSoonAsItIsLoaded) {
    GameAppSetup setup;
    setup.adjustServices = [](GameServiceSet& services) { services.remoteConfig->shouldShowAds = false; };
    GameHarness game(setup);
    game.Run(0.3);
    EXPECT_EQ(ActiveScene(game), 1);
}

TEST(Loading, StoredActionsRunOnEveryLaterLoadUntilReplacedOrCleared) {
    GameHarness game;
    game.Run(8.0);
    LoadingManager& loading = *LoadingManager::Instance();
    EventGlobalManager& events = *EventGlobalManager::Instance();
    int starts = 0, finishes = 0;
    Subscription a = events.OnStartLoadScene.Add([&starts] { ++starts; });
    Subscription b = events.OnFinishLoadScene.Add([&finishes] { ++finishes; });
    std::vector<std::string> ran;
    auto loadAndWait = [&](auto&&... args) {
        loading.LoadScene(SceneIndex::Halloween, args...);
        game.Run(8.0);
    };
    loadAndWait([&ran] { ran.push_back("first"); });
    loadAndWait();
    loadAndWait(LoadingManager::SceneAction{}, true);
    loadAndWait();
    // The first load stores its action and runs it, and the second passes none and runs the stored
    // one. The third passes an empty action with true, which clears it, so the fourth has nothing
    // to run: two entries from four loads.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(finishes, 4);
    EXPECT_EQ(ActiveScene(game), 2);
    EXPECT_EQ(loading.LoadsRunning(), 0);
}

}  // namespace
}  // namespace sinkhole::test
