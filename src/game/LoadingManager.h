// LoadingManager.h: loads a scene behind the loading cover and then runs that scene's action.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "game/SceneIndex.h"
#include "game/Singleton.h"
#include "platform/time/Routine.h"

namespace sinkhole {

class LoadingManager final : public Singleton<LoadingManager> {
public:
    static constexpr std::string_view kTypeName = "LoadingManager";
    using SceneAction = std::function<void()>;

    // How long a load is held back for the first app-open advertisement, in frame time.
    static constexpr double kFirstOpenAdWait = 6.0;

    // Stores `action` under `scene`, replacing any earlier one (an empty action clears it).
    void SetSceneAction(SceneIndex scene, SceneAction action);
    // With an action, or with `overrideNullAction`, stores it first; then announces the load and runs
    // the loading routine. The stored action runs when the load finishes, on this and every later load.
    void LoadScene(SceneIndex type, SceneAction action = {}, bool overrideNullAction = false);

    const std::map<SceneIndex, SceneAction>& SceneActions() const { return sceneActions_; }
    // Loads running now (tests, the report).
    int LoadsRunning() const { return loadsRunning_; }

private:
    static Routine LoadSceneAsync(LoadingManager* self, SceneIndex index);
    void ShowProgress(float progress);
    bool WaitsForFirstOpenAd() const;

    std::map<SceneIndex, SceneAction> sceneActions_;
    int loadsRunning_ = 0;
};

}  // namespace sinkhole
