// PlayLoopLinks.cpp: the screens' hooks with their fall-backs, and the play-loop screens' set-up.
#include "screens/PlayLoopLinks.h"

#include "base/config/ConfigManager.h"
#include "game/GameManager.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/ChestPicture.h"
#include "screens/MainScreen.h"
#include "screens/SkinIcons.h"
#include "screens/effects/EffectOverlay.h"
#include "uikit/GUIManager.h"

namespace sinkhole {

// Gives the screens one place to reach the rest of the game: a call tries its hook first, then a
// fall-back if it has one, and otherwise returns null or logs. The component registers itself as a
// world service in OnCreate, which is how Of finds it. SetUpPlayLoopScreens creates it when absent
// and swaps the hooks on later calls. Each missing action has its own flag, so it is logged once,
// not on every call.
const char* HoleStatName(HoleStat stat) {
    switch (stat) {
        case HoleStat::Speed:
            return "speed";
        case HoleStat::Scale:
            return "scale";
        case HoleStat::Capacity:
            return "capacity";
    }
    return "?";
}

PlayLoopLinks* PlayLoopLinks::Of(const World& world) {
    return world.GetService<PlayLoopLinks>();
}

void PlayLoopLinks::OnCreate() {
    GetWorld().SetService<PlayLoopLinks>(this);
}

void PlayLoopLinks::OnDestroy() {
    // Clears the service only if it is still this object, so destroying old links does not
    // unregister newer ones.
    if (GetWorld().GetService<PlayLoopLinks>() == this) GetWorld().SetService<PlayLoopLinks>(nullptr);
}

RuntimeData* PlayLoopLinks::Runtime() const {
    // A hook that is set has the last word: if it returns null, the game manager is not asked.
    if (hooks_.runtime) return hooks_.runtime();
    GameManager* gm = GameManager::Existing();
    return gm != nullptr ? gm->RuntimeData.get() : nullptr;
}

const GameConfig* PlayLoopLinks::Config() const {
    if (hooks_.config) return hooks_.config();
    const ConfigManager* config = GetWorld().GetService<ConfigManager>();
    return config != nullptr ? &config->Game : nullptr;
}

ISiteVisitor* PlayLoopLinks::Hole() const {
    if (hooks_.hole) return hooks_.hole();
    // Looked up on every call, so a replaced player object is found without any re-binding. Null
    // when nothing has the tag or the object has no ISiteVisitor.
    GameObject* player = GetWorld().FindWithTag("Player");
    return player != nullptr ? player->GetComponent<ISiteVisitor>() : nullptr;
}

void PlayLoopLinks::StartPlay() {
    if (hooks_.startPlay) {
        hooks_.startPlay();
    } else if (!saidNoStart_) {
        saidNoStart_ = true;
        log::Info("screens", "the first tap has no level to start yet");
    }
}

void PlayLoopLinks::ShowUpgradeFx(HoleStat stat) {
    if (hooks_.showUpgradeFx) {
        hooks_.showUpgradeFx(stat);
    } else if (!saidNoFx_) {
        // One flag covers all three statistics: a Speed purchase followed by Scale logs only
        // "speed".
        saidNoFx_ = true;
        log::Info("screens", "the hole's upgrade effect is not there yet (", HoleStatName(stat), ")");
    }
}

void PlayLoopLinks::ShowCoinText(bool show) {
    if (hooks_.showCoinText) {
        hooks_.showCoinText(show);
    } else if (EffectOverlay* overlay = EffectOverlay::Instance()) {
        overlay->ShowCoinText(show);
    } else if (!saidNoCoinText_) {
        saidNoCoinText_ = true;
        log::Info("screens", "the money counter of the effect overlay is not there yet");
    }
}

PlayLoopLinks& SetUpPlayLoopScreens(World& world, PlayLoopHooks hooks) {
    PlayLoopLinks* links = PlayLoopLinks::Of(world);
    GUIManager* gui = GUIManager::Of(world);
    if (links == nullptr) {
        // Without a GUI manager the links get an object of their own, so the hooks work in a world
        // with no interface.
        GameObject& host = gui != nullptr ? gui->Object() : world.CreateObject("PlayLoopLinks");
        links = &host.AddComponent<PlayLoopLinks>();
    }
    // Replaces the whole set rather than merging: a hook left empty in a second call goes back to
    // its fall-back.
    links->SetHooks(std::move(hooks));
    if (gui != nullptr) gui->SetMainScreenOpener([] { MainScreen::Show(); });
    // The chest's pictures, drawn in code.
    if (auto* widgets = ui::WidgetSystem::Of(world)) {
        AddChestPicture(widgets->Icons());
        AddSkinIcons(widgets->Icons());
    }
    return *links;
}

}  // namespace sinkhole
