// LevelFlowServices.h: the parts of the game the level flow calls that other pieces provide (buffs,
// popups, screens, camera, selling site money), with stand-ins that keep the game running without them.
#pragma once

namespace sinkhole {

class MapController;

class ILevelFlowServices {
public:
    virtual ~ILevelFlowServices() = default;
    // Buffs.
    virtual void AllowMapBuffs() = 0;
    virtual void EndAllBuffs() = 0;
    virtual void ActiveSpeedBuff() = 0;
    virtual void ActiveScaleBuff() = 0;
    virtual void ActiveCapacityBuff() = 0;
    virtual void ActiveSellingBuff() = 0;
    // Screens and popups.
    virtual void ShowOfflineReward() = 0;
    virtual void ShowRatingPopup() = 0;
    virtual void ShowSpecialOffer() = 0;
    virtual void ShowInitialScreen(bool bonusGuide) = 0;
    virtual void ShowMainScreen() = 0;
    virtual void ShowBonusMainPreview() = 0;
    virtual void CloseVictoryScreens() = 0;
    // Camera and music.
    virtual void SetBonusPreviewCamera(bool preview) = 0;
    virtual void PlayMainMusic() = 0;
    // The money lying on a map's selling site, and collecting it.
    virtual double SellingSiteMoney(const MapController& map) const = 0;
    virtual void CollectSellingSiteMoney(MapController& map) = 0;
};

// Each call does the least that keeps the flow going and says so in one log line (the selling site's
// money is the real pad's); counts what it was asked, so tests can see the flow's calls.
class LevelFlowStandIns : public ILevelFlowServices {
public:
    struct Calls {
        int allowMapBuffs = 0, endAllBuffs = 0, speedBuff = 0, scaleBuff = 0, capacityBuff = 0,
            sellingBuff = 0, offlineReward = 0, ratingPopup = 0, specialOffer = 0, initialScreen = 0,
            initialScreenWithBonusGuide = 0, mainScreen = 0, bonusMainPreview = 0, closeVictory = 0,
            bonusCamera = 0, mainMusic = 0, collectSiteMoney = 0;
    };
    Calls calls;

    void AllowMapBuffs() override;
    void EndAllBuffs() override;
    void ActiveSpeedBuff() override;
    void ActiveScaleBuff() override;
    void ActiveCapacityBuff() override;
    void ActiveSellingBuff() override;
    void ShowOfflineReward() override;
    void ShowRatingPopup() override;
    void ShowSpecialOffer() override;
    void ShowInitialScreen(bool bonusGuide) override;
    void ShowMainScreen() override;
    void ShowBonusMainPreview() override;
    void CloseVictoryScreens() override;
    void SetBonusPreviewCamera(bool preview) override;
    void PlayMainMusic() override;
    double SellingSiteMoney(const MapController& map) const override;
    void CollectSellingSiteMoney(MapController& map) override;
};

}  // namespace sinkhole
