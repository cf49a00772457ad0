// UiPanelType.h: the id of every panel (0 to 35), the panel kinds, and the names the templates use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sinkhole {

enum class UiPanelType : std::int32_t {
    None = 0,
    MainScreen = 1,
    PopupSetting = 2,
    PopupRate = 3,
    PopupGift = 4,
    VictoryScreen = 5,
    VictoryScreenHalloween = 6,
    DefeatScreen = 7,
    ContinueScreen = 8,
    PopupTutorial = 9,
    PopupNoInternet = 10,
    PopupNotification = 11,
    PlayScreen = 12,
    PopupOfferNoAds = 13,
    PopupUpgrade = 14,
    PopupUpgradeHalloween = 15,
    PopupSpeedBuff = 16,
    PopupScaleBuff = 17,
    PopupCapacityBuff = 18,
    PopupShop = 19,
    PopupShopHalloween = 20,
    ScreenInitialScreen = 21,
    PopupSpecialBuff = 22,
    ScreenBonusLevelReward = 23,
    PopupCountDown = 24,
    ScreenBonusMain = 25,
    DemoPopup = 26,
    DemoBottomPopup = 27,
    DemoSidePopup = 28,
    ScreenDemoShop = 29,
    PopupOfflineReward = 30,
    PopupSpecialOffer = 31,
    MainScreenHalloween = 32,
    PopupHalloweenEvent = 33,
    PopupHalloweenSkinReward = 34,
    SdkPlaceHolder = 35,
};

inline constexpr int kUiPanelTypeCount = 36;

// Each kind but None has its own UI layer.
enum class PanelType : std::int32_t { None = 0, Screen = 1, Popup = 2, Notification = 3, Loading = 4 };

// The value's name as spelled above ("PopupSetting"); empty for a value out of range.
std::string_view UiPanelTypeName(UiPanelType id);
std::optional<UiPanelType> UiPanelTypeFromName(std::string_view name);

}  // namespace sinkhole
