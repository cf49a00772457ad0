// UiPanelType.cpp: the panel id names, in value order.
#include "uikit/UiPanelType.h"

#include <array>

namespace sinkhole {
namespace {

// Converts between panel ids and their text names through one table in which a name's position is
// the id's numeric value. UiPanelTypeName indexes the table directly, while UiPanelTypeFromName
// walks it and casts the matching position back to an id, so both depend on the table keeping the
// enum's order. "PopupSetting", for example, sits at position 2, the value of
// UiPanelType::PopupSetting.
constexpr std::array<std::string_view, kUiPanelTypeCount> kNames = {
    "None",
    "MainScreen",
    "PopupSetting",
    "PopupRate",
    "PopupGift",
    "VictoryScreen",
    "VictoryScreenHalloween",
    "DefeatScreen",
    "ContinueScreen",
    "PopupTutorial",
    "PopupNoInternet",
    "PopupNotification",
    "PlayScreen",
    "PopupOfferNoAds",
    "PopupUpgrade",
    "PopupUpgradeHalloween",
    "PopupSpeedBuff",
    "PopupScaleBuff",
    "PopupCapacityBuff",
    "PopupShop",
    "PopupShopHalloween",
    "ScreenInitialScreen",
    "PopupSpecialBuff",
    "ScreenBonusLevelReward",
    "PopupCountDown",
    "ScreenBonusMain",
    "DemoPopup",
    "DemoBottomPopup",
    "DemoSidePopup",
    "ScreenDemoShop",
    "PopupOfflineReward",
    "PopupSpecialOffer",
    "MainScreenHalloween",
    "PopupHalloweenEvent",
    "PopupHalloweenSkinReward",
    "SdkPlaceHolder",
};

}  // namespace

std::string_view UiPanelTypeName(UiPanelType id) {
    const auto index = static_cast<std::int32_t>(id);
    // A cast can put a number with no enumerator into the enum, so -1 and 36 both give an empty
    // view here instead of reading outside the table.
    if (index < 0 || index >= kUiPanelTypeCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<UiPanelType> UiPanelTypeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "popupsetting" finds nothing.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<UiPanelType>(i);
    }
    return std::nullopt;
}

}  // namespace sinkhole
