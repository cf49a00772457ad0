// Autopilot.h: plays the game as a player would, through joystick values and taps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "bot/BotSteering.h"
#include "bot/BotTally.h"
#include "bot/BotTapper.h"
#include "bot/PropFit.h"
#include "bot/PropRoster.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class BaseAdsButton;
class ConsumedObstacleHolder;
class GameApp;
class GameObject;
class HoleBehavior;
class MapController;
class MapFlow;
class UIPanel;
struct InputFrame;

// Looks at what a player sees (the map, the hole, the screens) and acts only through the stick and taps
// on buttons found in the interface tree. Its errands, chosen a few times a second:
//   Sell     the lid closed (or nothing left fits): to the selling pad, and stay while props fly out (what
//            the hole catches on the pad afterwards waits for the next trip unless the lid closes);
//   Endgame  the end-of-level props stand at the exit: swallow them;
//   Bundle   money lies on the pad: sweep it up;
//   Buff     a buff pick-up that can be taken lies near: drive onto it, and take the buff in its popup;
//   Upgrade  an upgrade is affordable: to the upgrading pad, where the popup's buttons buy it;
//   Prop     the nearest prop that fits the hole's opening (the one being chased kept unless another is
//            clearly nearer);
//   Creature on a bonus level: the nearest creature that can still be swallowed (then spout money, then
//            the end-of-level props once the stage is over).
// Screens come first: the victory screen's continue, any popup's close button, the tap that starts play.
// During play it presses each of the main screen's advertisement buttons (speed, scale, capacity, money)
// once a level when it shows and is idle, watches the advertisement and plays on.
// Deterministic for a seed; once warm it allocates nothing per frame.
class GUIManager;

class Autopilot {
public:
    enum class Errand { Idle, Prop, Endgame, Bundle, Sell, Upgrade, Wander, Buff, Creature };

    static constexpr double kPlanEverySeconds = 0.2;
    static constexpr double kPropPatienceSeconds = 4.0;  // beyond the drive there, before giving a prop up
    static constexpr double kBlacklistSeconds = 12.0;
    static constexpr double kPadPatienceSeconds = 2.0;  // on the upgrading pad with no popup
    static constexpr double kStuckPopupSeconds = 8.0;  // a popup with no button to close it is ignored after
    static constexpr float kPadArrive = 0.4f;
    static constexpr double kSellStallSeconds =
        1.5;  // held props not leaving the hole on the pad for this long
    // Stepping off the pad lasts until the hole is clear of it (or stands where the walls stop it), at most.
    static constexpr double kStepOffSeconds = 6.0;
    static constexpr float kStepOffMargin = 1.0f;  // beyond the pad's trigger and the hole's mover
    static constexpr int kBlacklistSize = 32;
    static constexpr float kWallMargin = 0.05f;  // kept between the hole's mover and a wall
    // A prop is chased only if the opening can get this far over it (of its radius) where it stands.
    static constexpr float kOverMouth = 0.85f;
    // The prop being chased is given up for another only if that one is this much nearer.
    static constexpr float kKeepTargetMargin = 0.5f;
    // How long the autopilot waits by the pad for sold money still on its way before it calls a level stuck.
    static constexpr double kPadWaitSeconds = 5.0;
    // A bundle this far below the ground is not one to chase: it fell through the mouth, or off the map.
    static constexpr float kBelowGround = -2.0f;
    static constexpr float kBuffReach = 9.0f;  // how far (times the hole's scale) a pick-up is worth a detour
    static constexpr double kBuffPopupPatience = 6.0;  // then the popup is closed and play goes on
    static constexpr int kAdButtons = 4;  // speed, scale, capacity, money

    explicit Autopilot(std::uint64_t seed);

    // Goes into the seasonal mode: the main screen's event button, then the popup's way in.
    bool playSeason = false;

    // Called with every frame's input before the game sees it.
    void Drive(GameApp& game, InputFrame& input);
    // The autopilot's figures, the holder and ledger checks and the state hash.
    void AddToReport(const GameApp& game, nlohmann::json& report) const;

    const BotTally& Tally() const { return tally_; }
    // Presses of the main screen's advertisement buttons: speed, scale, capacity, money.
    const std::array<int, kAdButtons>& AdButtonPresses() const { return adButtonPresses_; }
    int ChestClaims() const { return chestClaims_; }
    Errand CurrentErrand() const { return errand_; }
    static const char* ErrandName(Errand errand);
    // Levels where the bot found nothing to swallow and nothing to buy (content it cannot finish).
    const std::string& Trouble() const { return trouble_; }

private:
    bool HandleSeason(GameApp& game, GUIManager& gui, double now);
    bool seasonal_ = false;  // the level noted last was a seasonal one

