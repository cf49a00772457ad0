// PopupBuffs.h: the speed, scale and capacity buff popups a pick-up opens: the buff for an advertisement.
#pragma once

#include <functional>

#include "platform/core/Lifetime.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

class BuffController;
class QFButton;

// What the three popups share. On level 1 the buff is free (no advertisement mark); otherwise it is
// granted once a rewarded advertisement was watched to the end (never after the popup went). The grant
// runs the controller's buff, then `AfterAdsWatched` (the pick-up goes), then closes. Every close asks
// for the popup's interstitial.
class BuffPopupParts {
public:
    QFButton* AdsButton = nullptr;
    QFButton* CloseButton = nullptr;
    GameObject* AdsIcon = nullptr;
    std::function<void()> AfterAdsWatched;

protected:
    enum class Kind { Speed, Scale, Capacity };
    static bool FreeLevel(World& world);
    void SetUp(World& world);
    void Press(UIPanel& self, Kind kind, const char* placement);
    void Grant(UIPanel& self, Kind kind);
    static void AskCloseInterstitial(const char* placement);
    void Listen(UIPanel& self, Kind kind, const char* placement);
    void StopListening(UIPanel& self);

    Lifetime lifetime_;
};

template <class T, UiPanelType Id>
class PopupBuff : public Panel<T, Id>, public BuffPopupParts {
public:
    static T* Show(std::function<void()> afterAdsWatched) {
        return Panel<T, Id>::Show([&](T& popup) { popup.AfterAdsWatched = std::move(afterAdsWatched); });
    }

    void OnAppear() override {
        SetUp(this->GetWorld());
        UIPanel::OnAppear();
    }
    void Close() override {
        AskCloseInterstitial(T::kClosePlacement);
        UIPanel::Close();
    }
    // The advertisement button (what a tap on it does).
    void OnAdsButton() { Press(*this, T::kKind, T::kRewardPlacement); }

protected:
    void RegisterEvent() override { Listen(*this, T::kKind, T::kRewardPlacement); }
    void UnregisterEvent() override { StopListening(*this); }
};

class PopupSpeedBuff final : public PopupBuff<PopupSpeedBuff, UiPanelType::PopupSpeedBuff> {
public:
    static constexpr Kind kKind = Kind::Speed;
    static constexpr const char* kRewardPlacement = "SpeedBuffFromBuffOnMap";
    static constexpr const char* kClosePlacement = "CloseSpeedBuff";
};

class PopupScaleBuff final : public PopupBuff<PopupScaleBuff, UiPanelType::PopupScaleBuff> {
public:
    static constexpr Kind kKind = Kind::Scale;
    static constexpr const char* kRewardPlacement = "ScaleBuffFromBuffOnMap";
    static constexpr const char* kClosePlacement = "CloseScaleBuff";
};

class PopupCapacityBuff final : public PopupBuff<PopupCapacityBuff, UiPanelType::PopupCapacityBuff> {
public:
    static constexpr Kind kKind = Kind::Capacity;
    static constexpr const char* kRewardPlacement = "CapacityBuffFromBuffOnMap";
    static constexpr const char* kClosePlacement = "CloseCapacityBuff";
};

}  // namespace sinkhole
