// WidgetRegistry.cpp: the template fields of each widget component.
#include "platform/ui/WidgetRegistry.h"

#include <cstdlib>
#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/core/HexColour.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole::ui {
namespace {

// Adds a colour field that is read by ReadColour() straight into the member. The lambda captures
// the member pointer by value, so it does not depend on this call's arguments staying alive.
template <class T>
void ColourField(ComponentTypeBuilder<T>& builder, const char* name, glm::vec4 T::*member) {
    builder.Custom(
        name, kColourExpected, [member](T& c, const Json& j) { return ReadColour(j, c.*member); }, false);
}

}  // namespace

// The JSON's shape picks the reader: a string is parsed as hex, three elements are an opaque
// colour, and the rest goes to the four-component codec. So [1, 0.5, 0] becomes (1, 0.5, 0, 1).
bool ReadColour(const Json& json, glm::vec4& out) {
    if (json.is_string()) return ParseHexColour(json.get<std::string>(), out);
    if (json.is_array() && json.size() == 3) {
        // Read into a local first, so a bad element in a three-part colour leaves `out` as it was.
        glm::vec3 rgb;
        if (!FieldCodec<glm::vec3>::Read(json, rgb)) return false;
        out = glm::vec4(rgb, 1.0f);
        return true;
    }
    return FieldCodec<glm::vec4>::Read(json, out);
}

// The strings are what templates are written with, and they need not match the members: "size"
// fills sizeDelta. Renaming a member is free, while renaming a string breaks the templates that
// use it.
void RegisterWidgets(ComponentRegistry& registry) {
    registry.Register<WidgetSystem>("WidgetSystem");
    registry.Register<UiCanvas>("UiCanvas")
        .Optional("sortOrder", &UiCanvas::sortOrder)
        .Optional("drawEnabled", &UiCanvas::drawEnabled);
    // "stretch" first: it fills the parent, and the fields after it may change anchors or size again.
    registry.Register<RectTransform>("RectTransform")
        .Custom(
            "stretch", "a boolean",
            [](RectTransform& r, const Json& j) {
                // Tested before get<bool>(), which throws on a value of another type; returning
                // false reports the bad field instead.
                if (!j.is_boolean()) return false;
                // A value of false is accepted and changes nothing; it does not undo a stretch.
                if (j.get<bool>()) r.Stretch();
                return true;
            },
            false)
        .Optional("anchorMin", &RectTransform::anchorMin)
        .Optional("anchorMax", &RectTransform::anchorMax)
        .Optional("pivot", &RectTransform::pivot)
        .Optional("size", &RectTransform::sizeDelta);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Optional("alpha", &CanvasGroup::alpha)
        .Optional("interactable", &CanvasGroup::interactable)
        .Optional("blocksRaycasts", &CanvasGroup::blocksRaycasts);

    // Held in a variable because ColourField() is a free function that takes the builder by
    // reference and cannot stand in the middle of a chain.
    auto image = registry.Register<Image>("Image");
    ColourField<Image>(image, "colour", &Image::colour);
    ColourField<Image>(image, "borderColour", &Image::borderColour);
    ColourField<Image>(image, "colourBottom", &Image::colourBottom);
    // raycastTarget is a member of Graphic, so its pointer is cast to one of Image to match the
    // builder's component type.
    image.Optional("picture", &Image::picture)
        .Optional("fillAmount", &Image::fillAmount)
        .EnumField("fillMethod", &Image::fillMethod,
                   {{"None", FillMethod::None},
                    {"Horizontal", FillMethod::Horizontal},
                    {"Vertical", FillMethod::Vertical}},
                   false)
        .Optional("fillOrigin", &Image::fillOrigin)
        .Optional("rounding", &Image::rounding)
        .Optional("borderWidth", &Image::borderWidth)
        .Optional("gradient", &Image::gradient)
        .Optional("raycastTarget", static_cast<bool Image::*>(&Graphic::raycastTarget));

    auto label = registry.Register<Label>("Label");
    ColourField<Label>(label, "colour", &Label::colour);
    ColourField<Label>(label, "outlineColour", &Label::outlineColour);
    ColourField<Label>(label, "shadowColour", &Label::shadowColour);
    // The alignment names are the accepted spellings: the middle is "Centre" across and "Middle"
    // down.
    label.Optional("text", &Label::text)
        .Optional("bold", &Label::bold)
        .Optional("fontSize", &Label::fontSize)
        .EnumField("alignX", &Label::alignX,
                   {{"Left", HorizontalAlign::Left},
                    {"Centre", HorizontalAlign::Centre},
                    {"Right", HorizontalAlign::Right}},
                   false)
        .EnumField("alignY", &Label::alignY,
                   {{"Top", VerticalAlign::Top},
                    {"Middle", VerticalAlign::Middle},
                    {"Bottom", VerticalAlign::Bottom}},
                   false)
        .Optional("outlineWidth", &Label::outlineWidth)
        .Optional("shadowOffset", &Label::shadowOffset)
        .Optional("raycastTarget", static_cast<bool Label::*>(&Graphic::raycastTarget));

    // Goes through the shared helper, so component types derived from Button can offer the same
    // fields.
    auto button = registry.Register<Button>("Button");
    AddButtonFields(button);
}

}  // namespace sinkhole::ui
