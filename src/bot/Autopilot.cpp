// Autopilot.cpp: the autopilot's choices, frame by frame.
#include "bot/Autopilot.h"

#include <cmath>
#include <limits>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "base/config/ConfigManager.h"
#include "game/GameManager.h"
#include "game/ILevelManager.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "gameplay/BuffOnMapBehavior.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/EndgameObstacleBehavior.h"
#include "gameplay/GameLedger.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/MapController.h"
#include "gameplay/MobBehavior.h"
#include "gameplay/MobController.h"
#include "gameplay/MoneyBehavior.h"
#include "gameplay/MoneyHole.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/SellingSiteBehavior.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/PropKeeper.h"
#include "level/BonusLevelMapController.h"
#include "level/BuffController.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "level/map/MapLayoutRules.h"
#include "platform/app/AppEvents.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/sdk/AdCard.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "play/LevelHole.h"
#include "screens/BaseAdsButton.h"
#include "screens/BaseMixUpgradeButton.h"
#include "screens/MainScreen.h"
#include "screens/PlayLoopLinks.h"
#include "screens/PopupSpecialBuff.h"
#include "uikit/GUIManager.h"
#include "uikit/QFButton.h"
#include "uikit/UIPanel.h"

namespace sinkhole {
namespace {

glm::vec2 Ground(const Transform& t) {
    const glm::vec3 p = t.Position();
    return {p.x, p.z};
}

float DistanceSquared(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Calls `visit` for every active object under `root` (not itself) that carries a T, depth first, in
// hierarchy order; no heap.
template <class T, class Visit>
void ForEachUnder(const Transform& root, Visit&& visit) {
    for (const Transform* child : root.Children()) {
        const GameObject& object = child->Object();
        if (object.Destroyed() || !object.ActiveInHierarchy()) continue;
        if (const T* found = object.GetComponent<T>()) visit(object, *found);
        ForEachUnder<T>(*child, visit);
    }
}

bool Showing(const UIPanel* panel) {
    return panel != nullptr && !panel->Object().Destroyed() && panel->Object().ActiveInHierarchy();
}

// Where a tap starts play on the initial screen: low in the middle, clear of the top bar.
constexpr glm::vec2 kStartTap{270.0f, 720.0f};

// The upgrade buttons in the order the autopilot buys: a wider opening first (it opens the bigger
// tiers), then room in the holder, then speed.
struct UpgradeButton {
    const char* name;
    HoleStat stat;
};
constexpr std::array<UpgradeButton, 3> kUpgradeButtons = {
    {{"Scale", HoleStat::Scale}, {"Capacity", HoleStat::Capacity}, {"Speed", HoleStat::Speed}}};

// Whether buying `stat` once more changes the hole: past the last key of its curve it does not, and an
// autopilot buying it would buy for ever.
bool UpgradeImproves(const GameConfig& config, HoleStat stat, const RuntimeData& runtime) {
    switch (stat) {
        case HoleStat::Scale: {
            const int level = runtime.ScaleLevel.Value();
            return config.GetPlayerScaleByLevel(level + 1) != config.GetPlayerScaleByLevel(level);
        }
        case HoleStat::Speed: {
            const int level = runtime.SpeedLevel.Value();
            return config.GetPlayerSpeedByLevel(level + 1) != config.GetPlayerSpeedByLevel(level);
        }
        case HoleStat::Capacity: {
            const int level = runtime.CapacityLevel.Value();
            return std::trunc(config.GetPlayerCapacityByLevel(level + 1)) !=
                   std::trunc(config.GetPlayerCapacityByLevel(level));
        }
    }
    return false;
}

}  // namespace

Autopilot::Autopilot(std::uint64_t seed) : steering_(seed) {}

const char* Autopilot::ErrandName(Errand errand) {
    switch (errand) {
        case Errand::Idle:
            return "idle";
        case Errand::Prop:
            return "prop";
        case Errand::Endgame:
            return "endgame";
        case Errand::Bundle:
            return "bundle";
        case Errand::Sell:
            return "sell";
        case Errand::Upgrade:
            return "upgrade";
        case Errand::Wander:
            return "wander";
        case Errand::Buff:
            return "buff";
        case Errand::Creature:
            return "creature";
    }
    return "?";
}

void Autopilot::Drive(GameApp& game, InputFrame& input) {
    const double now = game.GetWorld().Clock().RealTimeSinceStart();
    tally_.Observe(game);
    input.stickX = 0.0f;
    input.stickY = 0.0f;
    tapper_.Emit(input, now);
    // A full-screen ad covers everything: wait for its close button, then tap it.
    if (const SimulatedAdNetwork* ads = game.AdNetwork(); ads != nullptr && ads->Showing() != nullptr) {
        if (ads->Showing()->closable && !tapper_.Busy(now))
            tapper_.Tap(LayOutAdCard({input.contentWidth, input.contentHeight}).CloseCentre(), now);
        return;
    }
    if (HandleInterface(game, now)) return;

    LevelHole* level = game.Hole();
    HoleBehavior* hole = level != nullptr ? level->Parts().behavior : nullptr;
    if (hole == nullptr || !hole->IsPlaying()) {
        errand_ = Errand::Idle;
        steering_.ClearGoal();
        return;
    }
    if (PressAdButton(game, now)) return;
    if (now >= planAt_) {
        planAt_ = now + kPlanEverySeconds;
        Plan(game, *hole, now);
    }
    // The target moves (props roll, bundles settle): follow it between plans.
    if (target_ != nullptr &&
        (errand_ == Errand::Prop || errand_ == Errand::Endgame || errand_ == Errand::Bundle ||
         errand_ == Errand::Buff || errand_ == Errand::Creature)) {
        const GameObject* target = targetRef_.Get();  // read through the handle: the object may be gone
        if (target == nullptr || target->Destroyed() || !target->ActiveInHierarchy()) {
            target_ = nullptr;
            planAt_ = now;  // gone into the hole (or away): choose again next frame
        } else {
            steering_.MoveGoal(Reachable(Ground(target->GetTransform())));
        }
    }
    const float arrive = (errand_ == Errand::Sell || errand_ == Errand::Upgrade) ? kPadArrive : -1.0f;
    const glm::vec2 stick = steering_.Steer(Ground(hole->GetTransform()), 2.0f * hole->Speed(), arrive, now);
    input.stickX = stick.x;
    input.stickY = stick.y;
}

bool Autopilot::HandleInterface(GameApp& game, double now) {
    World& world = game.GetWorld();
    GUIManager* gui = GUIManager::Of(world);
    ui::WidgetSystem* widgets = ui::WidgetSystem::Of(world);
    if (gui == nullptr || widgets == nullptr) return false;
    if (tapper_.Busy(now) && popup_ != nullptr) return true;

    for (const UiPanelType id : {UiPanelType::VictoryScreen, UiPanelType::VictoryScreenHalloween}) {
        if (UIPanel* victory = gui->GetPanel(id); Showing(victory)) {
            if (ui::Button* next = BotTapper::FindButton(victory->Object(), "NextLevelButton"))
                tapper_.TapButton(*widgets, *next, now);
            popup_ = victory;
            return true;
        }
    }
    // The bonus reward: a player takes it and goes on.
    if (UIPanel* reward = gui->GetPanel(UiPanelType::ScreenBonusLevelReward); Showing(reward)) {
        if (ui::Button* claim = BotTapper::FindButton(reward->Object(), "ClaimButton"))
            tapper_.TapButton(*widgets, *claim, now);
        popup_ = reward;
        return true;
    }
    if (playSeason && HandleSeason(game, *gui, now)) return true;
    if (UIPanel* popup = gui->GetTopPopup(); Showing(popup)) {
        if (popup != popup_) {
            popup_ = popup;
            popupSince_ = now;
        }
        // On a bonus level an upgrade would set the grown hole back to its curve: driven over the pad, the
        // popup is closed.
        const bool bonus = game.Level() != nullptr && game.Level()->IsBonusLevel();
        if ((popup->GetId() == UiPanelType::PopupUpgrade && !bonus) ||
            popup->GetId() == UiPanelType::PopupUpgradeHalloween)
            return HandleUpgradePopup(game, *popup, now);
        // The reward for time away has no close button: a player takes the free claim.
        if (popup->GetId() == UiPanelType::PopupOfflineReward) {
            if (ui::Button* claim = BotTapper::FindButton(popup->Object(), "ClaimButton"))
                tapper_.TapButton(*widgets, *claim, now);
            return true;
        }
        if (popup->GetId() == UiPanelType::PopupSpeedBuff || popup->GetId() == UiPanelType::PopupScaleBuff ||
            popup->GetId() == UiPanelType::PopupCapacityBuff)
            return HandleBuffPopup(game, *popup, now, "Take");
        // The chest: the free box (the popup closes itself after the claim).
        if (popup->GetId() == UiPanelType::PopupSpecialBuff) {
            const auto* chest = dynamic_cast<const PopupSpecialBuff*>(popup);
            if (chest != nullptr && chest->claimed) {
                if (chestClaimedAt_ != popupSince_) ++chestClaims_;
                chestClaimedAt_ = popupSince_;
                return true;  // it closes itself
            }
            return HandleBuffPopup(game, *popup, now, "Claim");
        }
        // The shop over the lower screen: drive on; leaving its pad closes it.
        if (popup->GetId() == UiPanelType::PopupShop) return false;
        // The skin offer and the rating prompt: a player in a hurry says no to both.
        if (popup->GetId() == UiPanelType::PopupSpecialOffer || popup->GetId() == UiPanelType::PopupRate) {
            const char* no = popup->GetId() == UiPanelType::PopupRate ? "RefuseButton" : "ClaimButton";
            if (ui::Button* decline = BotTapper::FindButton(popup->Object(), no))
                tapper_.TapButton(*widgets, *decline, now);
            return true;
        }
        if (ui::Button* close = BotTapper::FindButton(popup->Object(), "CloseButton")) {
            tapper_.TapButton(*widgets, *close, now);
            return true;
        }
        // Popups without a close button close themselves; one that stays does not stop the play.
        return now - popupSince_ < kStuckPopupSeconds;
    }
    popup_ = nullptr;
    if (UIPanel* screen = gui->GetCurrentScreen();
        Showing(screen) && screen->GetId() == UiPanelType::ScreenInitialScreen) {
        tapper_.Tap(kStartTap, now);
        return true;
    }
    return false;
}

// Until the seasonal scene plays: the main screen's event button, then the event popup's way in.
bool Autopilot::HandleSeason(GameApp& game, GUIManager& gui, double now) {
    const GameManager* manager = game.Manager();
    if (manager == nullptr || manager->LevelManager == nullptr || manager->LevelManager->IsHalloween())
        return false;
    ui::WidgetSystem* widgets = ui::WidgetSystem::Of(game.GetWorld());
    if (tapper_.Busy(now)) return true;
    if (UIPanel* event = gui.GetPanel(UiPanelType::PopupHalloweenEvent); Showing(event)) {
        ui::Button* in = BotTapper::FindButton(event->Object(), "ToEventButton");
        if (in != nullptr && in->interactable) {
            tapper_.TapButton(*widgets, *in, now);
            return true;
        }
        log::Info("bot", "the seasonal event is not open: the normal game goes on");
        playSeason = false;
        return false;
    }
    UIPanel* screen = gui.GetCurrentScreen();
    if (gui.GetTopPopup() != nullptr || !Showing(screen) || screen->GetId() != UiPanelType::MainScreen)
        return false;
    if (ui::Button* button = BotTapper::FindButton(screen->Object(), "HalloweenEventButton")) {
        tapper_.TapButton(*widgets, *button, now);
        return true;
    }
    return false;
}

bool Autopilot::HandleUpgradePopup(GameApp& game, UIPanel& popup, double now) {
    ui::WidgetSystem* widgets = ui::WidgetSystem::Of(game.GetWorld());
    if (tapper_.Busy(now)) return true;
    const GameManager* player = game.Manager();
    const auto* config = game.GetWorld().GetService<ConfigManager>();
    for (const auto& [name, stat] : kUpgradeButtons) {
        ui::Button* button = BotTapper::FindButton(popup.Object(), name);
        if (button == nullptr) continue;
        const auto* upgrade = button->Object().GetComponent<BaseMixUpgradeButton>();
        if (upgrade == nullptr || upgrade->CurrentState() != BaseMixUpgradeButton::State::ByMoney) continue;
        if (player != nullptr && player->RuntimeData && config != nullptr &&
            !UpgradeImproves(config->Game, stat, *player->RuntimeData))
            continue;
        // This one is next, even when it is not tapped yet (the popup may still be moving in).
        tapper_.TapButton(*widgets, *button, now);
        return true;
    }
    // Nothing more to buy with money: close it and go back to play.
    if (const GameManager* manager = game.Manager(); manager != nullptr && manager->RuntimeData)
        refusedAtMoney_ = manager->RuntimeData->Money.Value();
    if (ui::Button* close = BotTapper::FindButton(popup.Object(), "CloseButton")) {
        tapper_.TapButton(*widgets, *close, now);
        return true;
    }
    return false;
}

bool Autopilot::HandleBuffPopup(GameApp& game, UIPanel& popup, double now, const char* take) {
    ui::WidgetSystem* widgets = ui::WidgetSystem::Of(game.GetWorld());
    if (tapper_.Busy(now)) return true;
    // Take the buff (the advertisement plays, then the popup closes itself); one that will not go is closed.
    const char* name = now - popupSince_ < kBuffPopupPatience ? take : "CloseButton";
    if (ui::Button* button = BotTapper::FindButton(popup.Object(), name)) {
        tapper_.TapButton(*widgets, *button, now);
        return true;
    }
    return false;
}

void Autopilot::FindAdButtons() {
    // The main screen is made once and kept: between its showings the buttons found stay.
    MainScreen* main = MainScreen::Instance();
    if (main == nullptr || main == adButtonsOf_) return;
    adButtonsOf_ = main;
    adButtons_.fill(nullptr);
    // The search makes a list: once per main screen.
    for (BaseAdsButton* button : main->Object().GetComponentsInChildren<BaseAdsButton>(true)) {
        int slot = -1;
        if (dynamic_cast<SpeedAdsButton*>(button) != nullptr) slot = 0;
        if (dynamic_cast<ScaleAdsButton*>(button) != nullptr) slot = 1;
        if (dynamic_cast<CapacityAdsButton*>(button) != nullptr) slot = 2;
        if (dynamic_cast<MoneyAdsButton*>(button) != nullptr) slot = 3;
        if (slot >= 0) adButtons_[static_cast<std::size_t>(slot)] = RefOf(*button);
    }
}

bool Autopilot::PressAdButton(GameApp& game, double now) {
    ui::WidgetSystem* widgets = ui::WidgetSystem::Of(game.GetWorld());
    if (widgets == nullptr || tapper_.Busy(now) || MainScreen::Instance() == nullptr) return false;
    FindAdButtons();
    for (std::size_t i = 0; i < adButtons_.size(); ++i) {
        BaseAdsButton* button = adButtons_[i].Get();
        if (button == nullptr || adButtonPressed_[i] || button->buffIsActive || button->isInitializing ||
            button->thisButton == nullptr || !button->Object().ActiveInHierarchy())
            continue;
        if (!tapper_.TapButton(*widgets, *button->thisButton, now)) {
            // Still growing in (or covered): this one next, once it stands still.
            if (button->thisButton->IsUsable()) return false;
            continue;
        }
        adButtonPressed_[i] = true;
        ++adButtonPresses_[i];
        return true;
    }
    return false;
}

const GameObject* Autopilot::NearestBuff(GameApp& game, glm::vec2 from, float scale, double now) {
    const BuffController* buffs = game.GetWorld().GetService<BuffController>();
    if (buffs == nullptr) return nullptr;
    const GameObject* best = nullptr;
    const float reach = kBuffReach * std::max(1.0f, scale);
    float bestDistance = reach * reach;
    for (const Transform* child : buffs->GetTransform().Children()) {
        const GameObject& object = child->Object();
        if (object.Destroyed() || !object.ActiveInHierarchy() || IsBanned(&object, now)) continue;
        const auto* pickup = object.GetComponent<BuffOnMapBehavior>();
        if (pickup == nullptr || !pickup->Touchable()) continue;
        const float d = DistanceSquared(from, Ground(object.GetTransform()));
        if (d < bestDistance) {
            bestDistance = d;
            best = &object;
        }
    }
    return best;
}

bool Autopilot::UpgradeAffordable(GameApp& game) {
    const GameManager* manager = game.Manager();
    const auto* config = game.GetWorld().GetService<ConfigManager>();
    if (manager == nullptr || !manager->RuntimeData || config == nullptr) return false;
    const RuntimeData& runtime = *manager->RuntimeData;
    const double money = runtime.Money.Value();
    if (refusedAtMoney_ >= 0.0 && money <= refusedAtMoney_) return false;
    const std::array<int, 4> levels{runtime.Level.Value(), runtime.ScaleLevel.Value(),
                                    runtime.CapacityLevel.Value(), runtime.SpeedLevel.Value()};
    if (levels != priceLevels_) {
        // Worked out again only when a level changes (the price list is copied out of the configuration).
        priceLevels_ = levels;
        const auto prices = config->Game.GetLevelConfigurationDetailedByLevel(runtime.Level.Value());
        cheapest_ = std::numeric_limits<double>::infinity();
        for (const auto& [stat, level] : {std::pair{HoleStat::Scale, runtime.ScaleLevel.Value()},
                                          std::pair{HoleStat::Capacity, runtime.CapacityLevel.Value()},
                                          std::pair{HoleStat::Speed, runtime.SpeedLevel.Value()}}) {
            if (UpgradeImproves(config->Game, stat, runtime))
                cheapest_ = std::min(cheapest_, prices.GetUpgradePriceByLevel(level + 1));
        }
    }
    return money >= cheapest_;
}

void Autopilot::NoteNewLevel(GameApp& game, const MapFlow* main) {
    // The map and the level number together: a new map may sit where a destroyed one was.
    const GameManager* manager = game.Manager();
    const int number = manager != nullptr && manager->data ? manager->data->User.Level : 0;
    if (main == main_ && number == mainLevel_) return;
    // The seasonal props count their template indices in a list of their own.
    const bool seasonal =
        manager != nullptr && manager->LevelManager != nullptr && manager->LevelManager->IsHalloween();
    if (seasonal != seasonal_) {
        seasonal_ = seasonal;
        fit_.Clear();
    }
    main_ = main;
    mainLevel_ = number;
    if (log::Enabled(log::Level::Debug) && main != nullptr &&
        main->Map().obstacleHolderTransform != nullptr) {
        ForEachUnder<ObstacleBehavior>(*main->Map().obstacleHolderTransform,
                                       [this](const GameObject& object, const ObstacleBehavior& prop) {
                                           log::Debug("bot", object.Name(), " tier ",
                                                      static_cast<int>(prop.itemTier) + 1, " span ",
                                                      fit_.Footprint(object, prop.itemIndex));
                                       });
    }
    endgameGroup_ = nullptr;
    endgameSeen_ = 0;
    adButtonPressed_.fill(false);
    creaturesSeen_ = 0;
    if (dynamic_cast<const BonusLevelMapController*>(main) != nullptr) tally_.BonusLevelPlayed();
    refusedAtMoney_ = -1.0;
    priceLevels_ = {-1, -1, -1, -1};
    stuckLevel_ = 0;
    banned_.fill({});
    roster_.Clear();  // the new map's props (and, between modes, footprints measured afresh)
    target_ = nullptr;
    errand_ = Errand::Idle;
    steering_.ClearGoal();
    if (main != nullptr) log::Info("bot", "playing level ", number);
}

void Autopilot::CountEndgame(const MapFlow& main) {
    const GameObject* group = main.EndgameGroup();
    if (group != endgameGroup_) {
        endgameGroup_ = group;
        endgameSeen_ = 0;
    }
    if (group == nullptr) return;
    int collected = 0;
    for (const Transform* child : group->GetTransform().Children()) {
        const auto* prop = child->Object().GetComponent<EndgameObstacleBehavior>();
        if (prop != nullptr && prop->IsCollected()) ++collected;
    }
    for (; endgameSeen_ < collected; ++endgameSeen_) tally_.EndgameSwallowed();
}

void Autopilot::Choose(Errand errand, const GameObject* target, glm::vec2 goal, double now) {
    if (errand != errand_ || target != target_) {
        if (target != nullptr) {
            log::Debug("bot", "errand ", ErrandName(errand), " ", target->Name(), " at ", goal.x, ",",
                       goal.y);
        } else {
            log::Debug("bot", "errand ", ErrandName(errand), " at ", goal.x, ",", goal.y);
        }
        if (errand != errand_) soldOnTrip_ = false;
        errand_ = errand;
        target_ = target;
        targetRef_ = Ref<const GameObject>(target);
        errandSince_ = now;
        ++goalIds_;
    }
    steering_.SetGoal(Reachable(goal), goalIds_);
}

void Autopilot::NoteReach(const MapController& map, float scale) {
    // The mover is as wide as the drawn rim: the centre stays that far from the walls (and a hair more).
    const float reach = HoleBehavior::kMoverRadiusPerScale * scale + kWallMargin;
    const float middle = map.GetTransform().Position().x;
    const float start = map.startPoint != nullptr ? map.startPoint->Position().z : -1e6f;
    const float end = map.endPoint != nullptr ? map.endPoint->Position().z : 1e6f;
    const float half = std::max(0.0f, map::kHalfWidth - reach);
    reachMin_ = glm::vec2(middle - half, std::min(start + reach, (start + end) * 0.5f));
    reachMax_ = glm::vec2(middle + half, std::max(end - reach, (start + end) * 0.5f));
}

glm::vec2 Autopilot::Reachable(glm::vec2 goal) const {
    return glm::clamp(goal, reachMin_, reachMax_);
}

void Autopilot::Plan(GameApp& game, HoleBehavior& hole, double now) {
    const LevelManager* level = game.Level();
    const MapFlow* main = level != nullptr ? level->Loader().MainMap() : nullptr;
    NoteNewLevel(game, main);
    if (main == nullptr) return;
    CountEndgame(*main);
    if (level->IsBonusLevel()) {
        PlanBonus(*main, hole, now);
        return;
    }
    const MapController& map = main->Map();
    const ConsumedObstacleHolder* holder = hole.consumedObstacleHolder;
    const glm::vec2 at = Ground(hole.GetTransform());
    const float scale = hole.Scale();
    NoteReach(map, scale);
    const bool holding = holder != nullptr && (holder->HeldCount() > 0 || holder->FlyingCount() > 0);

    // A prop chased too long (it rests on the rim, or keeps rolling away) is left alone for a while.
    if ((errand_ == Errand::Prop || errand_ == Errand::Endgame || errand_ == Errand::Bundle ||
         errand_ == Errand::Buff) &&
        target_ != nullptr && now > errandDeadline_) {
        Ban(target_, now);
        target_ = nullptr;
    }

    // A trip to the pad sells what the hole held when it arrived; once those props have flown out, what it
    // caught on the pad since waits for the next trip. Staying for them would mean stepping off and back on,
    // which a hole grown wider than the street cannot do clear of the pad's trigger: it only loses time.
    if (errand_ == Errand::Sell && holder != nullptr && holder->FlyingCount() > 0) soldOnTrip_ = true;
    const bool tripDone = soldOnTrip_ && holder != nullptr && holder->FlyingCount() == 0;
    if (map.sellingPad != nullptr && (hole.IsFull() || (errand_ == Errand::Sell && holding && !tripDone))) {
        Choose(Errand::Sell, nullptr, SellingGoal(map, holder, at, scale, now), now);
        return;
    }
    if (const GameObject* trophy = NearestEndgame(*main, at, now)) {
        const bool fresh = trophy != target_;
        Choose(Errand::Endgame, trophy, Ground(trophy->GetTransform()), now);
        if (fresh)
            errandDeadline_ = now +
                              std::sqrt(DistanceSquared(at, Ground(trophy->GetTransform()))) /
                                  std::max(0.5f, 2.0f * hole.Speed()) +
                              kPropPatienceSeconds;
        return;
    }
    if (const GameObject* pickup = NearestBuff(game, at, scale, now)) {
        const bool fresh = pickup != target_;
        Choose(Errand::Buff, pickup, Ground(pickup->GetTransform()), now);
        if (fresh) errandDeadline_ = now + 8.0;
        return;
    }
    if (const GameObject* bundle = NearestBundle(map, at, now)) {
        const bool fresh = bundle != target_;
        Choose(Errand::Bundle, bundle, Ground(bundle->GetTransform()), now);
        if (fresh) errandDeadline_ = now + 8.0;
        return;
    }
    if (map.upgradePad != nullptr && UpgradeAffordable(game)) {
        if (errand_ != Errand::Upgrade) padSince_ = -1.0;
        Choose(Errand::Upgrade, nullptr, Ground(*map.upgradePad), now);
        // On the pad and no popup came: nothing to buy after all.
        if (DistanceSquared(at, Reachable(Ground(*map.upgradePad))) <= kPadArrive * kPadArrive * 4.0f) {
            if (padSince_ < 0.0) padSince_ = now;
            if (now - padSince_ > kPadPatienceSeconds) {
                if (const GameManager* m = game.Manager(); m != nullptr && m->RuntimeData)
                    refusedAtMoney_ = m->RuntimeData->Money.Value();
            }
        }
        return;
    }
    if (const GameObject* prop = NearestProp(map, at, scale, now)) {
        const bool fresh = prop != target_;
        Choose(Errand::Prop, prop, Ground(prop->GetTransform()), now);
        if (fresh)
            errandDeadline_ = now +
                              std::sqrt(DistanceSquared(at, Ground(prop->GetTransform()))) /
                                  std::max(0.5f, 2.0f * hole.Speed()) +
                              kPropPatienceSeconds;
        return;
    }
    if (holding && map.sellingPad != nullptr) {
        Choose(Errand::Sell, nullptr, SellingGoal(map, holder, at, scale, now), now);
        return;
    }
    // Sold props still flying to the pad, or bundles still on their way onto its piles, are money in a
    // moment: wait by the pad for them rather than call the level stuck.
    const GameManager* owner = game.Manager();
    const bool moneyComing = owner != nullptr && (owner->Money().Count(MoneyState::ToPad) > 0 ||
                                                  owner->Money().Count(MoneyState::OnPad) > 0);
    if (!moneyComing) padWaitSince_ = -1.0;
    if (moneyComing && map.sellingPad != nullptr) {
        // A wait counts from when it began, not from an earlier wait the autopilot left for other errands.
        if (padWaitSince_ < 0.0 || now - padWaitLast_ > 0.5) padWaitSince_ = now;
        padWaitLast_ = now;
        if (now - padWaitSince_ < kPadWaitSeconds) {
            Choose(Errand::Sell, nullptr, SellingGoal(map, holder, at, scale, now), now);
            return;
        }
    }
    // Nothing fits, nothing to sell, nothing to buy: say so once per level and look around the map.
    if (stuckLevel_ == 0) {
        stuckLevel_ = 1;
        const GameManager* manager = game.Manager();
        const int number = manager != nullptr && manager->data ? manager->data->User.Level : 0;
        log::Warn("bot", "level ", number,
                  ": no prop fits the hole, nothing to sell and no upgrade affordable");
        if (trouble_.size() < 512)
            trouble_ += (trouble_.empty() ? "" : "; ") + std::string("level ") + std::to_string(number) +
                        ": nothing fits, nothing to sell, no upgrade affordable";
    }
    const glm::vec2 corner =
        map.levelTransitionEndPoint != nullptr ? Ground(*map.levelTransitionEndPoint) : at;
    Choose(Errand::Wander, nullptr, corner, now);
}

void Autopilot::CountCreatures(const MapFlow& main) {
    const auto* bonus = dynamic_cast<const BonusLevelMapController*>(&main);
    if (bonus == nullptr || bonus->mobController == nullptr) return;
    for (; creaturesSeen_ < bonus->mobController->Swallowed(); ++creaturesSeen_) tally_.CreatureSwallowed();
}

void Autopilot::PlanBonus(const MapFlow& main, HoleBehavior& hole, double now) {
    CountCreatures(main);
    const MapController& map = main.Map();
    const glm::vec2 at = Ground(hole.GetTransform());
    NoteReach(map, hole.Scale());
    if (errand_ != Errand::Idle && errand_ != Errand::Wander && target_ != nullptr && now > errandDeadline_) {
        Ban(target_, now);
        target_ = nullptr;
    }
    const float speed = std::max(0.5f, 2.0f * hole.Speed());
    auto chase = [&](Errand errand, const GameObject& target) {
        const bool fresh = &target != target_;
        Choose(errand, &target, Ground(target.GetTransform()), now);
        if (fresh)
            errandDeadline_ = now + std::sqrt(DistanceSquared(at, Ground(target.GetTransform()))) / speed +
                              kPropPatienceSeconds;
    };
    // Creatures while the stage runs, then the spouts' money, then the way out.
    if (const GameObject* creature = NearestCreature(main, at, now))
        return chase(Errand::Creature, *creature);
    if (const GameObject* bundle = NearestSpoutBundle(main, at, now)) return chase(Errand::Bundle, *bundle);
    if (const GameObject* trophy = NearestEndgame(main, at, now)) return chase(Errand::Endgame, *trophy);
    // Nothing to chase yet (the creatures still appearing, the end-of-level props not yet placed): the
    // middle.
    const glm::vec2 middle = (reachMin_ + reachMax_) * 0.5f;
    Choose(Errand::Wander, nullptr, middle, now);
}

const GameObject* Autopilot::NearestCreature(const MapFlow& main, glm::vec2 from, double now) {
    const auto* bonus = dynamic_cast<const BonusLevelMapController*>(&main);
    if (bonus == nullptr || bonus->mobController == nullptr || !bonus->mobController->Accepting())
        return nullptr;
    const GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<MobBehavior>& ref : bonus->mobController->mobList) {
        const MobBehavior* mob = ref.Get();
        if (mob == nullptr || mob->consumed || mob->timeup || IsBanned(&mob->Object(), now)) continue;
        const float d = DistanceSquared(from, Ground(mob->GetTransform()));
        if (d < bestDistance) {
            bestDistance = d;
            best = &mob->Object();
        }
    }
    return best;
}

const GameObject* Autopilot::NearestSpoutBundle(const MapFlow& main, glm::vec2 from, double now) {
    const auto* bonus = dynamic_cast<const BonusLevelMapController*>(&main);
    if (bonus == nullptr || bonus->mobController == nullptr) return nullptr;
    const GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const MoneyHole* spout : bonus->mobController->moneyHoles) {
        if (spout == nullptr) continue;
        ForEachUnder<MoneyBehavior>(spout->GetTransform(),
                                    [&](const GameObject& object, const MoneyBehavior& bundle) {
                                        if (bundle.IsCollected() || IsBanned(&object, now)) return;
                                        // Still in the air: wait for it to land. Below the ground
                                        // it is in the hole already, or lost.
                                        const auto* body = object.GetComponent<Rigidbody>();
                                        if (body != nullptr && body->IsKinematic()) return;
                                        if (object.GetTransform().Position().y < kBelowGround) return;
                                        const float d = DistanceSquared(from, Ground(object.GetTransform()));
                                        if (d < bestDistance) {
                                            bestDistance = d;
                                            best = &object;
                                        }
                                    });
    }
    return best;
}

