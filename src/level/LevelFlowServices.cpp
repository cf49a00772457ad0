// LevelFlowServices.cpp: the stand-ins for buffs, popups, screens and camera, and the selling site money.
#include "level/LevelFlowServices.h"

#include "feedback/AudioAssistant.h"
#include "gameplay/MapController.h"
#include "gameplay/SellingSiteBehavior.h"
#include "platform/log/Log.h"

namespace sinkhole {

namespace {
// Answers the level flow's requests for buffs, popups, screens and camera by raising a counter in
// `calls` and, for most of them, passing a line of text to Standing, which only logs it. Music and
// the selling site's money are different: those calls reach the real audio player or the map's own
// pad when there is one. No request waits or calls back, so the flow carries on as soon as each
// returns.
void Standing(const char* what) {
    log::Info("level", "stand-in: ", what);
}
}  // namespace

// Counted without a log line, unlike the other buff requests.
void LevelFlowStandIns::AllowMapBuffs() {
    ++calls.allowMapBuffs;
}
void LevelFlowStandIns::EndAllBuffs() {
    ++calls.endAllBuffs;
    Standing("all buffs ended (no buff controller yet)");
}
void LevelFlowStandIns::ActiveSpeedBuff() {
    ++calls.speedBuff;
    Standing("speed buff asked for (no buff controller yet)");
}
void LevelFlowStandIns::ActiveScaleBuff() {
    ++calls.scaleBuff;
    Standing("scale buff asked for (no buff controller yet)");
}
void LevelFlowStandIns::ActiveCapacityBuff() {
    ++calls.capacityBuff;
    Standing("capacity buff asked for (no buff controller yet)");
}
void LevelFlowStandIns::ActiveSellingBuff() {
    ++calls.sellingBuff;
    Standing("selling buff asked for (no buff controller yet)");
}
void LevelFlowStandIns::ShowOfflineReward() {
    ++calls.offlineReward;
    Standing("offline reward popup (not built yet)");
}
void LevelFlowStandIns::ShowRatingPopup() {
    ++calls.ratingPopup;
    Standing("rating popup (not built yet)");
}
void LevelFlowStandIns::ShowSpecialOffer() {
    ++calls.specialOffer;
    Standing("special offer popup (not built yet)");
}
void LevelFlowStandIns::ShowInitialScreen(bool bonusGuide) {
    ++calls.initialScreen;
    // A subset of the count above, not a separate one: one plain call and one with the guide leave
    // initialScreen at 2 and initialScreenWithBonusGuide at 1.
    if (bonusGuide) ++calls.initialScreenWithBonusGuide;
    Standing(bonusGuide ? "initial screen with the bonus guide (not built yet)"
                        : "initial screen (not built yet)");
}
void LevelFlowStandIns::ShowMainScreen() {
    ++calls.mainScreen;
    Standing("main screen (not built yet)");
}
void LevelFlowStandIns::ShowBonusMainPreview() {
    ++calls.bonusMainPreview;
    Standing("bonus main screen in preview form (not built yet)");
}
void LevelFlowStandIns::CloseVictoryScreens() {
    ++calls.closeVictory;
    Standing("victory and bonus reward screens closed (not built yet)");
}
void LevelFlowStandIns::SetBonusPreviewCamera(bool preview) {
    // Both directions share this count, so one full bonus preview, there and back, adds 2.
    ++calls.bonusCamera;
    Standing(preview ? "camera to the bonus preview view (no camera controller yet)"
                     : "camera back from the bonus preview view (no camera controller yet)");
}
void LevelFlowStandIns::PlayMainMusic() {
    // Raised before the player is looked up, so the count is the same with or without sound.
    ++calls.mainMusic;
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        audio->PlayMainGameMusic();
        return;
    }
    Standing("main music (no sound player in this scene)");
}
double LevelFlowStandIns::SellingSiteMoney(const MapController& map) const {
    // A map without a selling site holds 0.0. This is a const read, so it leaves the money where
    // it lies and raises no counter.
    return map.sellingSite != nullptr ? map.sellingSite->CalculateMoneyValueOfMoneyOnMap() : 0.0;
}
void LevelFlowStandIns::CollectSellingSiteMoney(MapController& map) {
    // Counts requests, not collections: it rises even when the map has no pad.
    ++calls.collectSiteMoney;
    if (map.sellingSite != nullptr) map.sellingSite->CollectAllMoneyOnMap();
}

}  // namespace sinkhole
