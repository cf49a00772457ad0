// GameManager.cpp: start-up, the data bindings, saving and leaving.
#include "game/GameManager.h"

#include "base/config/HalloweenEventConfig.h"

#include "game/DisplaySettings.h"
#include "game/EventGlobalManager.h"
#include "game/GameContext.h"
#include "game/GameServices.h"
#include "game/ILevelManager.h"
#include "game/LoadingManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "services/RemoteConfigManager.h"
#include "services/ServiceInterfaces.h"
#include "uikit/GUIManager.h"

namespace sinkhole {
namespace {

const GameContext kNoContext{};

}  // namespace

DateTime GameManager::Now() const {
    return context_->now ? context_->now() : DateTime::Now();
}

void GameManager::OnCreate() {
    Claim();
    GetWorld().SetService<GameManager>(this);
    GetWorld().SetService<MoneyInPlay>(&money_);
    context_ = GetWorld().GetService<GameContext>();
    if (context_ == nullptr) {
        log::Warn("game", "no game context in this world: saves stay in memory and services are unavailable");
        context_ = &kNoContext;
    }
    gameSetting = context_->gameSetting;
    IPreferenceStore& store = context_->store != nullptr ? *context_->store : fallbackStore_;
    database_.emplace(store, [this] { return Now(); });
    if (store.ReadOnly()) {
        cannotSave_ = true;
        log::Error("game",
                   "the data folder cannot be written: the saved game is played, progress cannot be saved");
    }

    LoadSavedData();

    const int remindMinutes = context_->timings.maxOfflineRemindMinute;
    secondToRemindComeback = remindMinutes * 60 + 1800;
    if (data->setting.RequestedPN) {
        SetupOfflinePN();
    } else if (context_->notifications != nullptr) {
        context_->notifications->StartRequest();
    }

    InitGui();
    InitGameServices();
    LoadingManager* loading = LoadingManager::Instance();
    if (loading == nullptr && cannotSave_) TellCannotSave();
    if (loading != nullptr) {
        const GameContext* context = context_;
        loading->LoadScene(SceneIndex::Gameplay, [this, context] {
            if (context->showInitialScreen) context->showInitialScreen();
            if (cannotSave_) TellCannotSave();
        });
    }
    gameInited = true;
    log::Info("game", "game manager ready: level ", data->User.Level, ", money ", data->User.Money);
}

namespace {

using LoadOutcome = Database::LoadOutcome;

// A normal snapshot to stand in for one that could not be used, made from the profile, which holds the
// active mode's level and money as of the last save (which may have been made in the seasonal mode).
// The props on the map are not in the profile, so that level starts afresh.
TemporalData SnapshotFromProfile(const UserData& user) {
    TemporalData s;
    s.loadCompleteNewLevel = true;
    s.levelToLoad = user.Level;
    s.TotalMoney = user.Money;
    s.TotalScaleLevel = user.TotalScaleLevel;
    s.TotalSpeedLevel = user.TotalSpeedLevel;
    s.TotalCapacityLevel = user.TotalCapacityLevel;
    return s;
}

// A level in progress with no standing props to restore, or with a member that could not be read (its
// progress, say, against the props left), might never be finished: it starts again from its layout, with
// the money and upgrades of the snapshot.
template <typename Snapshot>
void RestartLevelThatCannotEnd(Snapshot& s, const char* record, bool partlyRead) {
    if (s.loadCompleteNewLevel) return;
    if (!s.obstaclesData || s.obstaclesData->empty()) {
        log::Warn("game", record, ".obstaclesData: a level in progress with no props to restore; level ",
                  s.levelToLoad, " starts again from its layout");
    } else if (partlyRead) {
        log::Warn("game", record, ": a level in progress read in part; level ", s.levelToLoad,
                  " starts again from its layout");
    } else {
        return;
    }
    s.loadCompleteNewLevel = true;
    s.obstaclesData.reset();
}

}  // namespace

void GameManager::LoadSavedData() {
    // Every stored record is read before anything is saved: a save writes all three, so saving a fresh
    // record early would write over a snapshot still waiting to be read.
    LoadOutcome gameFound = LoadOutcome::Absent;
    LoadOutcome temporalFound = LoadOutcome::Absent;
    LoadOutcome halloweenFound = LoadOutcome::Absent;
    std::optional<GameData> loaded = database_->LoadData(&gameFound);
    std::optional<::sinkhole::TemporalData> temporal = database_->LoadTemporalData(&temporalFound);
    std::optional<::sinkhole::TemporalHalloweenData> halloween =
        database_->LoadHTemporaHalloweenlData(&halloweenFound);

    const bool firstLaunch = !loaded.has_value();
    if (loaded) {
        data = std::move(*loaded);
    } else {
        if (gameFound == LoadOutcome::SetAside) {
            log::Warn("game", "the saved profile could not be used: a new one is made");
        } else {
            log::Info("game", "no saved game: a new one is made");
        }
        data.emplace(Now());
    }
    if (temporal) {
        TemporalData = std::move(*temporal);
    } else if (temporalFound == LoadOutcome::SetAside && !firstLaunch) {
        log::Warn("game", "the saved level snapshot could not be used: level ", data->User.Level,
                  " starts afresh with the profile's money");
        TemporalData = SnapshotFromProfile(data->User);
    } else {
        // A new game's snapshots are made with its profile; only a kept profile missing one is news.
        if (!firstLaunch) log::Info("game", "No tmp");
        TemporalData = {};
    }
    if (halloween) {
        TemporalHalloweenData = std::move(*halloween);
    } else {
        if (!firstLaunch) log::Info("game", "Rebind halloween data");
        TemporalHalloweenData = {};
    }

    RestartLevelThatCannotEnd(TemporalData, "TemporalData", temporalFound == LoadOutcome::PartlyRead);
    RestartLevelThatCannotEnd(TemporalHalloweenData, "TemporalHalloweenData",
                              halloweenFound == LoadOutcome::PartlyRead);

    const bool nothingStored = gameFound == LoadOutcome::Absent && temporalFound == LoadOutcome::Absent &&
                               halloweenFound == LoadOutcome::Absent;
    const bool startElsewhere = context_->startLevel > 0 && nothingStored;
    if (startElsewhere) {
        log::Info("game", "new game starts at level ", context_->startLevel);
        TemporalData.levelToLoad = context_->startLevel;
        TemporalData.loadCompleteNewLevel = true;
    } else if (context_->startLevel > 0) {
        log::Warn("game", "start level ", context_->startLevel,
                  " ignored: this data folder already has a saved game");
    }
    BindRuntimeDataToNormalLevel();
    // A new profile is saved at once, with the level it starts at, so the folder holds all three records.
    if (firstLaunch) SaveData();
}

void GameManager::InitGui() {
    GUIManager* gui = GUIManager::Of(GetWorld());
    EventGlobalManager* events = EventGlobalManager::Instance();
    if (gui == nullptr) {
        log::Info("game", "no panel manager in this world: the interface is not started");
        return;
    }
    gui->Init(events ? &events->OnStartLoadScene : nullptr, events ? &events->OnFinishLoadScene : nullptr);
}

void GameManager::InitGameServices() {
    if (GameServices* services = GameServices::Instance()) services->Init();
}

void GameManager::OnEnable() {
    if (EventGlobalManager* events = EventGlobalManager::Instance(); events != nullptr && !listening_) {
        events->OnUpdateSetting.AddListener(this, &GameManager::UpdateGraphicSetting);
        events->OnStartLoadScene.AddListener(this, &GameManager::CreditMoneyInFlight);
        listening_ = true;
    }
}

void GameManager::OnStart() {
    // A child of its own: a component added to this object while it is being made would be taken for it.
    GetWorld().CreateObject("Autosave", &GetTransform()).AddComponent<Autosave>();
    if (IAdManager* ads = Ads()) ads->Init();
    interTimer = context_->remoteConfig != nullptr
                     ? static_cast<float>(context_->remoteConfig->delayFirstInter)
                     : 60.0f;
    EverySecond(GetWorld().Delayed(), lifetime_.Watch(), [this] {
        if (GiftTimer.Value() > 0) GiftTimer.Set(GiftTimer.Value() - 1);
    });
    if (EventGlobalManager* events = EventGlobalManager::Instance()) events->OnUpdateSetting.Dispatch();
}

void GameManager::OnDestroy() {
    lifetime_.End();
    if (RuntimeData) RuntimeData->Dispose();
    if (listening_) {
        if (EventGlobalManager* events = EventGlobalManager::Existing()) {
            events->OnUpdateSetting.RemoveListener(this, &GameManager::UpdateGraphicSetting);
            events->OnStartLoadScene.RemoveListener(this, &GameManager::CreditMoneyInFlight);
        }
        listening_ = false;
    }
    if (GetWorld().GetService<GameManager>() == this) GetWorld().SetService<GameManager>(nullptr);
    if (GetWorld().GetService<MoneyInPlay>() == &money_) GetWorld().SetService<MoneyInPlay>(nullptr);
    money_.Bind(nullptr);
}

template <typename Snapshot>
void GameManager::BindRuntimeData(const Snapshot& s, bool normalMode) {
    // The old one pays what is flying to its counter and stops writing before the new mode's values are
    // put in place, so nothing of the mode being left reaches the one being entered.
    CreditMoneyInFlight();  // into the mode that earned it
    if (RuntimeData) RuntimeData->Dispose();
    UserData& user = data->User;
    user.Money = s.TotalMoney;
    user.Level = s.levelToLoad;
    user.LevelProgressPercentage = s.LevelProgressPercentage;
    user.ScaleLevel = s.ScaleLevel;
    user.CapacityLevel = s.CapacityLevel;
    user.SpeedLevel = s.SpeedLevel;
    user.AdsUpgradeWatchedThisStage = s.AdsUpgradeWatchedThisStage;
    user.TotalCapacityLevel = s.TotalCapacityLevel;
    user.TotalScaleLevel = s.TotalScaleLevel;
    user.TotalSpeedLevel = s.TotalSpeedLevel;
    if (s.loadCompleteNewLevel) {
        user.Level = s.levelToLoad;
        user.LevelProgressPercentage = 0.0f;
        user.ScaleLevel = 0;
        user.CapacityLevel = 0;
        user.SpeedLevel = 0;
        user.AdsUpgradeWatchedThisStage = 0;
        if (normalMode) log::Info("game", "resetdata");
    }
    RuntimeData = std::make_shared<::sinkhole::RuntimeData>(*data, &GetWorld().Delayed(), Now());
    money_.Bind(RuntimeData.get());
}

void GameManager::CreditMoneyInFlight() {
    const double paid = money_.CreditAll(MoneyState::ToCounter, MoneySource::Refund);
    if (paid != 0.0) log::Info("game", paid, " money still flying to the counter credited");
}

void GameManager::BindRuntimeDataToNormalLevel() {
    BindRuntimeData(TemporalData, true);
}
void GameManager::BindRuntimeDataToHalloweenLevel() {
    BindRuntimeData(TemporalHalloweenData, false);
}

void GameManager::SaveTemporalData() {
    if (LevelManager != nullptr && !LevelManager->IsHalloween()) LevelManager->SaveTemporalProgress();
}

void GameManager::SaveTemporalHalloweenData() {
    if (LevelManager != nullptr && LevelManager->IsHalloween()) LevelManager->SaveTemporalProgress();
}

DateTime GameManager::EventNow() const {
    if (context_->eventNow) return context_->eventNow();
    return Now();
}

bool GameManager::HalloweenEventOpen() const {
    const HalloweenEventConfig fallback;
    const HalloweenEventConfig& event = context_->halloweenEvent != nullptr ? *context_->halloweenEvent : fallback;
    return event.IsOpen(EventNow());
}

std::string GameManager::HalloweenCountdownText() const {
    const HalloweenEventConfig fallback;
    const HalloweenEventConfig& event = context_->halloweenEvent != nullptr ? *context_->halloweenEvent : fallback;
    return event.CountdownText(EventNow());
}

bool GameManager::EnterHalloweenMode() {
    if (!HalloweenEventOpen()) {
        log::Info("game", "the seasonal event is not open: the seasonal mode stays closed");
        return false;
    }
    return SwitchMode(true);
}

bool GameManager::ExitHalloweenMode() {
    return SwitchMode(false);
}

bool GameManager::SwitchMode(bool toHalloween) {
    if (!data) return false;
    if (LevelManager != nullptr && LevelManager->IsHalloween() == toHalloween) {
        log::Info("game", "already in the ", toHalloween ? "seasonal" : "normal", " mode");
        return false;
    }
    log::Info("game", toHalloween ? "entering the seasonal mode" : "leaving the seasonal mode");
    SaveData();
    // The snapshot just saved counts every amount still on its way; it is paid into the mode being left
    // now, and the level being left saves nothing more (its scene is about to go).
    for (std::size_t i = 0; i < kMoneyStateCount; ++i) money_.CreditAll(static_cast<MoneyState>(i), MoneySource::Refund);
    LevelManager = nullptr;
    if (GUIManager* gui = GUIManager::Of(GetWorld())) gui->CloseShowingPanels();
    if (toHalloween) {
        BindRuntimeDataToHalloweenLevel();
    } else {
        BindRuntimeDataToNormalLevel();
    }
    LoadingManager* loading = LoadingManager::Instance();
    if (loading == nullptr) {
        log::Warn("game", "no loading manager: the other mode's scene cannot load");
        return false;
    }
    if (toHalloween) {
        const std::function<void()> show = context_->showInitialScreen;
        loading->LoadScene(SceneIndex::Halloween, [show] {
            if (show) show();
        });
    } else {
        loading->LoadScene(SceneIndex::Gameplay);  // its start-up action shows the initial screen
    }
    return true;
}

bool GameManager::SaveData() {
    if (!data || !database_) return false;
    const bool saved = database_->SaveData(*data, TemporalData, TemporalHalloweenData, [this] {
        SaveTemporalData();
        SaveTemporalHalloweenData();
    });
    if (!saved && !cannotSave_) {
        cannotSave_ = true;
        log::Error("game", "progress cannot be saved (the data folder or disk takes no writes)");
        if (gameInited) TellCannotSave();
    }
    return saved;
}

void GameManager::TellCannotSave() {
    if (told_) return;
    told_ = true;
    if (context_->tellPlayer) context_->tellPlayer(kCannotSaveText);
}

void Autosave::OnFrame(double /*dt*/) {
    GameManager* game = GetWorld().GetService<GameManager>();
    if (game == nullptr || !game->gameInited || game->LevelManager == nullptr) return;
    const double now = GetWorld().UnscaledTime();
    if (next_ < 0.0) next_ = now + kSeconds;
    if (now < next_) return;
    next_ = now + kSeconds;
    if (!game->CannotSave()) game->SaveData();
}

void GameManager::SetupOfflinePN() {
    if (IPushNotifications* notifications = context_->notifications) {
        notifications->CancelNotification(PushNotificationType::RemindComeback);
        notifications->ScheduleNotification(PushNotificationType::RemindComeback, kComebackText,
                                            secondToRemindComeback);
    }
    SaveData();
}

void GameManager::Logout() {
    if (!data) return;
    if (!OfflineReward.Unpaid()) data->User.LastTimeLogOut = Now();
    if (SaveData()) log::Info("game", "saved on leaving");
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Logout();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) Logout();
}

void GameManager::OnApplicationQuit() {
    CreditMoneyInFlight();
    Logout();
    Singleton<GameManager>::OnApplicationQuit();
}

std::string GameManager::NoAdsId() const {
    return gameSetting.packageName + ".noads";
}

std::string GameManager::GameVersion() const {
    return gameSetting.gameVersion + "." + std::to_string(gameSetting.bundleVersion) + "." +
           std::to_string(gameSetting.buildVersion);
}

void GameManager::UpdateGraphicSetting() {
    IDisplaySettings* display = context_->display;
    if (display == nullptr || !data) return;
    // Always from the display's own size, so applying the setting twice never halves twice.
    const glm::ivec2 native = display->NativeSize();
    if (data->setting.HighPerformance == 1) {
        display->SetTargetFrameRate(60);
        display->SetResolution(native);
    } else {
        display->SetTargetFrameRate(30);
        display->SetResolution(native / 2);
    }
}

IAdManager* GameManager::Ads() const {
    return context_ != nullptr ? context_->ads : nullptr;
}

}  // namespace sinkhole
