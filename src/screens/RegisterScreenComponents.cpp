// RegisterScreenComponents.cpp: the registry entries of this folder's components.
#include "screens/RegisterScreenComponents.h"

#include <array>
#include <type_traits>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/BaseAdsButton.h"
#include "screens/GiftButton.h"
#include "screens/HalloweenEventTask.h"
#include "screens/MainScreen.h"
#include "screens/MainScreenHalloween.h"
#include "screens/OnTouchScreenBehavior.h"
#include "screens/PlayScreen.h"
#include "screens/PopupBuffs.h"
#include "screens/PopupGift.h"
#include "screens/PopupHalloweenEvent.h"
#include "screens/PopupHalloweenSkinReward.h"
#include "screens/PopupOfflineReward.h"
#include "screens/PopupRate.h"
#include "screens/PopupShop.h"
#include "screens/PopupSpecialBuff.h"
#include "screens/PopupSpecialOffer.h"
#include "screens/PopupTutorial.h"
#include "screens/PopupUpgrade.h"
#include "screens/PopupUpgradeHalloween.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/ShopController.h"
#include "screens/ShopItem.h"
#include "screens/UpgradeCapacityButton.h"
#include "screens/UpgradeScaleButton.h"
#include "screens/UpgradeSpeedButton.h"
#include "screens/bonus/RegisterBonusScreens.h"
#include "uikit/QFButton.h"
#include "uikit/UiFields.h"

