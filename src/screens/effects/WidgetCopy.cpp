// WidgetCopy.cpp: field-by-field copies of the drawn widget parts.
#include "screens/effects/WidgetCopy.h"

#include "platform/runtime/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace sinkhole {
namespace {

// Builds a display-only twin of a widget subtree from the root down. CopyTree creates an object
// under the new parent, CopyParts gives it the pose, tag, layer and the drawn components handled
// here, and the walk then goes on to the children. Other component types are left out, so a new
// drawn type or field needs its own lines here to show up in a copy. Images and labels share this
// helper, which keeps colour and enabled state but turns raycastTarget off.
void CopyGraphic(const ui::Graphic& from, ui::Graphic& to) {
    to.colour = from.colour;
    to.raycastTarget = false;
    to.SetEnabled(from.Enabled());
}

void CopyParts(const GameObject& from, GameObject& to, bool root) {
    const Transform& source = from.GetTransform();
    Transform& target = to.GetTransform();
    target.SetLocalPosition(source.LocalPosition());
    target.SetLocalRotation(source.LocalRotation());
    target.SetLocalScale(source.LocalScale());
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    if (const auto* rect = from.GetComponent<ui::RectTransform>()) {
        auto& copy = to.AddComponent<ui::RectTransform>();
        copy.pivot = rect->pivot;
        // The root leaves its old parent, so anchors relative to that parent would give it another
        // size. With both anchors at one point, sizeDelta alone sets the size: a source laid out
        // at 300 by 80 gets 300 by 80.
        if (root) {
            copy.anchorMin = copy.anchorMax = glm::vec2(0.0f);
            copy.sizeDelta = rect->Size();
        } else {
            // Below the root the parent is copied too, so the original anchors and sizeDelta still
            // fit.
            copy.anchorMin = rect->anchorMin;
            copy.anchorMax = rect->anchorMax;
            copy.sizeDelta = rect->sizeDelta;
        }
    }
    if (const auto* group = from.GetComponent<ui::CanvasGroup>()) {
        auto& copy = to.AddComponent<ui::CanvasGroup>();
        copy.alpha = group->alpha;
        copy.interactable = false;
        copy.blocksRaycasts = false;
    }
    if (const auto* image = from.GetComponent<ui::Image>()) {
        auto& copy = to.AddComponent<ui::Image>();
        CopyGraphic(*image, copy);
        copy.picture = image->picture;
        copy.fillAmount = image->fillAmount;
        copy.fillMethod = image->fillMethod;
        copy.fillOrigin = image->fillOrigin;
        copy.rounding = image->rounding;
        copy.borderWidth = image->borderWidth;
        copy.borderColour = image->borderColour;
        copy.gradient = image->gradient;
        copy.colourBottom = image->colourBottom;
    }
    if (const auto* label = from.GetComponent<ui::Label>()) {
        auto& copy = to.AddComponent<ui::Label>();
        CopyGraphic(*label, copy);
        copy.text = label->text;
        copy.bold = label->bold;
        copy.fontSize = label->fontSize;
        copy.alignX = label->alignX;
        copy.alignY = label->alignY;
        copy.outlineWidth = label->outlineWidth;
        copy.outlineColour = label->outlineColour;
        copy.shadowOffset = label->shadowOffset;
        copy.shadowColour = label->shadowColour;
    }
}

GameObject& CopyTree(const GameObject& from, Transform& parent, bool root) {
    GameObject& to = from.GetWorld().CreateObject(from.Name(), &parent);
    CopyParts(from, to, root);
    for (const Transform* child : from.GetTransform().Children()) {
        // Destroyed children can still be listed under their parent and must not come back as live
        // copies.
        if (!child->Object().Destroyed()) CopyTree(child->Object(), to.GetTransform(), false);
    }
    // Set last, once parts and children are in place; an inactive source gives an inactive copy.
    to.SetActive(from.ActiveSelf());
    return to;
}

}  // namespace

GameObject& CopyWidgetTree(const GameObject& source, Transform& parent) {
    return CopyTree(source, parent, true);
}

}  // namespace sinkhole
