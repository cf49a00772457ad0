// UiFields.h: template field readers the panels share: component references by path, sounds, easing settings.
#pragma once

#include <string>
#include <utility>

#include "feedback/SoundTypes.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "uikit/AnimSettings.h"
#include "uikit/UIPanel.h"

namespace sinkhole::uifields {

// A reference to a component of type C on another object of the same template, written as the
// object's path from the template root ("" for the root). Resolves to null when that object has no C.
// The builder has no hook for this kind of field, so it is added to the registered type directly.
template <class T, class C>
void ComponentRef(ComponentRegistry& registry, const std::string& typeName, std::string field, C* T::*member,
                  bool required = true) {
    auto* type = const_cast<ComponentType*>(registry.Find(typeName));  // registered just before, never const
    type->AddField({std::move(field), "a path to an object of this template", required,
                    [member](Component& c, const Json& j, BindContext& context, const std::string& pointer) {
                        if (!j.is_string()) return false;
                        T* self = &static_cast<T&>(c);
                        context.Defer(j.get<std::string>(), pointer, [self, member](GameObject& target) {
                            self->*member = target.GetComponent<C>();
                        });
                        return true;
                    }});
}

bool ReadSound(const Json& j, TypeSound& out);
// "OutQuad", or {"type": "Custom", "curve": [{"time": 0, "value": 0}, ...]}.
bool ReadEase(const Json& j, AnimEase& out);
inline constexpr const char* kEaseExpected = "an easing name, or {\"type\": \"Custom\", \"curve\": [keys]}";
inline constexpr const char* kSoundExpected = "a sound kind name (\"Button\", \"OpenPopup\", ...)";

template <class T>
void EaseField(ComponentTypeBuilder<T>& builder, const char* name, AnimEase T::*member) {
    builder.Custom(
        name, kEaseExpected, [member](T& c, const Json& j) { return ReadEase(j, c.*member); }, false);
}

template <class T>
void SoundField(ComponentTypeBuilder<T>& builder, const char* name, TypeSound T::*member) {
    builder.Custom(
        name, kSoundExpected, [member](T& c, const Json& j) { return ReadSound(j, c.*member); }, false);
}

// The fields every panel has: its own layer ("root"), and its open and close sounds.
template <class T>
void PanelFields(ComponentTypeBuilder<T>& builder) {
    builder.ObjectField("root", static_cast<GameObject * T::*>(&UIPanel::root), false);
    SoundField<T>(builder, "openSound", static_cast<TypeSound T::*>(&UIPanel::openSound));
    SoundField<T>(builder, "closeSound", static_cast<TypeSound T::*>(&UIPanel::closeSound));
}

}  // namespace sinkhole::uifields
