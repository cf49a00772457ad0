// RectTransform.cpp: anchor and pivot layout of a widget tree.
#include "platform/ui/RectTransform.h"

#include <typeinfo>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiCanvas.h"

namespace sinkhole::ui {

// Lays out widgets by walking down the transform tree. Layout sets a rectangle's size, origin and
// scale from its parent's, then LayoutChildren carries on below it, so parents come before
// children. LayoutFromRoot starts the pass at the root canvas. FindRect links an object to its
// rectangle, or gives null when it has none.
RectTransform* FindRect(const GameObject& object) {
    for (const auto& c : object.Components()) {
        const Component& component = *c;
        // Compares the exact type, which makes the static_cast below valid; a class derived from
        // RectTransform would not match.
        if (typeid(component) == typeid(RectTransform) && !component.Destroyed()) {
            return static_cast<RectTransform*>(c.get());
        }
    }
    return nullptr;
}

void LayoutChildren(const GameObject& object, glm::vec2 origin, glm::vec2 scale, const Rect& local) {
    for (const Transform* child : object.GetTransform().Children()) {
        const GameObject& go = child->Object();
        // A skipped object's subtree keeps the layout values of its last pass.
        if (!go.ActiveSelf() || go.Destroyed()) continue;
        if (RectTransform* rect = FindRect(go)) {
            rect->Layout(origin, scale, local);
        } else {
            // An object without a rectangle passes its parent's frame on unchanged.
            LayoutChildren(go, origin, scale, local);
        }
    }
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec3 p = GetTransform().LocalPosition();
    return glm::vec2(p.x, p.y);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(glm::vec3(position, p.z));
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
}

Rect RectTransform::CanvasRect() const {
    const Rect local = LocalRect();
    const glm::vec2 a = origin_ + local.min * scale_;
    const glm::vec2 b = origin_ + local.max * scale_;
    // A negative scale swaps the corners: origin 100, local -10 to 30 and scale -1 give 110 and
    // 70, sorted to 70 to 110.
    return Rect{glm::min(a, b), glm::max(a, b)};
}

void RectTransform::Layout(glm::vec2 parentOrigin, glm::vec2 parentScale, const Rect& parentLocal) {
    const glm::vec2 parentSize = parentLocal.Size();
    const glm::vec2 anchorLow = parentLocal.min + anchorMin * parentSize;
    const glm::vec2 anchorHigh = parentLocal.min + anchorMax * parentSize;
    // Across a parent from 0 to 400, anchors 0.25 and 0.75 span 100 to 300; a sizeDelta of -20
    // leaves 180, and pivot 0.5 puts the reference point at 200.
    size_ = (anchorHigh - anchorLow) + sizeDelta;
    const glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    const glm::vec3 local = GetTransform().LocalPosition();
    const glm::vec3 localScale = GetTransform().LocalScale();
    origin_ = parentOrigin + (reference + glm::vec2(local.x, local.y)) * parentScale;
    scale_ = parentScale * glm::vec2(localScale.x, localScale.y);
    LayoutChildren(Object(), origin_, scale_, LocalRect());
}

void RectTransform::LayoutFromRoot() {
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        RectTransform* rect = FindRect(t->Object());
        // A canvas that is not a root is passed over and the climb goes on.
        if (rect && rect->Canvas() && rect->Canvas()->IsRootCanvas()) {
            rect->Canvas()->LayoutAsRoot(rect->Canvas()->ReferenceSize());
            return;
        }
    }
    Layout(glm::vec2(0.0f), glm::vec2(1.0f), Rect{});
}

// Picks up parts created before this rectangle; later graphics, groups and buttons link themselves
// in their own OnCreate. With two of a kind, the later in the list wins.
void RectTransform::OnCreate() {
    for (const auto& c : Object().Components()) {
        if (c->Destroyed()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) graphic_ = g;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) group_ = g;
        if (auto* b = dynamic_cast<Button*>(c.get())) button_ = b;
        if (auto* v = dynamic_cast<UiCanvas*>(c.get())) canvas_ = v;
    }
}

void RectTransform::OnDestroy() {
    graphic_ = nullptr;
    group_ = nullptr;
    button_ = nullptr;
    canvas_ = nullptr;
}

}  // namespace sinkhole::ui
