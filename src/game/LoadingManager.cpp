// LoadingManager.cpp: the scene action table and the loading routine.
#include "game/LoadingManager.h"

#include <memory>

#include "game/EventGlobalManager.h"
#include "game/GameContext.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/SceneManager.h"
#include "services/ServiceInterfaces.h"
#include "uikit/GUIManager.h"
#include "uikit/UILoading.h"

namespace sinkhole {

// Loads scenes in a routine that holds activation back for the first app-open advertisement, then
// runs the action stored for that scene. LoadScene stores the action, announces the start and
// launches the routine; the routine feeds the loading cover, announces the finish and looks the
// action up only then, so an action set during the load still counts.
void LoadingManager::SetSceneAction(SceneIndex scene, SceneAction action) {
    sceneActions_[scene] = std::move(action);
}

void LoadingManager::LoadScene(SceneIndex type, SceneAction action, bool overrideNullAction) {
    if (action || overrideNullAction) SetSceneAction(type, std::move(action));
    if (EventGlobalManager* events = EventGlobalManager::Instance()) events->OnStartLoadScene.Dispatch();
    StartRoutine(LoadSceneAsync(this, type));
}

void LoadingManager::ShowProgress(float progress) {
    GUIManager* gui = GUIManager::Of(GetWorld());
    if (gui != nullptr && gui->loadingUi != nullptr) gui->loadingUi->Progress(progress);
}

// Without a context or an advertisement service the first one counts as not shown, so EnableAds
// alone decides; the routine's timer bounds the wait.
bool LoadingManager::WaitsForFirstOpenAd() const {
    const GameContext* context = GetWorld().GetService<GameContext>();
    const bool showedFirst =
        context != nullptr && context->appOpenAds != nullptr && context->appOpenAds->ShowedFirstOpenAd();
    return !showedFirst && GameManager::EnableAds();
}

Routine LoadingManager::LoadSceneAsync(LoadingManager* self, SceneIndex index) {
    World& world = self->GetWorld();
    ++self->loadsRunning_;
    co_await WaitSeconds{0.1};
    const std::shared_ptr<SceneLoad> load = world.Scenes().LoadAsync(static_cast<int>(index));
    // A load that could not be created must still lower the counter raised above.
    if (!load) {
        --self->loadsRunning_;
        co_return;
    }
    load->SetAllowActivation(false);
    double waitTimer = 0.0;
    while (!load->Done() || self->WaitsForFirstOpenAd()) {
        self->ShowProgress(load->Progress());
        if (self->WaitsForFirstOpenAd()) {
            waitTimer += world.DeltaTime();
        } else {
            // Jumps past the 6 second limit, so once no advertisement is awaited only the loading
            // progress holds the scene back.
            waitTimer = 999.0;
        }
        if (load->Progress() >= 0.9f && waitTimer > kFirstOpenAdWait) {
            load->SetAllowActivation(true);
            // Needed when the time limit has passed but the advertisement is still awaited: the
            // loop condition alone would keep going.
            if (load->Done()) break;
        }
        co_await WaitFrames{1};
    }
    // Nothing to collect or unload here: objects of the old scene went with its activation.
    self->ShowProgress(1.0f);
    co_await WaitSeconds{0.5};
    --self->loadsRunning_;
    if (EventGlobalManager* events = EventGlobalManager::Instance()) events->OnFinishLoadScene.Dispatch();
    auto it = self->sceneActions_.find(index);
    if (it != self->sceneActions_.end() && it->second) {
        const SceneAction action = it->second;  // a copy: the action may replace its own entry
        action();
    }
}

}  // namespace sinkhole