glm::vec2 Autopilot::SellingGoal(const MapController& map, const ConsumedObstacleHolder* holder, glm::vec2 at,
                                 float scale, double now) {
    const glm::vec2 pad = Ground(*map.sellingPad);
    // The pad sells what the hole holds when it arrives; a prop that lands in the holder afterwards waits
    // for the next arrival. Held props that stopped leaving the hole mean: step off the pad and back on.
    // A big hole stops short of a pad by a wall: it is on the pad where it can get closest.
    const bool onPad = DistanceSquared(at, Reachable(pad)) <= kPadArrive * kPadArrive * 4.0f;
    if (holder == nullptr) return pad;
    const int held = holder->HeldCount();
    if (!onPad || held == 0 || holder->FlyingCount() > 0 || held != sellHeld_) {
        sellStallSince_ = -1.0;
    } else if (sellStallSince_ < 0.0) {
        sellStallSince_ = now;
    } else if (now - sellStallSince_ > kSellStallSeconds) {
        sellStallSince_ = -1.0;
        stepOffUntil_ = now + kStepOffSeconds;
    }
    sellHeld_ = held;
    if (now < stepOffUntil_) {
        // Clear of the pad's trigger with the whole mover (as wide as the drawn rim), and a little more.
        float reach = 3.0f;
        if (const Collider* trigger = map.sellingPad->Object().GetComponent<Collider>()) {
            const glm::vec3 size = map.sellingPad->LossyScale();
            const physics::Shape& shape = trigger->GetShape();
            const float extent = shape.kind == physics::Shape::Kind::Box
                                     ? std::max(shape.halfExtents.x, shape.halfExtents.z)
                                     : shape.radius;
            reach = extent * std::max(size.x, size.z);
        }
        // Towards the middle first; a hole too wide to clear the pad that way across the map steps off along
        // it instead (up the map, then down), or as far as it can.
        const float clear = reach + HoleBehavior::kMoverRadiusPerScale * scale + kStepOffMargin;
        const std::array<glm::vec2, 3> ways = {pad.x > 0.0f ? glm::vec2(-1.0f, 0.0f) : glm::vec2(1.0f, 0.0f),
                                               glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, -1.0f)};
        glm::vec2 goal = pad + ways[0] * clear;
        float room = -1.0f;
        for (const glm::vec2 way : ways) {
            const glm::vec2 away = pad + way * clear;
            const float made = glm::length(Reachable(away) - pad);
            if (made > room + 1e-3f) {
                room = made;
                goal = away;
            }
            if (made >= clear - 1e-3f) break;
        }
        // Off the pad (or as far off as the walls let it): back on, to sell what it holds.
        const bool off = glm::length(at - pad) >= clear - kStepOffMargin * 0.5f;
        const bool there = DistanceSquared(at, Reachable(goal)) <= kPadArrive * kPadArrive;
        if (!off && !there) return goal;
        stepOffUntil_ = -1.0;
    }
    return pad;
}

