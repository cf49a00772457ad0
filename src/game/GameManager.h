// GameManager.h: owns the saved and runtime data, starts the game, runs the interstitial timer and leaves
// cleanly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/data/Database.h"
#include "base/data/GameData.h"
#include "base/data/TemporalData.h"
#include "game/MoneyInPlay.h"
#include "game/OfflineReward.h"
#include "game/QFGameSetting.h"
#include "game/RuntimeData.h"
#include "game/SceneIndex.h"
#include "game/Singleton.h"
#include "platform/core/Lifetime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/reactive/ObservableValue.h"

namespace sinkhole {

class ILevelManager;
struct GameContext;
class IAdManager;

// Made in the first scene; reads what it needs from the world's GameContext service and makes itself
// the world's GameManager service.
class GameManager final : public Singleton<GameManager> {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    static constexpr const char* kComebackText = "More funny challenges ahead. Play now!";
    static constexpr const char* kPlayTimePlacement = "PlayTimeReached";
    static constexpr const char* kCannotSaveText = "Progress cannot be saved on this device right now.";

    std::optional<GameData> data;
    ::sinkhole::TemporalData TemporalData;
    ::sinkhole::TemporalHalloweenData TemporalHalloweenData;
    // Replaced on every mode binding; the old one is disposed (components that kept it see no effect).
    std::shared_ptr<::sinkhole::RuntimeData> RuntimeData;
    QFGameSetting gameSetting;
    bool gameInited = false;
    ILevelManager* LevelManager = nullptr;
    float interTimer = 0.0f;
    // The ten-minute gift's countdown in seconds: 600 at every launch, lowered once a second down to 0.
    ObservableValue<int> GiftTimer{600};
    // The reward for time away, offered by the first level load of the launch.
    OfflineRewardOffer OfflineReward;
    int secondToRemindComeback = 0;

    // True while a full-screen advertisement started through OnAdsShow is on screen.
    static bool AdsShowing();
    // True while the interstitial countdown has run out.
    static bool CanShowInter();
    static bool EnableAds();
    static bool NetworkAvailable();
    static void OnAdsShow();
    static void OnAdsUnShow();

    std::string NoAdsId() const;
    std::string GameVersion() const;
    void TryShowInterAds(std::string_view adsPlacement);
    void BindRuntimeDataToNormalLevel();
    void BindRuntimeDataToHalloweenLevel();
    void SaveTemporalData();
    void SaveTemporalHalloweenData();
    // The seasonal event's clock, and whether its window is open now (the door into the seasonal mode).
    DateTime EventNow() const;
    bool HalloweenEventOpen() const;
    // The event's countdown text for now ("Event finished!" outside the window).
    std::string HalloweenCountdownText() const;
    // The door between the modes: saves everything (the level being left into its own snapshot), pays what
    // is still on its way into the mode that earned it, closes the panels that show (asking for no
    // advertisement), binds the runtime data to the other mode and loads its scene, whose initial screen
    // shows once it is loaded. Entering needs the event open; false when the switch was refused.
    bool EnterHalloweenMode();
    bool ExitHalloweenMode();
    void SetupOfflinePN();
    void UpdateGraphicSetting();
    // Writes all three records (the level manager refreshes its snapshot in between).
    bool SaveData();
    // Stores the time of leaving (kept while an offline reward waits unpaid) and saves; runs on focus
    // lost, pause and quit.
    void Logout();
    // The wall clock the game measures time away with.
    DateTime Now() const;
    // The one owner of money on its way to the player, bound to the active mode's runtime data.
    MoneyInPlay& Money() { return money_; }
    const MoneyInPlay& Money() const { return money_; }
    // Coins still flying into the counter are paid at once: a scene load or the quit ends their flight.
    void CreditMoneyInFlight();
    // True once a save failed or the store opened for reading only: the player was told.
    bool CannotSave() const { return cannotSave_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    template <typename Snapshot>
    void BindRuntimeData(const Snapshot& snapshot, bool normalMode);
    bool SwitchMode(bool toHalloween);
    void LoadSavedData();
    void InitGui();
    void InitGameServices();
    IAdManager* Ads() const;
    void TellCannotSave();

    const GameContext* context_ = nullptr;
    MemoryPreferenceStore fallbackStore_;
    std::optional<Database> database_;
    MoneyInPlay money_;
    Lifetime lifetime_;
    bool listening_ = false;
    bool cannotSave_ = false;
    bool told_ = false;
};

// Beside the game manager: saves the game every minute of play, so that a game killed without warning (as
// phones do) loses at most that minute. Saving changes nothing in play.
class Autosave final : public Component {
public:
    static constexpr double kSeconds = 60.0;  // unscaled seconds of play between saves

    void OnFrame(double dt) override;

private:
    double next_ = -1.0;
};

}  // namespace sinkhole
