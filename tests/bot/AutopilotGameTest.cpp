// AutopilotGameTest.cpp: the autopilot in the real game: it starts play with a tap, judges props as the
// content does, swallows them and sells them on the pad.
#include <gtest/gtest.h>

#include <string>

#include "BotGame.h"
#include "base/config/PropDescription.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/hole/HoleBehavior.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "play/LevelHole.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/GUIManager.h"

namespace sinkhole::test {
namespace {

bool Playing(const BotGame& g) {
    const LevelHole* hole = g.game->Hole();
    return hole != nullptr && hole->Parts().behavior->IsPlaying();
}

TEST(AutopilotGame, TapsToStartThenSwallowsAndSellsOnThePad) {
    BotGame g;
    ASSERT_TRUE(g.RunUntil([&] { return Playing(g); }, 30.0)) << "the start tap never started play";
    EXPECT_GE(g.bot.Tally().MoneyEarned(), 0.0);

    // The bot's judgement of each prop agrees with the content's own rule (the widest span of its collider).
    PropFit fit;
    const MapFlow* main = g.game->Level()->Loader().MainMap();
    ASSERT_NE(main, nullptr);
    const std::filesystem::path props = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data" / "props";
    int judged = 0;
    for (const ObstacleBehavior* prop : main->StandingProps()) {
        const std::string& name = prop->Object().Name();
        const std::string file = name.substr(0, name.find(" ("));
        const float expected = PropDescription::Load(props, file).Footprint();
        EXPECT_NEAR(fit.Footprint(prop->Object(), prop->itemIndex), expected, 0.02f) << name;
        ++judged;
    }
    EXPECT_GT(judged, 10);

    // Play until the first sale is credited: the bot drove to the pad and swept up the money.
    ASSERT_TRUE(g.RunUntil([&] { return g.bot.Tally().MoneyEarned() > 0.0; }, 300.0)) << g.Report().dump(2);
    const std::array<int, 3>& tiers = g.bot.Tally().PropsPerTier();
    EXPECT_GT(tiers[0], 0);
    const nlohmann::json report = g.Report();
    EXPECT_TRUE(report["invariants"]["ok"].get<bool>()) << report.dump(2);
    EXPECT_GT(report["bot"]["taps"].get<int>(), 0);
}

// A trip to the pad sells what the hole held when it came; a prop it swallows on the pad meanwhile waits for
// the next trip, and the autopilot plays on once the sale is over rather than stepping off and back on for
// it.
TEST(AutopilotGame, APropCaughtOnThePadDuringTheSaleWaitsForTheNextTrip) {
    BotGame g;
    ASSERT_TRUE(g.RunUntil([&] { return Playing(g); }, 30.0));
    const ConsumedObstacleHolder& holder = *g.game->Hole()->Parts().holder;
    ASSERT_TRUE(g.RunUntil([&] { return holder.FlyingCount() > 0; }, 300.0)) << "no sale began";

    // A prop dropped into the open mouth while the hole stands on the pad and the sold props fly out.
    const HoleBehavior& hole = *g.game->Hole()->Parts().behavior;
    glm::vec3 last = g.game->Hole()->Position();
    int stillFrames = 0;
    ASSERT_TRUE(g.RunUntil(
        [&] {
            const glm::vec3 now = g.game->Hole()->Position();
            stillFrames = now == last ? stillFrames + 1 : 0;
            last = now;
            return stillFrames >= 6 && !hole.IsFull() && holder.HeldCount() > 0;
        },
        5.0));
    const std::vector<ObstacleBehavior*> standing = g.game->Level()->Loader().MainMap()->StandingProps();
    ASSERT_FALSE(standing.empty());
    standing.front()->GetTransform().SetPosition(last + glm::vec3(0.0f, 0.3f, 0.0f));
    ASSERT_TRUE(g.RunUntil([&] { return holder.FlyingCount() == 0 && holder.HeldCount() > 0; }, 10.0))
        << "the prop was not caught during the sale";
    EXPECT_TRUE(g.RunUntil([&] { return g.bot.CurrentErrand() != Autopilot::Errand::Sell; },
                           2 * Autopilot::kPlanEverySeconds + 0.1))
        << "the autopilot stayed on the pad for one prop";
    EXPECT_EQ(holder.HeldCount(), 1);
}

TEST(AutopilotGame, ClosesAPopupThatOpensOverThePlayAndDrivesOn) {
    BotGame g;
    ASSERT_TRUE(g.RunUntil([&] { return Playing(g); }, 30.0));
    g.RunUntil(nullptr, 2.0);
    const int taps = g.Report()["bot"]["taps"].get<int>();
    // Something opens the settings over the play (a player would have pressed its button).
    ASSERT_NE(PopupSetting::Show(), nullptr);
    GUIManager* gui = GUIManager::Of(g.game->GetWorld());
    ASSERT_EQ(gui->GetTopPopup(), PopupSetting::Instance());
    ASSERT_TRUE(g.RunUntil([&] { return gui->GetTopPopup() == nullptr; }, 5.0)) << "the popup stayed open";
    EXPECT_EQ(g.Report()["bot"]["taps"].get<int>(), taps + 1) << "closed by one tap on its close button";
    const int swallowed = g.bot.Tally().PropsPerTier()[0];
    ASSERT_TRUE(g.RunUntil([&] { return g.bot.Tally().PropsPerTier()[0] > swallowed; }, 30.0))
        << "the bot did not play on";
}

}  // namespace
}  // namespace sinkhole::test
