// RectTransform.h: a widget's rectangle: anchors in its parent, pivot, size and the laid-out result.
#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/WidgetTypes.h"

namespace sinkhole::ui {

class Graphic;
class CanvasGroup;
class Button;
class UiCanvas;

// Lives beside the object's Transform: the anchored position is the Transform's local x/y and the
// widget scales with the Transform's local scale (all three axes are kept; x and y are drawn).
//
// Anchors are fractions of the parent's rectangle; with both anchors at one point the rectangle has
// `sizeDelta` as its size, with them apart it stretches and `sizeDelta` is added to the stretched size.
// The pivot (fractions of its own rectangle) sits at the anchor reference point plus the anchored
// position, and scaling happens about it.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // Stretches over the whole parent (anchors 0..1, no size change).
    void Stretch();

    // --- Layout results (reference units, y up), valid after the widget system laid the tree out ---
    // The rectangle in its own unscaled frame, relative to the pivot.
    Rect LocalRect() const { return Rect{-pivot * size_, (glm::vec2(1.0f) - pivot) * size_}; }
    glm::vec2 Size() const { return size_; }
    // The rectangle on the canvas, scales of this widget and its parents applied.
    Rect CanvasRect() const;
    glm::vec2 CanvasPivot() const { return origin_; }
    glm::vec2 CanvasScale() const { return scale_; }

    // Lays this widget out inside a parent frame (pivot point on the canvas, scale, parent's local rect)
    // and then its active children.
    void Layout(glm::vec2 parentOrigin, glm::vec2 parentScale, const Rect& parentLocal);
    // Lays out the subtree from the nearest UiCanvas above (or from this widget if it has none), so
    // rectangles are fresh even between frames.
    void LayoutFromRoot();

    // The widget parts on the same object (kept current by the parts themselves).
    Graphic* GetGraphic() const { return graphic_; }
    CanvasGroup* Group() const { return group_; }
    Button* GetButton() const { return button_; }
    UiCanvas* Canvas() const { return canvas_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class Button;
    friend class UiCanvas;

    glm::vec2 origin_{0.0f};
    glm::vec2 scale_{1.0f};
    glm::vec2 size_{100.0f};
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Button* button_ = nullptr;
    UiCanvas* canvas_ = nullptr;
};

// The RectTransform of an object, found without a dynamic cast (nullptr if it has none).
RectTransform* FindRect(const GameObject& object);
// Lays out the children of `object` inside the given frame; objects without a RectTransform pass the
// frame on to their own children.
void LayoutChildren(const GameObject& object, glm::vec2 origin, glm::vec2 scale, const Rect& local);

}  // namespace sinkhole::ui
