// WidgetSystem.cpp: draws the layers depth first in sibling order, and hit-tests them the other way round.
#include "platform/ui/WidgetSystem.h"

#include <algorithm>

#include "platform/app/AppEvents.h"
#include "platform/app/DrawContext.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

namespace sinkhole::ui {
namespace {

// Looks at the object's own switch only. Parents need no check here, since the callers start at a
// layer that is active in the hierarchy and do not descend into a hidden object.
bool Visible(const GameObject& object) {
    return object.ActiveSelf() && !object.Destroyed();
}

// `alpha` is passed by value, so group opacities multiply down a branch without touching its
// siblings: a 0.5 group inside a 0.5 group draws at 0.25.
void DrawTree(const GameObject& object, const DrawArgs& args, float alpha) {
    const RectTransform* rect = FindRect(object);
    if (rect != nullptr) {
        if (const UiCanvas* canvas = rect->Canvas(); canvas && !canvas->drawEnabled) return;
        if (const CanvasGroup* group = rect->Group()) {
            alpha *= group->alpha;
            if (alpha <= 0.0f) return;
        }
        // Drawn before the children, so they paint over their parent.
        if (const Graphic* graphic = rect->GetGraphic(); graphic && graphic->Enabled()) {
            graphic->Draw(args, *rect, args.map.ToScreen(rect->CanvasRect()), alpha);
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (Visible(child->Object())) DrawTree(child->Object(), args, alpha);
    }
}

// Children last to first, then the object itself. `blocked` is set once an opacity group above stops
// the pointer.
GameObject* HitTree(GameObject& object, glm::vec2 point, bool blocked) {
    const RectTransform* rect = FindRect(object);
    if (rect != nullptr) {
        if (const UiCanvas* canvas = rect->Canvas(); canvas && !canvas->drawEnabled) return nullptr;
        // Stays set for the whole subtree below this group. Opacity is not consulted here, so a
        // group at alpha 0 still catches the pointer unless this flag is off.
        if (const CanvasGroup* group = rect->Group(); group && !group->blocksRaycasts) blocked = true;
    }
    const auto& children = object.GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& child = (*it)->Object();
        if (!Visible(child)) continue;
        if (GameObject* hit = HitTree(child, point, blocked)) return hit;
    }
    // An object without a RectTransform cannot be hit itself, but its children were tried above.
    if (blocked || rect == nullptr) return nullptr;
    const Graphic* graphic = rect->GetGraphic();
    if (graphic && graphic->Enabled() && graphic->raycastTarget && rect->CanvasRect().Contains(point))
        return &object;
    return nullptr;
}

}  // namespace

WidgetSystem* WidgetSystem::Of(const World& world) {
    return world.GetService<WidgetSystem>();
}

void WidgetSystem::SetContentSize(glm::vec2 size) {
    // An empty size is ignored and the last mapping stays, which keeps the scale above zero for
    // the division in ToCanvas().
    if (size.x > 0.0f && size.y > 0.0f) map_ = ScreenMap::Fit(size, map_.reference);
}

void WidgetSystem::Layout() {
    for (UiCanvas* canvas : canvases_) {
        if (!canvas->Destroyed() && canvas->Object().ActiveInHierarchy())
            canvas->LayoutAsRoot(map_.reference);
    }
}

void WidgetSystem::Draw(Canvas2D& canvas, glm::vec2 contentSize) {
    SetContentSize(contentSize);
    Layout();
    const DrawArgs args{canvas, map_, *this};
    for (UiCanvas* layer : canvases_) {
        if (layer->Destroyed() || !layer->Object().ActiveInHierarchy() || !layer->drawEnabled) continue;
        DrawTree(layer->Object(), args, 1.0f);
    }
}

GameObject* WidgetSystem::HitTest(glm::vec2 screen) {
    // Laid out afresh, so the answer is right even when something moved since the last frame; each
    // call costs a full layout.
    Layout();
    const glm::vec2 point = map_.ToCanvas(screen);
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        UiCanvas* layer = *it;
        if (layer->Destroyed() || !layer->Object().ActiveInHierarchy() || !layer->drawEnabled) continue;
        if (GameObject* hit = HitTree(layer->Object(), point, false)) return hit;
    }
    return nullptr;
}

Button* WidgetSystem::ButtonAt(glm::vec2 screen) {
    GameObject* hit = HitTest(screen);
    // Climbs from the hit object, so a press on a label inside a button finds that button.
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (const RectTransform* rect = FindRect(t->Object()); rect && rect->GetButton())
            return rect->GetButton();
    }
    return nullptr;
}

