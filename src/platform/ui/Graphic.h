// Graphic.h: the base of every drawn widget part: a colour, whether it catches the pointer, and how it draws.
#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/WidgetTypes.h"

namespace sinkhole {
class Canvas2D;
}

namespace sinkhole::ui {

class RectTransform;
class WidgetSystem;

// What a graphic gets when it is drawn: the canvas, the mapping to pixels, the system's settings.
struct DrawArgs {
    Canvas2D& canvas;
    const ScreenMap& map;
    const WidgetSystem& system;
};

class Graphic : public Component {
public:
    glm::vec4 colour{1.0f};
    // Hit by the pointer (the topmost hit graphic decides which button gets a press).
    bool raycastTarget = true;

    // Draws into `screen` (content pixels, min top left) with the accumulated group opacity.
    virtual void Draw(const DrawArgs& args, const RectTransform& rect, const Rect& screen,
                      float alpha) const = 0;

    void OnCreate() override;
    void OnDestroy() override;
};

glm::vec4 WithAlpha(glm::vec4 colour, float alpha);

}  // namespace sinkhole::ui
