// UiRegistry.cpp: the template fields of the interface's components.
#include "uikit/UiRegistry.h"

#include "feedback/AudioAssistant.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetRegistry.h"
#include "uikit/ButtonAnim.h"
#include "uikit/DemoPopup.h"
#include "uikit/GUIManager.h"
#include "uikit/PanelAnim.h"
#include "uikit/QFButton.h"
#include "uikit/ScreenDemoShop.h"
#include "uikit/TweenDriver.h"
#include "uikit/UILoading.h"
#include "uikit/UiFields.h"

namespace sinkhole {
namespace {

using uifields::ComponentRef;
using uifields::EaseField;

// Ties the names used in templates to the C++ types and members that receive the values.
// RegisterUiComponents is the entry point: it registers the shared widgets, then the manager,
// loading, sound and tween components, the button and the two sample panels, and leaves the two
// animators to their own helpers. A component is registered first and its fields follow, either
// through the handle that Register returns or through ComponentRef, which takes the registry and
// the component's name again. The strings are what templates refer to, so changing one changes the
// template format, while renaming a member does not.
void RegisterPanelAnim(ComponentRegistry& registry) {
    auto anim = registry.Register<PanelAnim>("PanelAnim");
    anim.EnumField("animIn", &PanelAnim::animIn,
                   {{"None", AnimInType::None},
                    {"FromTop", AnimInType::FromTop},
                    {"FromLeft", AnimInType::FromLeft},
                    {"FromRight", AnimInType::FromRight},
                    {"FromBot", AnimInType::FromBot},
                    {"FadeAlpha", AnimInType::FadeAlpha},
                    {"FromScale", AnimInType::FromScale}},
                   false)
        .Optional("animInTime", &PanelAnim::animInTime)
        .Optional("delayAnimIn", &PanelAnim::delayAnimIn)
        .Optional("initScale", &PanelAnim::initScale)
        .Optional("separateAxisAnimIn", &PanelAnim::separateAxisAnimIn)
        .EnumField("animOut", &PanelAnim::animOut,
                   {{"None", AnimOutType::None},
                    {"ToTop", AnimOutType::ToTop},
                    {"ToLeft", AnimOutType::ToLeft},
                    {"ToRight", AnimOutType::ToRight},
                    {"ToBot", AnimOutType::ToBot},
                    {"FadeAlpha", AnimOutType::FadeAlpha},
                    {"ToScale", AnimOutType::ToScale}},
                   false)
        .Optional("animOutTime", &PanelAnim::animOutTime)
        .Optional("targetScale", &PanelAnim::targetScale)
        .Optional("separateAxisAnimOut", &PanelAnim::separateAxisAnimOut)
        .Optional("unscaleTime", &PanelAnim::unscaleTime);
    // Eases go through a helper that takes the handle. Each direction has one general ease and one
    // for each axis, beside the separateAxis switches registered above.
    EaseField(anim, "animInEase", &PanelAnim::animInEase);
    EaseField(anim, "animInXAxisEase", &PanelAnim::animInXAxisEase);
    EaseField(anim, "animInYAxisEase", &PanelAnim::animInYAxisEase);
    EaseField(anim, "animOutEase", &PanelAnim::animOutEase);
    EaseField(anim, "animOutXAxisEase", &PanelAnim::animOutXAxisEase);
    EaseField(anim, "animOutYAxisEase", &PanelAnim::animOutYAxisEase);
    // ComponentRef finds the component by its name, so the string here has to stay the same as the
    // one given to Register above.
    ComponentRef(registry, "PanelAnim", "popup", &PanelAnim::popup, false);
    ComponentRef(registry, "PanelAnim", "rootGraphic", &PanelAnim::rootGraphic, false);
}

// Covers showing, pressing and hiding. Show and hide each have a type, a time, a scale, a
// separate-axis switch and three eases; press has a single scale but separate times and eases for
// going down and for coming back.
void RegisterButtonAnim(ComponentRegistry& registry) {
    auto anim = registry.Register<ButtonAnim>("ButtonAnim");
    uifields::SoundField(anim, "btnSound", &ButtonAnim::btnSound);
    // Each enum list pairs the text a template may use with its enumerator, so a new enumerator
    // needs an entry here before a template can name it.
    anim.Optional("unscaleTime", &ButtonAnim::unscaleTime)
        .EnumField("showAnimType", &ButtonAnim::showAnimType,
                   {{"None", ShowAnimType::None},
                    {"FadeIn", ShowAnimType::FadeIn},
                    {"FromScale", ShowAnimType::FromScale}},
                   false)
        .Optional("showAnimTime", &ButtonAnim::showAnimTime)
        .Optional("initScale", &ButtonAnim::initScale)
        .Optional("separateAxisShowAnim", &ButtonAnim::separateAxisShowAnim)
        .EnumField("pressAnimType", &ButtonAnim::pressAnimType,
                   {{"None", PressAnimType::None}, {"Scale", PressAnimType::Scale}}, false)
        .Optional("pressAnimTime", &ButtonAnim::pressAnimTime)
        .Optional("releaseAnimTime", &ButtonAnim::releaseAnimTime)
        .Optional("pressedTargetScale", &ButtonAnim::pressedTargetScale)
        .EnumField("hideAnimType", &ButtonAnim::hideAnimType,
                   {{"None", HideAnimType::None},
                    {"FadeOut", HideAnimType::FadeOut},
                    {"ToScale", HideAnimType::ToScale}},
                   false)
        .Optional("hideAnimTime", &ButtonAnim::hideAnimTime)
        .Optional("targetScale", &ButtonAnim::targetScale)
        .Optional("separateAxisHideAnim", &ButtonAnim::separateAxisHideAnim);
    // The ease fields mirror the groups above: three for show, one each for press and release,
    // three for hide.
    EaseField(anim, "showAnimEase", &ButtonAnim::showAnimEase);
    EaseField(anim, "showAnimXAxisEase", &ButtonAnim::showAnimXAxisEase);
    EaseField(anim, "showAnimYAxisEase", &ButtonAnim::showAnimYAxisEase);
    EaseField(anim, "pressAnimEase", &ButtonAnim::pressAnimEase);
    EaseField(anim, "releaseAnimEase", &ButtonAnim::releaseAnimEase);
    EaseField(anim, "hideAnimEase", &ButtonAnim::hideAnimEase);
    EaseField(anim, "hideAnimXAxisEase", &ButtonAnim::hideAnimXAxisEase);
    EaseField(anim, "hideAnimYAxisEase", &ButtonAnim::hideAnimYAxisEase);
}

}  // namespace

// Every component is registered before the ComponentRef calls that name it; keep that order when
// adding one.
void RegisterUiComponents(ComponentRegistry& registry) {
    ui::RegisterWidgets(registry);

    // One layer object for each panel kind except None: Loading, Notification, Popup and Screen.
    registry.Register<GUIManager>("GUIManager")
        .ObjectField("layerLoading", &GUIManager::layerLoading, false)
        .ObjectField("layerNotify", &GUIManager::layerNotify, false)
        .ObjectField("layerPopup", &GUIManager::layerPopup, false)
        .ObjectField("layerScreen", &GUIManager::layerScreen, false);
    // The handle is needed for this one field only; the three references below reach the same
    // component through the registry by name.
    registry.Register<UILoading>("UILoading").ObjectField("root", &UILoading::root, false);
    ComponentRef(registry, "UILoading", "loadingBg", &UILoading::loadingBg);
    ComponentRef(registry, "UILoading", "loadingLb", &UILoading::loadingLb);
    ComponentRef(registry, "UILoading", "progressBar", &UILoading::progressBar);
    // Neither this component nor TweenDriver gets template fields here, so registering the name is
    // all there is to do.
    registry.Register<AudioAssistant>("AudioAssistant");
    registry.Register<TweenDriver>("TweenDriver");

    // The button's fields come from the widget library's shared helper, which is why the handle is
    // kept in a variable. The button's animation settings belong to the separate ButtonAnim
    // component.
    auto button = registry.Register<QFButton>("QFButton");
    ui::AddButtonFields(button);
    RegisterButtonAnim(registry);
    RegisterPanelAnim(registry);

    // The sample panels follow one pattern: PanelFields adds the fields panels share through the
    // handle, then the panel's own labels and buttons are added by name.
    auto popup = registry.Register<DemoPopup>("DemoPopup");
    uifields::PanelFields(popup);
    ComponentRef(registry, "DemoPopup", "titleLabel", &DemoPopup::titleLabel);
    ComponentRef(registry, "DemoPopup", "messageLabel", &DemoPopup::messageLabel);
    ComponentRef(registry, "DemoPopup", "rewardLabel", &DemoPopup::rewardLabel);
    ComponentRef(registry, "DemoPopup", "closeButton", &DemoPopup::closeButton);
    ComponentRef(registry, "DemoPopup", "claimButton", &DemoPopup::claimButton);

    auto shop = registry.Register<ScreenDemoShop>("ScreenDemoShop");
    uifields::PanelFields(shop);
    ComponentRef(registry, "ScreenDemoShop", "moneyLabel", &ScreenDemoShop::moneyLabel);
    // UILoading has a field called "progressBar" too; the component name in the call keeps the two
    // apart.
    ComponentRef(registry, "ScreenDemoShop", "progressBar", &ScreenDemoShop::progressBar);
    ComponentRef(registry, "ScreenDemoShop", "progressLabel", &ScreenDemoShop::progressLabel);
    ComponentRef(registry, "ScreenDemoShop", "giftButton", &ScreenDemoShop::giftButton);
}

}  // namespace sinkhole