const GameObject* Autopilot::NearestProp(const MapController& map, glm::vec2 from, float scale, double now) {
    if (map.obstacleHolderTransform == nullptr) return nullptr;
    roster_.Follow(*map.obstacleHolderTransform);
    const GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    float chasedDistance = -1.0f;  // the prop being chased, while it can still be chased
    const GameObject* chased = errand_ == Errand::Prop ? target_ : nullptr;
    const float over = kOverMouth * HoleShape::kMouthRadius * scale;
    // In the holder's walk order, the first of equally near props wins; a prop no nearer than the best so far
    // (other than the one being chased) is passed over before the dearer checks.
    for (PropRoster::Entry& entry : roster_.Entries()) {
        if (!PropRoster::Standing(entry, fit_)) continue;
        const float d = DistanceSquared(from, entry.ground);
        const bool isChased = entry.object == chased;
        if (!(d < bestDistance) && !isChased) continue;
        if (!fit_.Fits(entry.footprint, scale) || IsBanned(entry.object, now)) continue;
        // Against a wall, beyond where the opening can get over it.
        if (DistanceSquared(entry.ground, Reachable(entry.ground)) > over * over) continue;
        if (isChased) chasedDistance = d;
        if (d < bestDistance) {
            bestDistance = d;
            best = entry.object;
        }
    }
    // The prop being chased stays the goal unless another is nearer by a clear margin: two props almost
    // equally near must not swap with a hair's difference in where the hole stands.
    if (chasedDistance >= 0.0f && best != chased &&
        std::sqrt(chasedDistance) <= std::sqrt(bestDistance) + kKeepTargetMargin)
        return chased;
    return best;
}

