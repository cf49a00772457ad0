// RegisterBonusScreens.cpp: template fields of the bonus screen, the countdown and the bonus reward.
#include "screens/bonus/RegisterBonusScreens.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/bonus/PopupCountDown.h"
#include "screens/bonus/ScreenBonusLevelReward.h"
#include "screens/bonus/ScreenBonusMain.h"
#include "uikit/QFButton.h"
#include "uikit/UiFields.h"

namespace sinkhole {

using uifields::ComponentRef;

// Registers the three bonus screens so that their template fields can be connected to C++ members.
// Each class is registered first, then given the common panel fields, then its own fields by text
// name and member pointer. Game objects go through ObjectField and components through
// ComponentRef.
void RegisterBonusScreenComponents(ComponentRegistry& registry) {
    constexpr const char* kMain = "ScreenBonusMain";
    auto main = registry.Register<ScreenBonusMain>(kMain);
    uifields::PanelFields(main);
    // These members are game objects because the screen switches them on and off or scales them as
    // a whole.
    main.ObjectField("timeupText", &ScreenBonusMain::timeupText)
        .ObjectField("mobCountGameObject", &ScreenBonusMain::mobCountGameObject)
        .ObjectField("previewGroup", &ScreenBonusMain::previewGroup)
        .ObjectField("mainGroup", &ScreenBonusMain::mainGroup);
    // The easing that the creature badge's pulse uses in ScreenBonusMain.
    uifields::EaseField(main, "scaleCurve", &ScreenBonusMain::scaleCurve);
    ComponentRef(registry, kMain, "timerFill", &ScreenBonusMain::timerFill);
    ComponentRef(registry, kMain, "timerText", &ScreenBonusMain::timerText);
    ComponentRef(registry, kMain, "mobCountText", &ScreenBonusMain::mobCountText);

    auto count = registry.Register<PopupCountDown>("PopupCountDown");
    uifields::PanelFields(count);
    // The type name repeats the one registered above; both must stay the same for the reference to
    // belong to this popup.
    ComponentRef(registry, "PopupCountDown", "countDownText", &PopupCountDown::countDownText);

    constexpr const char* kReward = "ScreenBonusLevelReward";
    auto reward = registry.Register<ScreenBonusLevelReward>(kReward);
    uifields::PanelFields(reward);
    // The text names are separate from the members, so renaming a member in C++ does not rename
    // its template field.
    ComponentRef(registry, kReward, "claim", &ScreenBonusLevelReward::claim);
    ComponentRef(registry, kReward, "claimAds", &ScreenBonusLevelReward::claimAds);
    ComponentRef(registry, kReward, "monsterClaimed", &ScreenBonusLevelReward::monsterClaimed);
    ComponentRef(registry, kReward, "moneyText", &ScreenBonusLevelReward::moneyText);
    ComponentRef(registry, kReward, "claimText", &ScreenBonusLevelReward::claimText);
}

}  // namespace sinkhole
