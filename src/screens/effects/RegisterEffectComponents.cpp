// RegisterEffectComponents.cpp: the registry entries of this folder's components.
#include "screens/effects/RegisterEffectComponents.h"

#include <array>
#include <string>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/tween/Curve.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/effects/EffectBurst.h"
#include "screens/effects/EffectOverlay.h"
#include "screens/effects/FloatingText.h"
#include "screens/effects/FlyingCoin.h"
#include "screens/effects/GiftFlight.h"
#include "screens/effects/MoneyClaimFx.h"
#include "screens/effects/TokenFlight.h"
#include "uikit/UiFields.h"

namespace sinkhole {
namespace {

// Tells the component registry how to fill this folder's components from JSON.
// RegisterEffectComponents is the entry point; RegisterOverlay handles the type with the most
// fields, helped by readers that return false when a value has the wrong form. This text describes
// that form for the curve fields.
constexpr const char* kCurveExpected = "a curve: a list of keys {\"time\": t, \"value\": v}";

// Takes exactly N strings: with N 2, a list of one or three names is refused. Everything is
// checked before the first write, so a refused value leaves out as it was.
template <std::size_t N>
bool ReadNames(const Json& j, std::array<std::string, N>& out) {
    if (!j.is_array() || j.size() != N) return false;
    for (const Json& name : j) {
        if (!name.is_string()) return false;
    }
    for (std::size_t i = 0; i < N; ++i) out[i] = j[i].get<std::string>();
    return true;
}

// The parser's own message is dropped; the caller learns just success or failure.
bool ReadCurve(const Json& j, tween::Curve& out) {
    std::string error;
    return tween::Curve::FromJson(j, out, error);
}

template <class T>
void CurveField(ComponentTypeBuilder<T>& builder, const char* name, tween::Curve T::*member) {
    // The member pointer is captured by value, so the reader does not depend on CurveField's
    // arguments living on.
    builder.Custom(
        name, kCurveExpected, [member](T& c, const Json& j) { return ReadCurve(j, c.*member); }, false);
}

void RegisterOverlay(ComponentRegistry& registry) {
    auto overlay = registry.Register<EffectOverlay>("EffectOverlay");
    overlay.Optional("textEffect", &EffectOverlay::textEffect)
        .Optional("coinEffect", &EffectOverlay::coinEffect)
        .Optional("fx", &EffectOverlay::fx)
        .Custom(
            "moneySprite", "two picture names (normal, Halloween)",
            [](EffectOverlay& o, const Json& j) { return ReadNames(j, o.moneySprite); }, false)
        .Custom(
            "halloweenTokens", "four template names",
            [](EffectOverlay& o, const Json& j) { return ReadNames(j, o.halloweenTokens); }, false)
        .ObjectField("effectRoot", &EffectOverlay::effectRoot, false);
    // TokenFlight reads flyCurve and rotateCurve, GiftFlight the two position curves.
    CurveField(overlay, "flyCurve", &EffectOverlay::flyCurve);
    CurveField(overlay, "rotateCurve", &EffectOverlay::rotateCurve);
    CurveField(overlay, "xPositionCurve", &EffectOverlay::xPositionCurve);
    CurveField(overlay, "yPositionCurve", &EffectOverlay::yPositionCurve);
    // These calls name the type by string, which must match the one given to Register above.
    uifields::ComponentRef(registry, "EffectOverlay", "currentMoneyTransform",
                           &EffectOverlay::currentMoneyTransform);
    uifields::ComponentRef(registry, "EffectOverlay", "coinText", &EffectOverlay::coinText);
    uifields::ComponentRef(registry, "EffectOverlay", "moneyImage", &EffectOverlay::moneyImage, false);
    uifields::ComponentRef(registry, "EffectOverlay", "tokenEndPoint", &EffectOverlay::tokenEndPoint, false);
}

}  // namespace

void RegisterEffectComponents(ComponentRegistry& registry) {
    RegisterOverlay(registry);
    // These four take no fields from data: their Fly or Play call hands them what they need.
    registry.Register<FloatingText>("FloatingText");
    registry.Register<FlyingCoin>("FlyingCoin");
    registry.Register<GiftFlight>("GiftFlight");
    registry.Register<TokenFlight>("TokenFlight");
    registry.Register<EffectBurst>("EffectBurst")
        .Optional("seconds", &EffectBurst::seconds)
        .Optional("radius", &EffectBurst::radius);
    RegisterMoneyClaimFx(registry);
}

}  // namespace sinkhole
