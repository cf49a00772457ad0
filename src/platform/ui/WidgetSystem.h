// WidgetSystem.h: the root of the UI: its layers in draw order, layout, drawing, hit testing and pointer
// routing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/WidgetTypes.h"

namespace sinkhole {
class Canvas2D;
class World;
struct InputFrame;
}  // namespace sinkhole

namespace sinkhole::ui {

class Button;
class UiCanvas;

// One per world, on the UI root object; it makes itself the world's WidgetSystem service. Layout and
// hit testing need no window: headless code (tests, the autopilot) finds and presses buttons through
// it. Screen points are content pixels (origin top left of the portrait area).
class WidgetSystem final : public Component {
public:
    static WidgetSystem* Of(const World& world);

    // The content area the UI is scaled into (the reference resolution until a frame is drawn).
    void SetContentSize(glm::vec2 size);
    const ScreenMap& Map() const { return map_; }
    // Text is never drawn smaller than this many pixels high, however far the UI is scaled down.
    float MinTextHeight() const { return minTextHeight_; }
    void SetMinTextHeight(float pixels) { minTextHeight_ = pixels; }
    IconLibrary& Icons() { return icons_; }
    const IconLibrary& Icons() const { return icons_; }

    // Lays out every active root layer.
    void Layout();
    // Lays out for `contentSize` and draws the layers, lowest sort order first. Allocates nothing.
    void Draw(Canvas2D& canvas, glm::vec2 contentSize);

    // The object of the topmost graphic under the point that catches the pointer (top layer first, last
    // sibling first), or null.
    GameObject* HitTest(glm::vec2 screen);
    // The button that a press at the point would reach: the nearest button at or above the hit object.
    Button* ButtonAt(glm::vec2 screen);

    // Pointer input: a press goes to ButtonAt(point); a release runs the button's pointer-up step and
    // clicks it when it is released over the same button. A press that moves further than DragThreshold()
    // from where it went down is a drag: the button's press is cancelled and it never clicks.
    void PointerDown(glm::vec2 screen);
    void PointerMove(glm::vec2 screen);
    void PointerUp(glm::vec2 screen);
    // How far a tap may wander before it is a drag: a fortieth of the interface's width, in screen points.
    float DragThreshold() const;
    bool PointerHeld() const { return pressed_ != nullptr; }
    // The primary pointer is down, wherever it landed (on a button, on the UI or on nothing).
    bool PrimaryPointerDown() const { return primaryDown_; }
    // How many times the primary pointer went down so far: a press released within the same frame
    // still moves it.
    unsigned PrimaryPresses() const { return primaryPresses_; }
    // A frame's pointer events: the first finger down presses, its release releases; other fingers
    // are left to the game (the joystick). Also takes the frame's content size.
    void HandleInput(const InputFrame& input);
    // True when a press at the point lands on a button, so the joystick should not start there. A press
    // on any other part of the UI (a popup's background, a label) steers the hole.
    bool BlocksPointer(glm::vec2 screen) { return ButtonAt(screen) != nullptr; }

    // Headless helpers: the first active, usable button whose object has this name, its centre on
    // screen, and a press-and-release there (true when it clicked that button).
    Button* FindButton(std::string_view objectName);
    glm::vec2 ScreenCentre(const Button& button);
    bool Press(std::string_view objectName);

    // Root layers (by the UiCanvas components themselves).
    void Register(UiCanvas& canvas);
    void Unregister(UiCanvas& canvas);
    void SortCanvases();
    const std::vector<UiCanvas*>& Canvases() const { return canvases_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    ScreenMap map_ = ScreenMap::Fit(kReferenceResolution);
    float minTextHeight_ = 12.0f;
    IconLibrary icons_;
    std::vector<UiCanvas*> canvases_;
    Button* pressed_ = nullptr;
    Ref<Component> pressedRef_;
    std::int64_t pointerId_ = 0;
    glm::vec2 pressStart_{0.0f};
    bool pointerDown_ = false;
    bool primaryDown_ = false;
    unsigned primaryPresses_ = 0;
};

}  // namespace sinkhole::ui
