// BotTapperTest.cpp: a tap is a press, a release the next frame and a pause; buttons are found by name.
#include <gtest/gtest.h>

#include "bot/BotTapper.h"
#include "platform/app/AppEvents.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"

namespace sinkhole {
namespace {

// Feeds the tapper made-up times in place of a running game. Tap accepts a point, and successive
// Emit calls write its press and then its release into the InputFrame, one event per call. The
// second test builds a small object tree and checks which button a search by name returns.
TEST(BotTapper, PressesThenReleasesAtThePointThenPauses) {
    BotTapper tapper;
    InputFrame input;
    ASSERT_TRUE(tapper.Tap({100.0f, 200.0f}, 0.0));
    EXPECT_FALSE(tapper.Tap({1.0f, 1.0f}, 0.0)) << "one tap at a time";
    tapper.Emit(input, 0.0);
    ASSERT_EQ(input.pointers.size(), 1u);
    EXPECT_EQ(input.pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(input.pointers[0].x, 100.0f);
    // Emptied between calls, so that the next size check counts only what that Emit added.
    input.ClearEvents();
    tapper.Emit(input, 0.02);
    ASSERT_EQ(input.pointers.size(), 1u);
    EXPECT_EQ(input.pointers[0].phase, PointerPhase::Up);
    EXPECT_EQ(input.pointers[0].y, 200.0f);
    input.ClearEvents();
    tapper.Emit(input, 0.04);
    EXPECT_TRUE(input.pointers.empty());
    // Nothing is emitted any more, yet the tapper stays busy through the pause and takes a new tap
    // only afterwards.
    EXPECT_TRUE(tapper.Busy(0.04 + BotTapper::kPauseSeconds / 2));
    EXPECT_TRUE(tapper.Tap({1.0f, 1.0f}, 0.04 + BotTapper::kPauseSeconds));
    // Three taps were asked for, but the refused one is not counted.
    EXPECT_EQ(tapper.Taps(), 2);
}

TEST(BotTapper, FindsTheFirstUsableButtonOfThatNameOnAnActiveObject) {
    World world;
    GameObject& root = world.CreateObject("Popup");
    auto add = [&](const char* name, GameObject& parent) -> GameObject& {
        GameObject& object = world.CreateObject(name);
        object.GetTransform().SetParent(&parent.GetTransform());
        object.AddComponent<ui::Button>();
        return object;
    };
    // The unusable buttons are added first, so a search that stopped at the first matching name
    // would return the wrong one.
    GameObject& hidden = add("Buy", root);
    hidden.SetActive(false);
    GameObject& box = world.CreateObject("Box");
    box.GetTransform().SetParent(&root.GetTransform());
    GameObject& greyed = add("Buy", box);
    greyed.GetComponent<ui::Button>()->interactable = false;
    // Lies one level further down, inside Box, so the search has to go deeper than the root's
    // direct children.
    GameObject& usable = add("Buy", box);
    EXPECT_EQ(BotTapper::FindButton(root, "Buy"), usable.GetComponent<ui::Button>());
    EXPECT_EQ(BotTapper::FindButton(root, "Close"), nullptr);
    // The button's own object was not switched off, but an inactive root is enough to rule it out.
    root.SetActive(false);
    EXPECT_EQ(BotTapper::FindButton(root, "Buy"), nullptr);
}

}  // namespace
}  // namespace sinkhole