const GameObject* Autopilot::NearestEndgame(const MapFlow& main, glm::vec2 from, double now) {
    const GameObject* group = main.EndgameGroup();
    if (group == nullptr || !group->ActiveInHierarchy()) return nullptr;
    const GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Transform* child : group->GetTransform().Children()) {
        const GameObject& object = child->Object();
        if (object.Destroyed() || !object.ActiveInHierarchy()) continue;
        const auto* prop = object.GetComponent<EndgameObstacleBehavior>();
        if (prop == nullptr || prop->IsCollected() || IsBanned(&object, now)) continue;
        const float d = DistanceSquared(from, Ground(object.GetTransform()));
        if (d < bestDistance) {
            bestDistance = d;
            best = &object;
        }
    }
    return best;
}

const GameObject* Autopilot::NearestBundle(const MapController& map, glm::vec2 from, double now) {
    const SellingSiteBehavior* site = map.sellingSite;
    if (site == nullptr) return nullptr;
    const Transform& pool =
        site->moneyPoolTransform != nullptr ? *site->moneyPoolTransform : site->GetTransform();
    const GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Transform* child : pool.Children()) {
        const GameObject& object = child->Object();
        // A bundle chased too long (it will not go into the hole) is left alone for a while, like a prop.
        if (object.Destroyed() || !object.ActiveInHierarchy() || IsBanned(&object, now)) continue;
        const auto* bundle = object.GetComponent<MoneyBehavior>();
        if (bundle == nullptr || bundle->IsCollected()) continue;
        // Still flying to its pile: wait for it to land. Below the ground it is in the hole already, or lost.
        const auto* body = object.GetComponent<Rigidbody>();
        if (body != nullptr && body->IsKinematic()) continue;
        if (object.GetTransform().Position().y < kBelowGround) continue;
        const float d = DistanceSquared(from, Ground(object.GetTransform()));
        if (d < bestDistance) {
            bestDistance = d;
            best = &object;
        }
    }
    return best;
}

