// UiCanvas.h: a UI layer: a canvas with a draw order and a draw switch, laid out at the reference resolution.
#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole::ui {

class WidgetSystem;

// A canvas with no canvas above it is a root layer: the widget system draws root layers by ascending
// `sortOrder` (ties in the order they were made) and hit-tests them the other way round. A canvas
// inside another (a panel's own canvas) is drawn with its parent; its switch hides just that subtree.
class UiCanvas final : public Component {
public:
    int sortOrder = 0;
    // Off: the canvas and everything under it is neither drawn nor hit, but keeps its state.
    bool drawEnabled = true;

    bool IsRootCanvas() const;
    glm::vec2 ReferenceSize() const;
    void SetSortOrder(int order);
    // Lays a root canvas out over the whole reference area.
    void LayoutAsRoot(glm::vec2 reference);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    WidgetSystem* system_ = nullptr;
};

}  // namespace sinkhole::ui