namespace sinkhole {
namespace {

using uifields::ComponentRef;

// A fixed array of objects of this template (C = GameObject), or of a component on each, written as an array
// of paths.
template <class T, class C, std::size_t N>
void PathArray(ComponentRegistry& registry, const std::string& typeName, std::string field,
               std::array<C*, N> T::*member) {
    // The type must already be registered under this name, because the result of Find is used
    // without a null test. The callers in this file run Register first.
    auto* type = const_cast<ComponentType*>(registry.Find(typeName));  // registered just before, never const
    type->AddField({std::move(field),
                    "an array of " + std::to_string(N) + " paths to objects of this template", true,
                    [member](Component& c, const Json& j, BindContext& context, const std::string& pointer) {
                        // N comes from the std::array member itself, so resizing the array in its
                        // class changes how many paths a template must list. With N = 3, a list of
                        // two is refused before a single path is deferred.
                        if (!j.is_array() || j.size() != N) return false;
                        // The deferred callbacks keep this raw pointer, so the component has to
                        // stay at the same address until its paths are resolved.
                        T* self = &static_cast<T&>(c);
                        for (std::size_t i = 0; i < N; ++i) {
                            if (!j[i].is_string()) return false;
                            // The index is captured by value so that each path fills its own slot,
                            // and it is appended to the JSON pointer so that element 2 of a field
                            // is identified as the field's pointer plus "/2".
                            context.Defer(j[i].get<std::string>(), pointer + "/" + std::to_string(i),
                                          [self, member, i](GameObject& target) {
                                              // Chosen at compile time, since storing the address
                                              // of a GameObject in a slot of another type would
                                              // not compile.
                                              if constexpr (std::is_same_v<C, GameObject>) {
                                                  (self->*member)[i] = &target;
                                              } else {
                                                  (self->*member)[i] = target.GetComponent<C>();
                                              }
                                          });
                        }
                        // True says only that the JSON has the right shape. The slots are written
                        // by the callbacks handed to Defer.
                        return true;
                    }});
}

// One registration for the upgrade buttons that inherit their fields from BaseMixUpgradeButton.
// Naming a base member gives a pointer to a member of the base, so each is cast to a member of T
// to match the type being registered. A field added to the base needs one line here to reach all
// the buttons.
template <class T>
void RegisterUpgradeButton(ComponentRegistry& registry, const std::string& name) {
    // Register comes before the ComponentRef calls below, which reach the type through the
    // registry by its name and not through the object returned here.
    registry.Register<T>(name)
        .ObjectField("moneyUpgradeVisual",
                     static_cast<GameObject * T::*>(&BaseMixUpgradeButton::moneyUpgradeVisual))
        .ObjectField("adsUpgradeVisual",
                     static_cast<GameObject * T::*>(&BaseMixUpgradeButton::adsUpgradeVisual))
        .ObjectField("upgradeFX", static_cast<GameObject * T::*>(&BaseMixUpgradeButton::upgradeFX), false);
    ComponentRef(registry, name, "thisButton",
                 static_cast<QFButton * T::*>(&BaseMixUpgradeButton::thisButton), false);
    ComponentRef(registry, name, "levelText",
                 static_cast<ui::Label * T::*>(&BaseMixUpgradeButton::levelText));
    ComponentRef(registry, name, "moneyText",
                 static_cast<ui::Label * T::*>(&BaseMixUpgradeButton::moneyText));
    ComponentRef(registry, name, "moneyPurchaseButtonBackground",
                 static_cast<ui::Image * T::*>(&BaseMixUpgradeButton::moneyPurchaseButtonBackground));
    ComponentRef(registry, name, "disabledMoneyPurchaseButtonBackground",
                 static_cast<ui::Image * T::*>(&BaseMixUpgradeButton::disabledMoneyPurchaseButtonBackground));
}

// Registers a popup whose own widgets sit in BuffPopupParts. T has to derive from that class, or
// the member casts do not compile, and it also has to be a panel type that PanelFields accepts.
template <class T>
void RegisterBuffPopup(ComponentRegistry& registry, const std::string& name) {
    // The result is kept in a variable because both PanelFields and the ObjectField call below add
    // to this same entry.
    auto popup = registry.Register<T>(name);
    uifields::PanelFields(popup);
    popup.ObjectField("AdsIcon", static_cast<GameObject * T::*>(&BuffPopupParts::AdsIcon), false);
    ComponentRef(registry, name, "AdsButton", static_cast<QFButton * T::*>(&BuffPopupParts::AdsButton));
    ComponentRef(registry, name, "CloseButton", static_cast<QFButton * T::*>(&BuffPopupParts::CloseButton));
}

// The counterpart of RegisterUpgradeButton for types derived from BaseAdsButton: the same casts
// from base members to members of T, and the same order of Register first and references by name
// after it.
template <class T>
void RegisterAdsButton(ComponentRegistry& registry, const std::string& name) {
    registry.Register<T>(name).ObjectField("adsIcon", static_cast<GameObject * T::*>(&BaseAdsButton::adsIcon),
                                           false);
    ComponentRef(registry, name, "timerRectTransform",
                 static_cast<ui::RectTransform * T::*>(&BaseAdsButton::timerRectTransform));
    ComponentRef(registry, name, "timerText", static_cast<ui::Label * T::*>(&BaseAdsButton::timerText));
    ComponentRef(registry, name, "thisButton", static_cast<QFButton * T::*>(&BaseAdsButton::thisButton),
                 false);
}

// The fields both main screens have (MainScreenBase), registered under `typeName`.
template <class T>
void RegisterMainScreenFields(ComponentRegistry& registry, const char* typeName) {
    auto screen = registry.Register<T>(typeName);
    uifields::PanelFields(screen);
    // A member inherited from the base has the base's pointer type even when written as &T::,
    // hence the cast to a member of T.
    screen.ObjectField("notifyEventRewardGameObject",
                       static_cast<GameObject * T::*>(&T::notifyEventRewardGameObject));
    ComponentRef(registry, typeName, "levelProgressFill", &T::levelProgressFill);
    ComponentRef(registry, typeName, "levelText", &T::levelText);
    ComponentRef(registry, typeName, "noAdsButton", &T::noAdsButton);
    ComponentRef(registry, typeName, "giftButton", &T::giftButton);
    ComponentRef(registry, typeName, "settingButton", &T::settingButton);
    ComponentRef(registry, typeName, "shopButton", &T::shopButton);
    ComponentRef(registry, typeName, "halloweenEventButton", &T::halloweenEventButton);
    // PathArray deduces its own T from this member pointer, so there T is the class that declares
    // the array. That is enough for the cast inside its setter.
    PathArray(registry, typeName, "upgradeButtonGroup", &T::upgradeButtonGroup);
}

// The normal main screen has no field registered beyond the shared ones, unlike the seasonal
// screen below.
void RegisterMainScreen(ComponentRegistry& registry) {
    RegisterMainScreenFields<MainScreen>(registry, "MainScreen");
}

// Registers the seasonal main screen and its popups, along with the task component. Each type name
// is held in one constant, so that Register and the ComponentRef calls that follow cannot drift
// apart.
void RegisterSeasonalScreens(ComponentRegistry& registry) {
    constexpr const char* kMain = "MainScreenHalloween";
    // Has to come first: this call registers kMain, and the exit button below is then added to
    // that entry as the one field the shared set lacks.
    RegisterMainScreenFields<MainScreenHalloween>(registry, kMain);
    ComponentRef(registry, kMain, "exitHalloweenEventButton", &MainScreenHalloween::exitHalloweenEventButton);

    // The popup class has an empty body, so its registration comes from the UpgradePopup base,
    // which is given only the name.
    PopupUpgradeHalloween::Register(registry, "PopupUpgradeHalloween");

    constexpr const char* kEvent = "PopupHalloweenEvent";
    auto event = registry.Register<PopupHalloweenEvent>(kEvent);
    uifields::PanelFields(event);
    // The key strings repeat the spelling of the members, "forth" included. Correcting a key here
    // would change the key that templates have to use.
    event.Field("firstPieceActive", &PopupHalloweenEvent::firstPieceActive)
        .Field("firstPieceInactive", &PopupHalloweenEvent::firstPieceInactive)
        .Field("secondPieceActive", &PopupHalloweenEvent::secondPieceActive)
        .Field("secondPieceInactive", &PopupHalloweenEvent::secondPieceInactive)
        .Field("thirdPieceActive", &PopupHalloweenEvent::thirdPieceActive)
        .Field("thirdPieceInactive", &PopupHalloweenEvent::thirdPieceInactive)
        .Field("forthPieceActive", &PopupHalloweenEvent::forthPieceActive)
        .Field("forthPieceInactive", &PopupHalloweenEvent::forthPieceInactive);
    ComponentRef(registry, kEvent, "firstPiece", &PopupHalloweenEvent::firstPiece);
    ComponentRef(registry, kEvent, "secondPiece", &PopupHalloweenEvent::secondPiece);
    ComponentRef(registry, kEvent, "thirdPiece", &PopupHalloweenEvent::thirdPiece);
    ComponentRef(registry, kEvent, "forthPiece", &PopupHalloweenEvent::forthPiece);
    ComponentRef(registry, kEvent, "eventCountDown", &PopupHalloweenEvent::eventCountDown);
    ComponentRef(registry, kEvent, "closeButton", &PopupHalloweenEvent::closeButton);
    ComponentRef(registry, kEvent, "toEventButton", &PopupHalloweenEvent::toEventButton);
    ComponentRef(registry, kEvent, "exitEventButton", &PopupHalloweenEvent::exitEventButton);

    constexpr const char* kTask = "HalloweenEventTask";
    // The enum texts are the values a template writes, so "Tast2" has to be spelled there exactly
    // as it is here.
    registry.Register<HalloweenEventTask>(kTask)
        .EnumField("task", &HalloweenEventTask::task,
                   {{"Task1", HalloweenTask::Task1},
                    {"Tast2", HalloweenTask::Tast2},
                    {"Task3", HalloweenTask::Task3},
                    {"Task4", HalloweenTask::Task4}})
        // A task that needs no token would be claimable before any play: refused with its template.
        .Custom("requiredToken", "a whole number above 0",
                [](HalloweenEventTask& t, const Json& j) {
                    // The type is tested first, because get on a string would throw. The value is
                    // then read as long long, so that a number too large for int is compared with
                    // the limits before it is narrowed. 1 and 1000000 pass; 0, 1000001 and 2.5 are
                    // refused.
                    if (!j.is_number_integer() || j.get<long long>() < 1 || j.get<long long>() > 1000000)
                        return false;
                    // Cannot overflow, as the test above has limited the value to 1000000.
                    t.requiredToken = j.get<int>();
                    return true;
                })
        .ObjectField("prizePieceGameObject", &HalloweenEventTask::prizePieceGameObject)
        .ObjectField("finishedGroup", &HalloweenEventTask::finishedGroup);
    ComponentRef(registry, kTask, "tokenCountText", &HalloweenEventTask::tokenCountText);
    ComponentRef(registry, kTask, "progressFill", &HalloweenEventTask::progressFill);
    ComponentRef(registry, kTask, "claimButton", &HalloweenEventTask::claimButton);
    ComponentRef(registry, kTask, "claimText", &HalloweenEventTask::claimText);

    constexpr const char* kReward = "PopupHalloweenSkinReward";
    auto reward = registry.Register<PopupHalloweenSkinReward>(kReward);
    uifields::PanelFields(reward);
    reward.ObjectField("rewardRoot", &PopupHalloweenSkinReward::rewardRoot);
    ComponentRef(registry, kReward, "claimButton", &PopupHalloweenSkinReward::claimButton);
}

// Registers the gift button with its popup, and the offline reward popup. The names are written
// out at each call here, so renaming a type means changing every ComponentRef line that belongs to
// it.
void RegisterRewardPanels(ComponentRegistry& registry) {
    registry.Register<GiftButton>("GiftButton")
        .ObjectField("giftReadyGroup", &GiftButton::giftReadyGroup)
        .ObjectField("giftNotReadyGroup", &GiftButton::giftNotReadyGroup)
        .ObjectField("pulse", &GiftButton::pulse);
    ComponentRef(registry, "GiftButton", "timerText", &GiftButton::timerText);

    auto gift = registry.Register<PopupGift>("PopupGift");
    uifields::PanelFields(gift);
    // The two group keys also appear on GiftButton, but they are bound to PopupGift's own members
    // here. The button and the popup each need their own objects.
    gift.ObjectField("giftReadyGroup", &PopupGift::giftReadyGroup)
        .ObjectField("giftNotReadyGroup", &PopupGift::giftNotReadyGroup)
        .ObjectField("adsIcon", &PopupGift::adsIcon);
    // Keys follow the case of the members: this popup has "ClaimButton" where PopupOfflineReward
    // has "claimButton".
    ComponentRef(registry, "PopupGift", "CloseButton", &PopupGift::CloseButton);
    ComponentRef(registry, "PopupGift", "ClaimButton", &PopupGift::ClaimButton);
    ComponentRef(registry, "PopupGift", "ClaimAdsButton", &PopupGift::ClaimAdsButton);
    ComponentRef(registry, "PopupGift", "giftTimerText", &PopupGift::giftTimerText);
    ComponentRef(registry, "PopupGift", "moneySpawnTransform", &PopupGift::moneySpawnTransform);
    ComponentRef(registry, "PopupGift", "moneyText", &PopupGift::moneyText);

    auto offline = registry.Register<PopupOfflineReward>("PopupOfflineReward");
    uifields::PanelFields(offline);
    ComponentRef(registry, "PopupOfflineReward", "moneyText", &PopupOfflineReward::moneyText);
    ComponentRef(registry, "PopupOfflineReward", "claimButton", &PopupOfflineReward::claimButton);
    ComponentRef(registry, "PopupOfflineReward", "claimAdsButton", &PopupOfflineReward::claimAdsButton);
    ComponentRef(registry, "PopupOfflineReward", "moneyFrom", &PopupOfflineReward::moneyFrom);
}

// Registers the popup, the grid controller it refers to and the single item. The controller's
// shopItems list gets no field here; ShopController::SetUp fills it from the children instead.
void RegisterShop(ComponentRegistry& registry) {
    auto shop = registry.Register<PopupShop>("PopupShop");
    uifields::PanelFields(shop);
    ComponentRef(registry, "PopupShop", "CloseButton", &PopupShop::CloseButton);
    ComponentRef(registry, "PopupShop", "shop", &PopupShop::shop);
    // The member initialisers, 7 columns and cells of 148 by 212, are what Layout works with when
    // a template sets nothing.
    registry.Register<ShopController>("ShopController")
        .Optional("columns", &ShopController::columns)
        .Optional("cellWidth", &ShopController::cellWidth)
        .Optional("cellHeight", &ShopController::cellHeight);
    registry.Register<ShopItem>("ShopItem").ObjectField("selectedVisual", &ShopItem::selectedVisual);
    ComponentRef(registry, "ShopItem", "previewButton", &ShopItem::previewButton);
    ComponentRef(registry, "ShopItem", "adsButton", &ShopItem::adsButton);
    ComponentRef(registry, "ShopItem", "selectButton", &ShopItem::selectButton);
    ComponentRef(registry, "ShopItem", "adsButtonText", &ShopItem::adsButtonText);
    // The trailing false goes to the two references that ShopItem declares as optional.
    // ShopItem::Init tests both for null before using them.
    ComponentRef(registry, "ShopItem", "icon", &ShopItem::icon, false);
    ComponentRef(registry, "ShopItem", "bonusText", &ShopItem::bonusText, false);
}

void RegisterOfferAndRating(ComponentRegistry& registry) {
    auto offer = registry.Register<PopupSpecialOffer>("PopupSpecialOffer");
    uifields::PanelFields(offer);
    ComponentRef(registry, "PopupSpecialOffer", "rewardImage", &PopupSpecialOffer::rewardImage);
    // The number of stat labels a template must list is the size of the statText array in the
    // class.
    PathArray(registry, "PopupSpecialOffer", "statText", &PopupSpecialOffer::statText);
    ComponentRef(registry, "PopupSpecialOffer", "claimButton", &PopupSpecialOffer::claimButton);
    ComponentRef(registry, "PopupSpecialOffer", "claimAdsButton", &PopupSpecialOffer::claimAdsButton);
    auto rate = registry.Register<PopupRate>("PopupRate");
    uifields::PanelFields(rate);
    ComponentRef(registry, "PopupRate", "rateButton", &PopupRate::rateButton);
    ComponentRef(registry, "PopupRate", "refuseButton", &PopupRate::refuseButton);
    // Element i of the list goes to slot i, so the order of the paths in the template decides
    // which star is which. The images and the buttons are separate lists, and each is checked
    // against the size of its own array.
    PathArray(registry, "PopupRate", "imgStar", &PopupRate::imgStar);
    PathArray(registry, "PopupRate", "starButtons", &PopupRate::starButtons);
}

}  // namespace

// The one function here that other files can call; the helpers above are local to this file. It
// runs the groups one after another on the same registry. A new component of this folder needs an
// entry here or in one of those helpers.
void RegisterScreenComponents(ComponentRegistry& registry) {
    auto initial = registry.Register<ScreenInitialScreen>("ScreenInitialScreen");
    uifields::PanelFields(initial);
    initial.ObjectField("bonusLevelGuide", &ScreenInitialScreen::bonusLevelGuide);
    // Registered by name alone, with no fields for a template to set.
    registry.Register<OnTouchScreenBehavior>("OnTouchScreenBehavior");

    // The ads buttons differ in type and name only, so their fields come from the shared template.
    RegisterAdsButton<SpeedAdsButton>(registry, "SpeedAdsButton");
    RegisterAdsButton<ScaleAdsButton>(registry, "ScaleAdsButton");
    RegisterAdsButton<CapacityAdsButton>(registry, "CapacityAdsButton");
    RegisterAdsButton<MoneyAdsButton>(registry, "MoneyAdsButton");
    RegisterMainScreen(registry);
    // The play screen and the tutorial add no field of their own to the common panel fields.
    auto play = registry.Register<PlayScreen>("PlayScreen");
    uifields::PanelFields(play);
    auto tutorial = registry.Register<PopupTutorial>("PopupTutorial");
    uifields::PanelFields(tutorial);

    RegisterUpgradeButton<UpgradeSpeedButton>(registry, "UpgradeSpeedButton");
    RegisterUpgradeButton<UpgradeScaleButton>(registry, "UpgradeScaleButton");
    RegisterUpgradeButton<UpgradeCapacityButton>(registry, "UpgradeCapacityButton");

    RegisterBuffPopup<PopupSpeedBuff>(registry, "PopupSpeedBuff");
    RegisterBuffPopup<PopupScaleBuff>(registry, "PopupScaleBuff");
    RegisterBuffPopup<PopupCapacityBuff>(registry, "PopupCapacityBuff");

    // The chest popup does not go through RegisterBuffPopup. Its fields are its own members, so
    // they need no casts.
    auto chest = registry.Register<PopupSpecialBuff>("PopupSpecialBuff");
    uifields::PanelFields(chest);
    chest.ObjectField("adsIcon", &PopupSpecialBuff::adsIcon, false)
        .ObjectField("lockedGroup", &PopupSpecialBuff::lockedGroup, false)
        .ObjectField("normalRewardLabel", &PopupSpecialBuff::normalRewardLabel, false)
        .ObjectField("specialRewardLabel", &PopupSpecialBuff::specialRewardLabel, false)
        .ObjectField("unlockedFX", &PopupSpecialBuff::unlockedFX, false);
    // Must equal the name given to Register above, since the ComponentRef calls find the type by
    // this string.
    constexpr const char* kChest = "PopupSpecialBuff";
    ComponentRef(registry, kChest, "CloseButton", &PopupSpecialBuff::CloseButton);
    ComponentRef(registry, kChest, "claimButton", &PopupSpecialBuff::claimButton);
    ComponentRef(registry, kChest, "claimAdsButton", &PopupSpecialBuff::claimAdsButton);
    ComponentRef(registry, kChest, "normalRewardRoot", &PopupSpecialBuff::normalRewardRoot);
    ComponentRef(registry, kChest, "specialRewardRoot", &PopupSpecialBuff::specialRewardRoot);
    ComponentRef(registry, kChest, "normalRewardMoneyText", &PopupSpecialBuff::normalRewardMoneyText);
    ComponentRef(registry, kChest, "specialRewardMoneyText", &PopupSpecialBuff::specialRewardMoneyText);
    ComponentRef(registry, kChest, "normalRewardImage", &PopupSpecialBuff::normalRewardImage);
    ComponentRef(registry, kChest, "specialRewardImage", &PopupSpecialBuff::specialRewardImage);

    // Uses the same inherited registration as the seasonal upgrade popup, under a different name.
    PopupUpgrade::Register(registry, "PopupUpgrade");

    RegisterRewardPanels(registry);
    RegisterShop(registry);
    RegisterOfferAndRating(registry);
    // The bonus screens keep their own list in the bonus subfolder and are added to the same
    // registry from here.
    RegisterBonusScreenComponents(registry);
    RegisterSeasonalScreens(registry);
}

}  // namespace sinkhole