void WidgetSystem::PointerDown(glm::vec2 screen) {
    // The press is noted and counted even when no button lies under it.
    primaryDown_ = true;
    ++primaryPresses_;
    pressStart_ = screen;
    pressed_ = ButtonAt(screen);
    // The raw pointer is used only while this reference still holds, so a button destroyed during
    // the press is dropped and not called.
    pressedRef_ = RefOf<Component>(pressed_);
    if (pressed_ != nullptr) pressed_->PointerDown();
}

float WidgetSystem::DragThreshold() const {
    // At scale 1 the threshold is 1080 / 40 = 27 pixels; at scale 0.5 it is 13.5.
    return map_.reference.x * map_.scale / 40.0f;
}

void WidgetSystem::PointerMove(glm::vec2 screen) {
    Button* button = pressedRef_ ? pressed_ : nullptr;
    if (button == nullptr || glm::length(screen - pressStart_) <= DragThreshold()) return;
    // The press is forgotten before the button is told, so code run by PointerCancel() already
    // sees nothing held.
    pressed_ = nullptr;
    pressedRef_.Reset();
    button->PointerCancel();
}

void WidgetSystem::PointerUp(glm::vec2 screen) {
    PointerMove(screen);  // a release far from the press is a drag even when no move was reported
    primaryDown_ = false;
    Button* button = pressedRef_ ? pressed_ : nullptr;
    pressed_ = nullptr;
    pressedRef_.Reset();
    if (button == nullptr) return;
    // Both answers are taken before PointerUp() runs, so what that step changes cannot turn the
    // release into a click or stop it from being one.
    const bool over = ButtonAt(screen) == button;
    const bool usable = button->IsUsable();
    button->PointerUp();
    if (over && usable) button->Click();
}

void WidgetSystem::HandleInput(const InputFrame& input) {
    SetContentSize(glm::vec2(input.contentWidth, input.contentHeight));
    for (const PointerEvent& e : input.pointers) {
        const glm::vec2 at(e.x, e.y);
        // While one pointer is held, another pointer's events match none of the branches.
        if (e.phase == PointerPhase::Down && !pointerDown_) {
            pointerDown_ = true;
            pointerId_ = e.id;
            PointerDown(at);
        } else if (e.phase == PointerPhase::Move && pointerDown_ && e.id == pointerId_) {
            PointerMove(at);
        } else if (e.phase == PointerPhase::Up && pointerDown_ && e.id == pointerId_) {
            pointerDown_ = false;
            PointerUp(at);
        }
    }
}

Button* WidgetSystem::FindButton(std::string_view objectName) {
    for (GameObject* object : GetWorld().Objects()) {
        if (object->Name() != objectName || !object->ActiveInHierarchy()) continue;
        if (Button* button = object->GetComponent<Button>(); button && button->IsUsable()) return button;
    }
    return nullptr;
}

glm::vec2 WidgetSystem::ScreenCentre(const Button& button) {
    Layout();
    const RectTransform* rect = FindRect(button.Object());
    // Without a RectTransform the answer is (-1, -1).
    return rect ? map_.ToScreen(rect->CanvasRect()).Centre() : glm::vec2(-1.0f);
}

bool WidgetSystem::Press(std::string_view objectName) {
    Button* button = FindButton(objectName);
    if (button == nullptr) return false;
    const glm::vec2 at = ScreenCentre(*button);
    if (ButtonAt(at) != button) return false;  // covered by something above it
    PointerDown(at);
    PointerUp(at);
    return true;
}

void WidgetSystem::Register(UiCanvas& canvas) {
    // A nested canvas is reached through its parent's tree; listing it as well would draw it
    // twice.
    if (!canvas.IsRootCanvas()) return;
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    canvases_.push_back(&canvas);
    SortCanvases();
}

void WidgetSystem::Unregister(UiCanvas& canvas) {
    std::erase(canvases_, &canvas);
}

void WidgetSystem::SortCanvases() {
    // The sort is stable, so layers with equal order keep their places and a newly added one lands
    // behind its equals in the list, which draws it above them.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const UiCanvas* a, const UiCanvas* b) { return a->sortOrder < b->sortOrder; });
}

void WidgetSystem::OnCreate() {
    // Set before the loop, because OnEnable() looks the service up. The loop collects the canvases
    // that were enabled before this system existed.
    GetWorld().SetService<WidgetSystem>(this);
    for (UiCanvas* canvas : GetWorld().FindObjectsOfType<UiCanvas>(true)) {
        if (canvas->IsActiveAndEnabled()) canvas->OnEnable();
    }
}

void WidgetSystem::OnDestroy() {
    // Gives the service up only if it is still this one, so a replacement stays in place.
    if (GetWorld().GetService<WidgetSystem>() == this) GetWorld().SetService<WidgetSystem>(nullptr);
    canvases_.clear();
}

}  // namespace sinkhole::ui
