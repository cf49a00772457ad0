// UiCanvas.cpp: root layers register with the widget system and lay out over the reference area.
#include "platform/ui/UiCanvas.h"

#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole::ui {

// The walk starts at the parent, so the canvas does not find itself.
bool UiCanvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->Object().GetComponent<UiCanvas>() != nullptr) return false;
    }
    return true;
}

glm::vec2 UiCanvas::ReferenceSize() const {
    const WidgetSystem* system = GetWorld().GetService<WidgetSystem>();
    return system ? system->Map().reference : kReferenceResolution;
}

void UiCanvas::SetSortOrder(int order) {
    sortOrder = order;
    if (WidgetSystem* system = GetWorld().GetService<WidgetSystem>()) system->SortCanvases();
}

void UiCanvas::LayoutAsRoot(glm::vec2 reference) {
    // For 1080 x 1920 the centre is (540, 960) and the local rectangle runs from (-540, -960) to
    // (540, 960).
    const glm::vec2 centre = reference * 0.5f;
    const Rect local{-centre, centre};
    if (RectTransform* rect = FindRect(Object())) {
        rect->origin_ = centre;
        rect->scale_ = glm::vec2(1.0f);
        rect->size_ = reference;
        // Overwritten on each layout, so that the pivot agrees with the centred rectangle handed
        // to the children.
        rect->pivot = glm::vec2(0.5f);
    }
    LayoutChildren(Object(), centre, glm::vec2(1.0f), local);
}

void UiCanvas::OnCreate() {
    if (RectTransform* rect = FindRect(Object())) rect->canvas_ = this;
}

void UiCanvas::OnEnable() {
    // OnEnable() can run again, also from WidgetSystem::OnCreate() for canvases that came before
    // the system; a stored system means there is nothing left to do.
    if (system_ == nullptr) {
        system_ = GetWorld().GetService<WidgetSystem>();
        if (system_ != nullptr) system_->Register(*this);
    }
}

void UiCanvas::OnDestroy() {
    if (RectTransform* rect = FindRect(Object())) rect->canvas_ = nullptr;
    // The stored pointer is compared with the current service before it is used, because the
    // system may have been destroyed first.
    if (system_ != nullptr && GetWorld().GetService<WidgetSystem>() == system_) system_->Unregister(*this);
    system_ = nullptr;
}

}  // namespace sinkhole::ui
