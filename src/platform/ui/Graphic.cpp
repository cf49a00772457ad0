// Graphic.cpp: graphics and opacity groups tell the RectTransform on their object about themselves.
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace sinkhole::ui {

// Scales a colour's opacity and keeps an object's RectTransform pointing at its graphic and group.
// A part created before the rectangle finds none here; RectTransform::OnCreate then picks it up.
glm::vec4 WithAlpha(glm::vec4 colour, float alpha) {
    return glm::vec4(colour.r, colour.g, colour.b, colour.a * alpha);
}

void Graphic::OnCreate() {
    if (RectTransform* rect = FindRect(Object())) rect->graphic_ = this;
}

void Graphic::OnDestroy() {
    // A later graphic may have replaced this one, so the link is cleared just when it still points
    // here.
    if (RectTransform* rect = FindRect(Object()); rect && rect->graphic_ == this) rect->graphic_ = nullptr;
}

void CanvasGroup::OnCreate() {
    if (RectTransform* rect = FindRect(Object())) rect->group_ = this;
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* rect = FindRect(Object()); rect && rect->group_ == this) rect->group_ = nullptr;
}

}  // namespace sinkhole::ui