    struct Banned {
        const GameObject* object = nullptr;
        double until = 0.0;
    };

    bool HandleInterface(GameApp& game, double now);
    bool HandleUpgradePopup(GameApp& game, UIPanel& popup, double now);
    void Plan(GameApp& game, HoleBehavior& hole, double now);
    void PlanBonus(const MapFlow& main, HoleBehavior& hole, double now);
    void CountCreatures(const MapFlow& main);
    void Choose(Errand errand, const GameObject* target, glm::vec2 goal, double now);
    glm::vec2 SellingGoal(const MapController& map, const ConsumedObstacleHolder* holder, glm::vec2 at,
                          float scale, double now);
    bool UpgradeAffordable(GameApp& game);
    // Where the hole's centre can go on this map at this scale: its mover keeps it off the walls.
    void NoteReach(const MapController& map, float scale);
    glm::vec2 Reachable(glm::vec2 goal) const;
    void CountEndgame(const MapFlow& main);
    void NoteNewLevel(GameApp& game, const MapFlow* main);

    const GameObject* NearestProp(const MapController& map, glm::vec2 from, float scale, double now);
    const GameObject* NearestEndgame(const MapFlow& main, glm::vec2 from, double now);
    const GameObject* NearestBundle(const MapController& map, glm::vec2 from, double now);
    const GameObject* NearestCreature(const MapFlow& main, glm::vec2 from, double now);
    const GameObject* NearestSpoutBundle(const MapFlow& main, glm::vec2 from, double now);
    const GameObject* NearestBuff(GameApp& game, glm::vec2 from, float scale, double now);
    // Presses `take` on a buff popup or the chest while patience lasts, then its close button.
    bool HandleBuffPopup(GameApp& game, UIPanel& popup, double now, const char* take);
    // Taps an idle advertisement button not yet pressed this level; true when a tap started.
    bool PressAdButton(GameApp& game, double now);
    void FindAdButtons();
    bool IsBanned(const GameObject* object, double now) const;
    void Ban(const GameObject* object, double now);

    BotTapper tapper_;
    BotSteering steering_;
    BotTally tally_;
    PropFit fit_;
    PropRoster roster_;  // the map's props in walk order, their places kept until they move

    Errand errand_ = Errand::Idle;
    const GameObject* target_ = nullptr;  // compared only; read through targetRef_
    Ref<const GameObject> targetRef_;
    double errandSince_ = 0.0;
    double errandDeadline_ = 0.0;
    double planAt_ = 0.0;
    double padWaitSince_ = -1.0;  // since when sold money has been on its way to the pad
    double padWaitLast_ = -1.0;  // the last turn that waited by the pad
    double padSince_ = -1.0;
    double sellStallSince_ = -1.0;
    double stepOffUntil_ = -1.0;
    int sellHeld_ = 0;
    bool soldOnTrip_ = false;  // props flew from the hole to the pad since the Sell errand began
    std::array<Banned, kBlacklistSize> banned_{};
    int nextBan_ = 0;

    const MapFlow* main_ = nullptr;  // the map played and its level number, to see a new level begin
    int mainLevel_ = 0;
    const GameObject* endgameGroup_ = nullptr;
    int endgameSeen_ = 0;
    int creaturesSeen_ = 0;  // of the bonus stage in play
    double refusedAtMoney_ = -1.0;  // the upgrade popup had nothing to buy at this much money
    double priceMoney_ = -1.0;  // the cheapest next upgrade, worked out for this money and levels
    std::array<int, 4> priceLevels_{-1, -1, -1, -1};  // level and stat upgrades the price is for
    double cheapest_ = 0.0;
    const UIPanel* popup_ = nullptr;
    double popupSince_ = 0.0;
    const UIPanel* adButtonsOf_ = nullptr;  // the main screen the buttons were found on
    std::array<Ref<BaseAdsButton>, kAdButtons> adButtons_{};
    std::array<bool, kAdButtons> adButtonPressed_{};  // on the level being played
    std::array<int, kAdButtons> adButtonPresses_{};
    int chestClaims_ = 0;  // chests claimed
    double chestClaimedAt_ = -1.0;  // the showing (its start) whose claim was counted
    int stuckLevel_ = 0;
    std::string trouble_;
    std::uint64_t goalIds_ = 0;
    glm::vec2 reachMin_{-1e6f};
    glm::vec2 reachMax_{1e6f};
};

}  // namespace sinkhole
