// WidgetRegistry.h: registers the widget components with a world's component registry, with their template
// fields.
#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace sinkhole::ui {

// Template names: "WidgetSystem", "UiCanvas", "RectTransform", "CanvasGroup", "Image", "Label", "Button".
// Colours are written as [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
void RegisterWidgets(ComponentRegistry& registry);

bool ReadColour(const Json& json, glm::vec4& out);
inline constexpr const char* kColourExpected = "a colour: [r, g, b, a] or \"#rrggbb\"";

// The button's own fields, for component types derived from Button.
template <class T>
void AddButtonFields(ComponentTypeBuilder<T>& builder) {
    builder.Optional("interactable", static_cast<bool T::*>(&Button::interactable));
}

}  // namespace sinkhole::ui
