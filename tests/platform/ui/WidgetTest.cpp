// WidgetTest.cpp: layout, hit testing, pointer routing, button listeners and drawing of the widget tree.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/app/AppEvents.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/WidgetRegistry.h"

namespace sinkhole::ui {
namespace {

using testing::WidgetFixture;

// Builds small widget trees in code and checks where they are laid out, which button a screen
// point reaches, when a press becomes a click, and what is drawn. Each case has its own
// WidgetFixture, so no layers or press state carry over. Pointer tests go in either through
// PointerDown and PointerUp or through whole input frames, and the result is read from listener
// counts. Drawing goes to a recording canvas whose calls are inspected afterwards. This helper
// compares the corners of a rectangle with a small tolerance, since anchors and scales are worked
// out in floats.
void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

TEST(WidgetLayout, AnchorsPivotsAndScalesPlaceTheRectangle) {
    struct Case {
        const char* what;
        // The size is added to the span between the anchors. Where both anchors are the same point
        // it is the size itself. Stretched across the 400 x 200 parent, a size of (-20, -40)
        // leaves 380 x 160.
        glm::vec2 anchorMin, anchorMax, pivot, size, position;
        glm::vec3 parentScale, scale;
        Rect expected;  // on the canvas; the parent is 400 x 200 centred at (540, 960)
    };
    // The unscaled parent spans (340, 860) to (740, 1060). The corner case starts at (340, 860) +
    // (10, 20) = (350, 880). The top strip hangs from y 1060, where its pivot sits, down to 1000.
    // With the parent scaled by 0.5, the offset of 100 becomes 50 and the size becomes 50 x 25, so
    // the centre is at x 590 and the sides are at 565 and 615.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {1, 1, 1},
         {1, 1, 1},
         {{490, 935}, {590, 985}}},
        {"corner anchor, corner pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {10, 20},
         {1, 1, 1},
         {1, 1, 1},
         {{350, 880}, {450, 930}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {1, 1, 1},
         {1, 1, 1},
         {{350, 880}, {730, 1040}}},
        {"top strip",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 60},
         {0, 0},
         {1, 1, 1},
         {1, 1, 1},
         {{340, 1000}, {740, 1060}}},
        {"own scale about the pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0, 0},
         {1, 1, 1},
         {2, 0.5f, 1},
         {{540, 960}, {740, 985}}},
        {"parent scale moves and scales",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {100, 0},
         {0.5f, 0.5f, 1},
         {1, 1, 1},
         {{565, 947.5f}, {615, 972.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WidgetFixture f;
        GameObject& layer = f.Layer("Layer", 0);
        GameObject& parent = f.Box("Parent", layer, {0, 0}, {400, 200});
        parent.GetTransform().SetLocalScale(c.parentScale);
        RectTransform& rect = *FindRect(f.Box("Child", parent, c.position, c.size));
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.GetTransform().SetLocalScale(c.scale);
        // Runs once anchors, pivot and scales are all in place, so the rectangle read next is
        // worked out from them.
        f.system.Layout();
        ExpectRect(rect.CanvasRect(), c.expected.min, c.expected.max);
    }
}

TEST(WidgetHitTest, TopLayerAndLastSiblingWinAndGroupsCanLetThePointerThrough) {
    WidgetFixture f;
    GameObject& screens = f.Layer("Screens", 0);
    GameObject& popups = f.Layer("Popups", 10);
    // Reaches 150 to each side of the centre while the popup buttons reach 100, so a point 120 to
    // the right hits only this one.
    Button& under = f.Press("Under", screens, {0, 0}, {300, 300});
    Button& first = f.Press("First", popups, {0, 0}, {200, 200});
    Button& second = f.Press("Second", popups, {0, 0}, {200, 200});
    const glm::vec2 centre = WidgetFixture::Screen({540, 960});

    // Both popup buttons cover the point in the same layer, and the one made later is on top.
    EXPECT_EQ(f.system.ButtonAt(centre), &second);
    first.GetTransform().SetAsLastSibling();
    EXPECT_EQ(f.system.ButtonAt(centre), &first);
    // Outside the popups but inside the screen button: the lower layer gets it.
    EXPECT_EQ(f.system.ButtonAt(WidgetFixture::Screen({540 + 120, 960})), &under);

    // The group sits on the layer's own object and takes both buttons under it out of the hit
    // test.
    popups.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(f.system.ButtonAt(centre), &under);
    popups.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    // A layer that is not drawn does not catch the pointer either. Blocking was switched back on
    // first, so this switch is tested alone.
    popups.GetComponent<UiCanvas>()->drawEnabled = false;
    EXPECT_EQ(f.system.ButtonAt(centre), &under);
    popups.GetComponent<UiCanvas>()->drawEnabled = true;
    // After the reordering above, this button is the topmost one, so switching it off uncovers the
    // second.
    first.Object().SetActive(false);
    EXPECT_EQ(f.system.ButtonAt(centre), &second);
    // A label on top does not catch the pointer; the image under it does.
    f.Box("Caption", second.Object(), {0, 0}, {200, 200}).AddComponent<Label>().text = "Go";
    EXPECT_EQ(f.system.ButtonAt(centre), &second);
}

TEST(WidgetPointer, ReleaseOverTheSameUsableButtonClicks) {
    WidgetFixture f;
    GameObject& layer = f.Layer("Layer", 0);
    Button& button = f.Press("Ok", layer, {0, 0}, {200, 100});
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    const glm::vec2 on = WidgetFixture::Screen({540, 960});
    const glm::vec2 off = WidgetFixture::Screen({100, 100});

    f.system.PointerDown(on);
    f.system.PointerUp(on);
    EXPECT_EQ(clicks, 1);
    f.system.PointerDown(on);
    // The button covers x 440 to 640, so the release at x 100 is far outside it and the press ends
    // without a click.
    f.system.PointerUp(off);  // dragged away
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    f.system.PointerDown(on);
    f.system.PointerUp(on);
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // The button's own flag is on again here. The group on its parent is enough to make it
    // unusable, both for IsUsable and for a press by name.
    layer.AddComponent<CanvasGroup>().interactable = false;
    EXPECT_FALSE(button.IsUsable());
    EXPECT_FALSE(f.system.Press("Ok"));
    layer.GetComponent<CanvasGroup>()->interactable = true;
    EXPECT_TRUE(f.system.Press("Ok"));
    // One click came from the first press and release, one from the last Press. The refused
    // attempts in between added none.
    EXPECT_EQ(clicks, 2);
}

TEST(WidgetPointer, HeadlessPressRefusesAButtonCoveredByAnotherLayer) {
    WidgetFixture f;
    Button& below = f.Press("Below", f.Layer("Screens", 0), {0, 0}, {200, 100});
    // An image without a button is enough to cover: it catches the pointer over its whole area.
    f.Picture("Cover", f.Layer("Popups", 10), {0, 0}, {1080, 1920});
    int clicks = 0;
    below.AddListener([&] { ++clicks; });
    // Pressing by name still respects what lies on top, so a headless run cannot press a button
    // that a player could not reach.
    EXPECT_FALSE(f.system.Press("Below"));
    EXPECT_EQ(clicks, 0);
}

TEST(WidgetPointer, TheFirstFingerDrivesTheUiAndOnlyWidgetsBlockTheJoystick) {
    WidgetFixture f;
    Button& button = f.Press("Ok", f.Layer("Layer", 0), {0, 0}, {200, 100});
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    // Content of half the reference size: the button's centre is at (270, 480) on screen.
    InputFrame frame;
    frame.contentWidth = 540;
    frame.contentHeight = 960;
    // The second finger lands away from the button and lifts over it while the first is still
    // held. The system has to tell them apart by pointer id.
    frame.pointers = {
        {PointerPhase::Down, 1, 270, 480}, {PointerPhase::Down, 2, 10, 10}, {PointerPhase::Up, 2, 270, 480}};
    f.system.HandleInput(frame);
    EXPECT_TRUE(f.system.PointerHeld());
    EXPECT_EQ(clicks, 0);  // the second finger's release is not the press's
    // The finger has moved by (5, 2), about 5.4 points. It is still over the button, which covers
    // x 220 to 320 and y 455 to 505 at this size, so the release clicks.
    frame.pointers = {{PointerPhase::Move, 1, 275, 482}, {PointerPhase::Up, 1, 275, 482}};
    f.system.HandleInput(frame);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(f.system.BlocksPointer({270, 480}));
    // The layer is there, but no widget lies at this point, so the touch is left for the joystick.
    EXPECT_FALSE(f.system.BlocksPointer({10, 10}));
}

TEST(WidgetPointer, APressThatWandersPastTheThresholdIsADragAndNeverClicks) {
    // The button covers (0..540, 430..530) of a 540 x 960 content; the threshold is 13.5 points there.
    struct Case {
        const char* what;
        std::vector<PointerEvent> after;  // after the press at (270, 480)
        int clicks;
        int cancels;
    };
    // Every release lies on the button, so only the distance from the press can prevent a click.
    // The wobble of (10, 5) is about 11.2 points, under the threshold of 13.5. The release at
    // (300, 500) is about 36 away, and the drag reaches 130 before it comes back. Returning to the
    // start does not undo a cancel.
    const Case cases[] = {
        {"a tap with a small wobble",
         {{PointerPhase::Move, 1, 280, 485}, {PointerPhase::Up, 1, 280, 485}},
         1,
         0},
        {"a drag released back on the button",
         {{PointerPhase::Move, 1, 400, 480},
          {PointerPhase::Move, 1, 270, 480},
          {PointerPhase::Up, 1, 270, 480}},
         0,
         1},
        {"a release far away with no move reported", {{PointerPhase::Up, 1, 300, 500}}, 0, 1},
        {"another finger's move", {{PointerPhase::Move, 2, 500, 900}, {PointerPhase::Up, 1, 270, 480}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WidgetFixture f;
        Button& button = f.Press("Ok", f.Layer("Layer", 0), {0, 0}, {1080, 200});
        // A second pointer handler on the button's own object, which sees the release and cancel
        // steps that the button's listeners do not show.
        struct Counter final : Component, PointerHandler {
            int ups = 0, cancels = 0;
            void OnPointerDown() override {}
            void OnPointerUp() override { ++ups; }
            void OnPointerCancel() override { ++cancels; }
        };
        Counter& counter = button.Object().AddComponent<Counter>();
        int clicks = 0;
        button.AddListener([&] { ++clicks; });
        InputFrame frame;
        frame.contentWidth = 540;
        frame.contentHeight = 960;
        frame.pointers = {{PointerPhase::Down, 1, 270, 480}};
        f.system.HandleInput(frame);
        // The rest of the gesture comes in a later frame, so the press has to be remembered
        // between two HandleInput calls.
        frame.pointers = c.after;
        f.system.HandleInput(frame);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(counter.cancels, c.cancels);
        EXPECT_EQ(counter.ups, c.clicks);  // a cancelled press has no release step of its own
        EXPECT_FALSE(f.system.PointerHeld());
    }
}

TEST(WidgetButton, ClickRunsOverACopySoListenersMayChangeTheList) {
    WidgetFixture f;
    Button& button = f.Press("B", f.Layer("Layer", 0), {0, 0}, {10, 10});
    std::vector<int> order;
    // Declared before the first listener, which captures it by reference, and filled in below. It
    // therefore holds the real id by the time a click runs that listener.
    Button::ListenerId second = 0;
    button.AddListener([&] {
        order.push_back(1);
        button.RemoveListener(second);  // still runs this time
        button.AddListener([&] { order.push_back(3); });  // runs from the next click
    });
    second = button.AddListener([&] { order.push_back(2); });
    // Only its address is used, as the tag by which RemoveListenersOf finds the listener.
    const int owner = 0;
    button.AddListener([&] { order.push_back(4); }, &owner);
    button.Click();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
    button.RemoveListenersOf(&owner);
    order.clear();
    button.Click();
    // The first listener added another 3 during each click, but only the one from the first click
    // runs here. The 2 was removed during that click and the 4 by its owner.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(WidgetDraw, LayersDrawInSortOrderWithGroupOpacityAndAMinimumTextHeight) {
    WidgetFixture f;
    // Made before the screens layer although it is drawn after it, so creation order alone could
    // not give the expected result.
    GameObject& popups = f.Layer("Popups", 10);
    GameObject& screens = f.Layer("Screens", 0);
    f.Box("ScreenText", screens, {0, 0}, {400, 100}).AddComponent<Label>().text = "screen";
    GameObject& box = f.Box("Box", popups, {0, 0}, {400, 100});
    box.AddComponent<CanvasGroup>().alpha = 0.5f;
    Label& tiny = f.Box("Tiny", box, {0, 0}, {400, 100}).AddComponent<Label>();
    tiny.text = "popup";
    tiny.fontSize = 10.0f;
    f.Box("Hidden", popups, {0, 0}, {10, 10}).AddComponent<Label>().text = "hidden";
    popups.GetTransform().Find("Hidden")->Object().SetActive(false);

    RecordingCanvas canvas;
    f.system.SetMinTextHeight(14.0f);
    f.system.Draw(canvas, glm::vec2(540, 960));  // half the reference size
    // A missing text gives index -1, which would pass the less-than check below. This makes sure
    // that the text was drawn at all.
    ASSERT_GE(canvas.IndexOfText("screen"), 0);
    EXPECT_LT(canvas.IndexOfText("screen"), canvas.IndexOfText("popup"));
    EXPECT_EQ(canvas.IndexOfText("hidden"), -1);
    const auto popup = canvas.TextCalls("popup");
    ASSERT_EQ(popup.size(), 1u);
    EXPECT_FLOAT_EQ(popup[0]->colour.a, 0.5f);
    EXPECT_FLOAT_EQ(popup[0]->size, 14.0f);  // 10 x 0.5 would be 5 px
    // At half scale 24 pixels come from 48 units, the size of a label whose fontSize was never
    // set. That is above the minimum of 14, so it is not raised.
    EXPECT_FLOAT_EQ(canvas.TextCalls("screen")[0]->size, 24.0f);
}

TEST(WidgetDraw, FillAmountClipsAndOutlinesDrawUnderTheText) {
    WidgetFixture f;
    GameObject& layer = f.Layer("Layer", 0);
    Image& bar = f.Picture("Bar", layer, {0, 0}, {400, 40});
    bar.fillMethod = FillMethod::Horizontal;
    // A quarter of the 400 wide bar leaves a clip 100 wide, which is measured below.
    bar.SetFillAmount(0.25f);
    Label& label = f.Box("Text", layer, {0, 300}, {400, 40}).AddComponent<Label>();
    label.text = "Hi";
    label.outlineWidth = 2.0f;
    RecordingCanvas canvas;
    f.system.Draw(canvas, kReferenceResolution);
    const auto& calls = canvas.Calls();
    ASSERT_GE(calls.size(), 3u);
    // The fill is drawn between a push and a pop of the clip. The pop has to follow at once, or
    // the label drawn next would be cut off as well.
    EXPECT_EQ(calls[0].kind, RecordingCanvas::Kind::PushClip);
    EXPECT_NEAR(calls[0].max.x - calls[0].min.x, 100.0f, 1e-3f);
    EXPECT_EQ(calls[2].kind, RecordingCanvas::Kind::PopClip);
    const auto texts = canvas.TextCalls("Hi");
    // One label gives nine text calls: the outline's copies first and the text in its own colour
    // last, so that it lies on top of them.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts.back()->colour, label.colour);

    bar.SetFillAmount(0.0f);
    // Drops the first drawing, so the front call read below belongs to the empty bar. With nothing
    // to fill, no clip is opened and the label's calls come first.
    canvas.Clear();
    f.system.Draw(canvas, kReferenceResolution);
    EXPECT_NE(canvas.Calls().front().kind, RecordingCanvas::Kind::PushClip);
}

TEST(WidgetTemplates, ATemplateCopiesIntoALiveLayerWithItsFields) {
    WidgetFixture f;
    // The template names its components by type, so the widget types have to be registered before
    // it is loaded.
    RegisterWidgets(f.world.Registry());
    const Json json = Json::parse(R"({
        "name": "Card",
        "components": [{"type": "RectTransform", "size": [300, 200]}, {"type": "Image", "colour": "#ff800080", "rounding": 12}],
        "children": [{"name": "Ok", "position": [0, -50, 0],
                      "components": [{"type": "RectTransform", "size": [120, 60]}, {"type": "Image"}, {"type": "Button"}]}]
    })");
    auto source = f.world.Templates().Load(json, "card.json");
    GameObject& layer = f.Layer("Layer", 0);
    GameObject& copy = f.world.Instantiate(*source, &layer.GetTransform());
    const Image* image = copy.GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    // The colour is written as red, green, blue and alpha in hex pairs. Hex 80 is 128, so both
    // green and alpha are 128 / 255.
    EXPECT_NEAR(image->colour.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(image->colour.a, 128.0f / 255.0f, 1e-6f);
    int clicks = 0;
    // This copy has an Ok button too, but without a listener. Press has to pass over the inactive
    // one and find the button in the live copy.
    f.world.Instantiate(*source, &layer.GetTransform()).SetActive(false);  // a second, switched-off copy
    copy.GetTransform().Find("Ok")->Object().GetComponent<Button>()->AddListener([&] { ++clicks; });
    EXPECT_TRUE(f.system.Press("Ok"));
    EXPECT_EQ(clicks, 1);

    const Json bad = Json::parse(R"({"name": "Bad", "components": [{"type": "Image", "colour": "red"}]})");
    // The text is valid JSON, so parsing it succeeds. It is loading the template that rejects a
    // colour it cannot read.
    EXPECT_THROW(f.world.Templates().Load(bad, "bad.json"), TemplateError);
}

}  // namespace
}  // namespace sinkhole::ui