bool Autopilot::IsBanned(const GameObject* object, double now) const {
    for (const Banned& entry : banned_) {
        if (entry.object == object && now < entry.until) return true;
    }
    return false;
}

void Autopilot::Ban(const GameObject* object, double now) {
    banned_[static_cast<std::size_t>(nextBan_)] = {object, now + kBlacklistSeconds};
    nextBan_ = (nextBan_ + 1) % kBlacklistSize;
}

void Autopilot::AddToReport(const GameApp& game, nlohmann::json& report) const {
    nlohmann::json bot;
    tally_.AddToReport(bot);
    bot["taps"] = tapper_.Taps();
    bot["detours"] = steering_.Detours();
    bot["prop_roster_builds"] = roster_.Builds();
    bot["errand"] = ErrandName(errand_);
    if (const LevelHole* hole = game.Hole(); hole != nullptr && hole->Keeper() != nullptr)
        bot["props_restored"] = hole->Keeper()->Rescued();
    if (!trouble_.empty()) bot["trouble"] = trouble_;
    if (const BuffController* buffs = const_cast<GameApp&>(game).GetWorld().GetService<BuffController>()) {
        const auto& granted = buffs->Granted();
        const auto& dropped = buffs->Dropped();
        bot["buffs_granted"] = {
            {"speed", granted[0]}, {"scale", granted[1]}, {"capacity", granted[2]}, {"selling", granted[3]}};
        bot["buffs_dropped"] = {
            {"speed", dropped[0]}, {"scale", dropped[1]}, {"capacity", dropped[2]}, {"special", dropped[3]}};
    }
    bot["chest_claims"] = chestClaims_;
    bot["ad_buttons_pressed"] = {{"speed", adButtonPresses_[0]},
                                 {"scale", adButtonPresses_[1]},
                                 {"capacity", adButtonPresses_[2]},
                                 {"money", adButtonPresses_[3]}};
    report["bot"] = bot;

    nlohmann::json invariants;
    std::vector<std::string> broken = tally_.Broken();
    invariants["holder_checks"] = tally_.HolderChecks();
    World& world = const_cast<GameApp&>(game).GetWorld();
    const GameplayContext* context = GameplayContext::Of(world);
    if (context != nullptr && context->ledger != nullptr) {
        invariants["ledger"] = true;
        for (std::string& rule : context->ledger->Check()) broken.push_back("ledger: " + rule);
    } else {
        invariants["ledger"] = false;
    }
    invariants["broken"] = broken;
    invariants["ok"] = broken.empty();
    report["invariants"] = invariants;
}

}  // namespace sinkhole
