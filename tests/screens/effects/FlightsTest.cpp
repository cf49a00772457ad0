// FlightsTest.cpp: gift flights to a target and token flights from the hole to the token counter.
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/effects/EffectBurst.h"
#include "screens/effects/GiftFlight.h"
#include "screens/effects/TokenFlight.h"

namespace sinkhole {
namespace {

using testing::OverlayFixture;

// A small gift in the popup layer: a picture with a caption.
GameObject& MakeGift(OverlayFixture& f) {
    GameObject& gift = f.world.CreateObject("Gift", &f.ui.gui->layerPopup->GetTransform());
    auto& rect = gift.AddComponent<ui::RectTransform>();
    rect.sizeDelta = glm::vec2(200, 160);
    gift.GetTransform().SetLocalPosition(glm::vec3(100, -200, 0));
    gift.AddComponent<ui::Image>().picture = "star";
    // The gift gets a button so that the test can tell that its copy has none.
    gift.AddComponent<ui::Button>();
    GameObject& caption = f.world.CreateObject("Caption", &gift.GetTransform());
    caption.AddComponent<ui::RectTransform>().sizeDelta = glm::vec2(200, 50);
    caption.AddComponent<ui::Label>().text = "SKIN";
    return gift;
}

TEST(GiftFlight, ADrawnCopyFliesToItsTargetAndLandsOnceWithABurst) {
    OverlayFixture f;
    GameObject& gift = MakeGift(f);
    const glm::vec2 start = EffectOverlay::CanvasPositionOf(*gift.GetComponent<ui::RectTransform>());
    // The layer's origin is at (540, 960) on the canvas, so the local offset (100, -200) gives
    // (640, 760).
    EXPECT_EQ(start, glm::vec2(640, 760));
    const glm::vec2 target(300, 400);
    int landed = 0;
    glm::vec2 landedAt(0.0f);
    float landedScale = 0.0f;
    // The callback reads this pointer, which is set only after AnimateGift has returned. That
    // works because a drawn gift lands in a later frame; a callback run inside the call would find
    // it null.
    GiftFlight* flight = nullptr;
    GameObject* copy = f.overlay->AnimateGift(gift, target, [&] {
        ++landed;
        // Position and scale are noted at the landing itself, since the copy is destroyed right
        // afterwards.
        landedAt = flight->Position();
        landedScale = flight->Scale();
    });
    ASSERT_NE(copy, nullptr);
    // The reference turns null when the object is destroyed, whereas the plain pointer would
    // dangle; after the landing only this one may be asked.
    const Ref<GameObject> copyRef = RefOf(*copy);
    flight = copy->GetComponent<GiftFlight>();
    ASSERT_NE(flight, nullptr);
    // The copy hangs under the overlay and not in the popup layer where the original stays. With
    // no button and no raycast target it cannot take a tap on its way.
    EXPECT_TRUE(copy->GetTransform().IsChildOf(f.overlay->GetTransform()));
    EXPECT_EQ(copy->GetComponent<ui::Button>(), nullptr);
    EXPECT_FALSE(copy->GetComponent<ui::Image>()->raycastTarget);
    EXPECT_EQ(copy->GetTransform().Find("Caption")->Object().GetComponent<ui::Label>()->Text(), "SKIN");
    EXPECT_EQ(flight->Position(), start);

    f.Seconds(0.85);  // still, then swelling, not moving yet
    EXPECT_EQ(flight->Position(), start);
    EXPECT_GT(flight->Scale(), 1.2f);
    // This is 1.35 s into the flight, on the way but not there; the next 0.4 s bring it to 1.75 s,
    // past the landing.
    f.Seconds(0.5);
    EXPECT_NE(flight->Position(), start);
    EXPECT_EQ(landed, 0);
    f.Seconds(0.4);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(landedAt, target);
    EXPECT_FLOAT_EQ(landedScale, 0.7f);
    EXPECT_TRUE(gift.ActiveSelf()) << "the original is left alone";
    EXPECT_EQ(gift.GetTransform().LocalPosition(), glm::vec3(100, -200, 0));
    EXPECT_EQ(copyRef.Get(), nullptr) << "the copy is gone once it landed";
    ASSERT_EQ(f.world.FindObjectsOfType<EffectBurst>().size(), 1u);

    // The landing count is read again after the burst has gone, as the callback must run exactly
    // once.
    f.Seconds(2.1);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(f.world.FindObjectsOfType<EffectBurst>().empty()) << "the burst goes after two seconds";
}

TEST(GiftFlight, AnObjectWithoutARectangleCompletesAtOnce) {
    OverlayFixture f;
    GameObject& plain = f.world.CreateObject("Plain");
    int landed = 0;
    // Without a rectangle there is nothing to copy, so the callback runs before the call returns
    // and the result is null. A caller waiting for the landing is still told.
    EXPECT_EQ(f.overlay->AnimateGift(plain, glm::vec2(0.0f), [&] { ++landed; }), nullptr);
    EXPECT_EQ(landed, 1);
}

TEST(TokenFlight, ATokenRisesFromTheHoleAndSwoopsIntoTheTokenCounter) {
    OverlayFixture f;
    f.hole->GetTransform().SetPosition(glm::vec3(1.0f, -2.0f, 0.0f));
    int completed = 0;
    ASSERT_TRUE(f.overlay->ShowTokenCollected(HalloweenTokenType::Type3, [&] { ++completed; }));
    const auto tokens = f.world.FindObjectsOfType<TokenFlight>();
    ASSERT_EQ(tokens.size(), 1u);
    TokenFlight* token = tokens[0];
    EXPECT_EQ(token->GetComponent<ui::Image>()->picture, "token3");
    // The token starts one unit below the hole: -2 - 1 = -3.
    EXPECT_EQ(token->WorldPosition(), glm::vec3(1.0f, -3.0f, 0.0f));

    // It rises with the hole, in the hole's own frame.
    f.Seconds(0.4);
    // The hole is moved sideways in the middle of the rise; a token holding a fixed world position
    // would stay at x = 1.
    f.hole->GetTransform().SetPosition(glm::vec3(3.0f, -2.0f, 0.0f));
    f.Seconds(0.39);
    EXPECT_NEAR(token->WorldPosition().x, 3.0f, 1e-4f);
    // Near the top of the rise the token is two units above the hole, -2 + 2 = 0, after starting
    // one unit below it.
    EXPECT_NEAR(token->WorldPosition().y, 0.0f, 0.05f);

    // At 1.29 s the token is on its way to the counter and already shrinking, but the callback
    // must not have run yet.
    f.Seconds(0.5);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(token->Scale(), 1.0f);
    f.Seconds(0.55);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(token->Flying());
    EXPECT_NEAR(token->Scale(), 0.4f, 1e-4f);
    const glm::vec2 counter = EffectOverlay::CanvasPositionOf(*f.overlay->tokenEndPoint);
    // The counter lies on the canvas and the token in the world, so the two are compared through
    // the projection; the token ends at a depth of 6 in front of the camera.
    EXPECT_LT(glm::distance(f.Canvas(token->WorldPosition()), counter), 0.5f);
    EXPECT_NEAR(testing::TestWorldToViewport(token->WorldPosition()).z, 6.0f, 1e-3f);
    // The callback comes first and the object goes a little later, so the token can still be read
    // here but not after the next step.
    EXPECT_FALSE(token->Object().Destroyed());
    f.Seconds(0.15);
    EXPECT_TRUE(f.world.FindObjectsOfType<TokenFlight>().empty()) << "destroyed 0.1 s after landing";
    EXPECT_EQ(completed, 1);
}

TEST(TokenFlight, ATypeOutsideTheFourIsRefusedAndMakesNoToken) {
    OverlayFixture f;
    // The capture has to exist before the call, or the message would not be counted.
    log::Capture capture;
    int completed = 0;
    // A refused type returns false and never runs the callback, so the caller must not wait for
    // it.
    EXPECT_FALSE(f.overlay->ShowTokenCollected(static_cast<HalloweenTokenType>(7), [&] { ++completed; }));
    EXPECT_EQ(capture.Count("7 not handled!"), 1);
    EXPECT_TRUE(f.world.FindObjectsOfType<TokenFlight>(true).empty());
    EXPECT_EQ(completed, 0);
}

TEST(TokenFlight, WithoutACameraViewTheCollectionCompletesAtOnce) {
    OverlayFixture f(false);
    int completed = 0;
    // A missing view is not a refusal: the result is true and the callback has run by the time the
    // call returns, only without a token to watch.
    EXPECT_TRUE(f.overlay->ShowTokenCollected(HalloweenTokenType::Type1, [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(f.world.FindObjectsOfType<TokenFlight>(true).empty());
}

}  // namespace
}  // namespace sinkhole
