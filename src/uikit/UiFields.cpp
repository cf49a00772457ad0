// UiFields.cpp: reading sound kinds and easing settings from templates.
#include "uikit/UiFields.h"

#include "platform/tween/Easing.h"

namespace sinkhole::uifields {

// Turns template JSON into sound kinds and easing settings, returning false for a value of the
// wrong shape or an unknown name. ReadSound writes its result only on success.
bool ReadSound(const Json& j, TypeSound& out) {
    if (!j.is_string()) return false;
    const auto kind = TypeSoundFromName(j.get<std::string>());
    if (!kind) return false;
    out = *kind;
    return true;
}

bool ReadEase(const Json& j, AnimEase& out) {
    if (j.is_string()) {
        const auto type = tween::EasingFromName(j.get<std::string>());
        // A bare name has no place for a curve, so "Custom" is accepted only in the object form.
        if (!type || *type == EasingType::Custom) return false;
        out.type = *type;
        return true;
    }
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) return false;
    const auto type = tween::EasingFromName(j["type"].get<std::string>());
    if (!type) return false;
    out.type = *type;
    // The curve is optional and is read whatever the type; a malformed one rejects the whole
    // field.
    if (j.contains("curve")) {
        tween::Curve curve;
        std::string error;
        if (!tween::Curve::FromJson(j["curve"], curve, error)) return false;
        out.curve = std::make_shared<const tween::Curve>(std::move(curve));
    }
    return true;
}

}  // namespace sinkhole::uifields
