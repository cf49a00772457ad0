// WidgetFixture.h: a world with a widget system and helpers that build layers and widgets in code.
#pragma once

#include <string>

#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole::ui::testing {

struct WidgetFixture {
    World world;
    WidgetSystem& system = world.CreateObject("UIRoot").AddComponent<WidgetSystem>();

    GameObject& Layer(const std::string& name, int sortOrder) {
        GameObject& object = world.CreateObject(name, &system.GetTransform());
        object.AddComponent<RectTransform>();
        object.AddComponent<UiCanvas>().SetSortOrder(sortOrder);
        return object;
    }
    // A widget of `size` (reference units) whose pivot sits at `position` from the parent's centre.
    GameObject& Box(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size) {
        GameObject& object = world.CreateObject(name, &parent.GetTransform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(position);
        return object;
    }
    Image& Picture(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size) {
        return Box(name, parent, position, size).AddComponent<Image>();
    }
    Button& Press(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size) {
        GameObject& object = Box(name, parent, position, size);
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
    // The screen point of a canvas point at the reference resolution (screen y grows downwards).
    static glm::vec2 Screen(glm::vec2 canvas) {
        return glm::vec2(canvas.x, kReferenceResolution.y - canvas.y);
    }
};

}  // namespace sinkhole::ui::testing
