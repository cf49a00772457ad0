// RegisterPopupComponents.cpp: the registry entries of this folder's components.
#include "screens/popups/RegisterPopupComponents.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "screens/popups/DefeatScreen.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupNotification.h"
#include "screens/popups/PopupOfferNoAds.h"
#include "screens/popups/PopupSetting.h"
#include "screens/popups/VictoryScreen.h"
#include "screens/popups/VictoryScreenHalloween.h"
#include "uikit/QFButton.h"
#include "uikit/UiFields.h"

namespace sinkhole {

using uifields::ComponentRef;

// Tells the component registry about each popup class: its name, the fields that panels share, and
// its own pointers to buttons, labels and face objects. Each block registers the class first and
// then adds fields under the same name, so a renamed class needs its string changed in the
// Register call and in all of its ComponentRef calls. The classes test these pointers for null
// before use, and the comments below say what is lost when one is not set.
void RegisterPopupComponents(ComponentRegistry& registry) {
    auto victory = registry.Register<VictoryScreen>("VictoryScreen");
    uifields::PanelFields(victory);
    ComponentRef(registry, "VictoryScreen", "nextLevelButton", &VictoryScreen::nextLevelButton);
    ComponentRef(registry, "VictoryScreen", "earnedLb", &VictoryScreen::earnedLb);
    ComponentRef(registry, "VictoryScreen", "nextLevelLb", &VictoryScreen::nextLevelLb);
    auto seasonal = registry.Register<VictoryScreenHalloween>("VictoryScreenHalloween");
    uifields::PanelFields(seasonal);
    ComponentRef(registry, "VictoryScreenHalloween", "nextLevelButton", &VictoryScreenHalloween::nextLevelButton);
    // When this is null, OnAppear leaves out the earned amount and opens the screen as usual.
    ComponentRef(registry, "VictoryScreenHalloween", "earnedLb", &VictoryScreenHalloween::earnedLb, false);

    auto defeat = registry.Register<DefeatScreen>("DefeatScreen");
    uifields::PanelFields(defeat);
    ComponentRef(registry, "DefeatScreen", "retryButton", &DefeatScreen::retryButton);
    ComponentRef(registry, "DefeatScreen", "skipLevelButton", &DefeatScreen::skipLevelButton);
    // When this is null the reward is still credited and saved, only not shown.
    ComponentRef(registry, "DefeatScreen", "rewardLb", &DefeatScreen::rewardLb);

    auto setting = registry.Register<PopupSetting>("PopupSetting");
    uifields::PanelFields(setting);
    // The faces are plain GameObjects switched on and off as a whole, so they go through
    // ObjectField and not ComponentRef. Either face of a pair may be null, since ShowFaces tests
    // them one by one.
    setting.ObjectField("vibrateOff", &PopupSetting::vibrateOff)
        .ObjectField("vibrateOn", &PopupSetting::vibrateOn)
        .ObjectField("soundOff", &PopupSetting::soundOff)
        .ObjectField("soundOn", &PopupSetting::soundOn)
        .ObjectField("musicOff", &PopupSetting::musicOff)
        .ObjectField("musicOn", &PopupSetting::musicOn);
    // CloseButton and CloseBG both run Close(), so either one is enough to leave the popup.
    ComponentRef(registry, "PopupSetting", "CloseButton", &PopupSetting::CloseButton);
    ComponentRef(registry, "PopupSetting", "CloseBG", &PopupSetting::CloseBG);
    ComponentRef(registry, "PopupSetting", "btnVibrate", &PopupSetting::btnVibrate);
    ComponentRef(registry, "PopupSetting", "btnSound", &PopupSetting::btnSound);
    ComponentRef(registry, "PopupSetting", "btnMusic", &PopupSetting::btnMusic);
    ComponentRef(registry, "PopupSetting", "btnRestorePurchase", &PopupSetting::btnRestorePurchase);

    auto noInternet = registry.Register<PopupNoInternet>("PopupNoInternet");
    // This popup has no pointers of its own, so the shared panel fields are enough.
    uifields::PanelFields(noInternet);

    auto notification = registry.Register<PopupNotification>("PopupNotification");
    uifields::PanelFields(notification);
    // When this is null the popup opens without its message and still closes on time.
    ComponentRef(registry, "PopupNotification", "txtMessage", &PopupNotification::txtMessage);

    auto offer = registry.Register<PopupOfferNoAds>("PopupOfferNoAds");
    uifields::PanelFields(offer);
    ComponentRef(registry, "PopupOfferNoAds", "noadsButton", &PopupOfferNoAds::noadsButton);
    ComponentRef(registry, "PopupOfferNoAds", "refuseButton", &PopupOfferNoAds::refuseButton);
    // When this is null, OnAppear returns before it looks up a price.
    ComponentRef(registry, "PopupOfferNoAds", "priceText", &PopupOfferNoAds::priceText);
}

}  // namespace sinkhole
