// PopupSpecialBuff.h: the chest the special pick-up opens: a free money reward, and a bigger random one
// (money, a timed buff or a hole skin) for an advertisement.
#pragma once

#include <array>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "base/config/LevelConfigurationDetailed.h"
#include "platform/core/Lifetime.h"
#include "platform/time/Random.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui

// A chest once generated stays the same on every showing until it is claimed. The free claim closes the
// popup 1.5 s later, the advertisement claim 1 s later (real time); those closes belong to the popup and
// are cancelled when it closes or opens again. Coins are paid through the effect overlay's coin storm (the
// money owner's tickets). A skin or buff gift is granted when it is claimed, and a drawn copy of its box
// then flies (the effect overlay's gift flight) to the hole or to the buff's button on the main screen:
// the flight only shows the gift, so a flight cut short (the scene goes) loses nothing.
class PopupSpecialBuff final : public Panel<PopupSpecialBuff, UiPanelType::PopupSpecialBuff> {
public:
    static constexpr double kFreeCloseDelay = 1.5;
    static constexpr double kAdsCloseDelay = 1.0;
    static constexpr int kExtraBuffSeconds = 30;
    static constexpr const char* kClaimAdsPlacement = "ClaimAdsSpecialReward";
    static constexpr const char* kClaimInterPlacement = "ClaimSpecialReward";
    static constexpr const char* kCloseInterPlacement = "CloseSpecialBuff";

    QFButton* CloseButton = nullptr;
    QFButton* claimButton = nullptr;
    QFButton* claimAdsButton = nullptr;
    GameObject* adsIcon = nullptr;
    GameObject* lockedGroup = nullptr;
    GameObject* normalRewardLabel = nullptr;
    GameObject* specialRewardLabel = nullptr;
    ui::RectTransform* normalRewardRoot = nullptr;
    ui::RectTransform* specialRewardRoot = nullptr;
    ui::Label* normalRewardMoneyText = nullptr;
    ui::Label* specialRewardMoneyText = nullptr;
    ui::Image* specialRewardImage = nullptr;  // the pictures in the two boxes
    ui::Image* normalRewardImage = nullptr;
    // Gift pictures: entries 0, 1, 2 show skins 9, 11, 13; entries 3, 4, 5 skins 0, 1, 2.
    std::array<std::string, 6> holeSkinList;
    std::array<std::string, 3> buffList{"capacity", "speed", "scale"};
    std::string moneyIcon = "coin";
    std::string normalMoneyIcon = "coin";
    GameObject* unlockedFX = nullptr;  // the opening burst: plays each time it is switched on
    // Where buff gifts fly: the buff's button on the main screen, found there when the template leaves
    // them unset.
    ui::RectTransform* scaleBuffTarget = nullptr;
    ui::RectTransform* speedBuffTarget = nullptr;
    ui::RectTransform* capacityBuffTarget = nullptr;
    std::function<void()> AfterAdsWatched;

    bool generatedGift = false;
    bool isRewardSkinGift = false;
    bool isNormalSkinGift = false;
    bool claimed = false;
    LevelConfigurationDetailed level;
    std::function<void()> ReceiveAdsReward;
    std::function<void()> ReceiveReward;
    // What the advertisement box holds: 0 money, 1 a skin, 2 a buff (its kind in buffGift: 0 capacity,
    // 1 speed, 2 scale).
    int adsGift = 0;
    int buffGift = -1;
    int normalSkin = -1, rewardSkin = -1;

    static PopupSpecialBuff* Show(std::function<void()> afterAdsWatched) {
        return Panel::Show([&](PopupSpecialBuff& p) { p.AfterAdsWatched = std::move(afterAdsWatched); });
    }

    void OnAppear() override;
    void OnDisappear() override;
    void Close() override;
    void Claim();
    void ClaimAds();
    void OnAdsWatched();
    std::size_t PendingCloses() const;
    // The gift flights started so far and the canvas point the last one went to (tests and pictures).
    int Flights() const { return flights_; }
    glm::vec2 LastFlightTarget() const { return lastFlightTarget_; }

    void OnCreate() override;

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void Generate();
    void NormalSkinGift();
    void RewardSkinGift();
    void BuffGift();
    void CloseLater(double seconds);
    void Finish();
    // A drawn copy of the box flies to the canvas point; the box is hidden as it leaves.
    void FlyGift(ui::RectTransform* box, glm::vec2 to);
    glm::vec2 HoleTarget() const;
    glm::vec2 BuffTarget(int kind);
    static void SetPicture(ui::Image* image, const std::string& picture);

    Random ownRandom_{22};
    glm::vec2 lastFlightTarget_{-1.0f};
    int flights_ = 0;
    Lifetime lifetime_;
};

}  // namespace sinkhole
