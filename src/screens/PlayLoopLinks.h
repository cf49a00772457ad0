// PlayLoopLinks.h: what the play-loop screens reach outside the interface (the first tap's start, the live
// runtime data and economy, the hole, the money counter, the upgrade effect), and their one set-up call.
#pragma once

#include <functional>

#include "platform/runtime/Component.h"

namespace sinkhole {

class GameConfig;
class ISiteVisitor;
class RuntimeData;

// The three hole statistics an upgrade button sells.
enum class HoleStat { Speed, Scale, Capacity };
const char* HoleStatName(HoleStat stat);

// Each hook may stay empty; the links then fall back as noted, or log one line that the piece is not there.
struct PlayLoopHooks {
    // The first tap on the initial screen (the level manager's StartPlay). Empty: logged, nothing starts.
    std::function<void()> startPlay;
    // The active mode's runtime data. Empty: the game manager's.
    std::function<RuntimeData*()> runtime;
    // The economy of the active mode. Empty: the normal game configuration of the world's ConfigManager.
    std::function<const GameConfig*()> config;
    // The current level's hole, told about the shop opened from the main screen. Empty: the object
    // tagged "Player".
    std::function<ISiteVisitor*()> hole;
    // The hole's upgrade effect for a statistic just bought. Empty: logged once.
    std::function<void(HoleStat)> showUpgradeFx;
    // Shows or hides the money counter. Empty: the effect overlay's, when there is one; else logged once.
    std::function<void(bool)> showCoinText;
};

// One per world, on the UI root, registered as the world's PlayLoopLinks service.
class PlayLoopLinks final : public Component {
public:
    explicit PlayLoopLinks(PlayLoopHooks hooks = {}) : hooks_(std::move(hooks)) {}

    static PlayLoopLinks* Of(const World& world);

    void SetHooks(PlayLoopHooks hooks) { hooks_ = std::move(hooks); }
    PlayLoopHooks& Hooks() { return hooks_; }

    RuntimeData* Runtime() const;
    const GameConfig* Config() const;
    ISiteVisitor* Hole() const;
    void StartPlay();
    void ShowUpgradeFx(HoleStat stat);
    void ShowCoinText(bool show);

    void OnCreate() override;
    void OnDestroy() override;

private:
    PlayLoopHooks hooks_;
    bool saidNoStart_ = false;
    bool saidNoFx_ = false;
    bool saidNoCoinText_ = false;
};

// Sets the play-loop screens up for a world whose interface BuildUi made (with RegisterScreenComponents
// among its extra registrars): the links with these hooks on the UI root, and going back to the main
// screen through MainScreen::Show. Calling it again replaces the hooks.
PlayLoopLinks& SetUpPlayLoopScreens(World& world, PlayLoopHooks hooks);

}  // namespace sinkhole
