// SceneManager.h: scenes registered by build index, loaded asynchronously with activation held back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sinkhole {

class World;

// One asynchronous scene load. Progress climbs to 0.9 over the scene's load frames, stays there until
// activation is allowed, and reaches 1 (with Done) on the frame the scene is activated.
class SceneLoad {
public:
    int Index() const { return index_; }
    float Progress() const { return progress_; }
    bool Done() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    int index_ = -1;
    int framesLoaded_ = 0;
    float progress_ = 0.0F;
    bool allowActivation_ = true;
    bool done_ = false;
};

class SceneManager {
public:
    // Builds the scene's objects into the world; the objects it creates belong to the scene.
    using Builder = std::function<void(World&)>;
    using LoadedHook = std::function<void(int index)>;

    explicit SceneManager(World& world) : world_(world) {}

    // `loadFrames` is how many frames the load takes before it can be activated (at least 1).
    void Register(int index, std::string name, Builder builder, int loadFrames = 3);
    bool Has(int index) const;
    const std::string* NameOf(int index) const;

    // Starts an asynchronous load: it advances once per frame, at the end of World::Update. Loads queue
    // one behind the other. An unknown index logs an error and returns null.
    std::shared_ptr<SceneLoad> LoadAsync(int index);
    // Loads and activates at once (start-up, tests); called from inside a step, at the end of the frame.
    bool LoadNow(int index);

    // The scene new root objects go to (-1 before any load).
    int ActiveIndex() const { return activeIndex_; }
    bool Loading() const { return !pending_.empty(); }
    // Runs after every activation, in the order added.
    void AddLoadedHook(LoadedHook hook) { hooks_.push_back(std::move(hook)); }

    // Advances the front load by one frame (World::Update calls it).
    void Advance();

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
        int loadFrames;
    };
    const Entry* FindEntry(int index) const;
    void Activate(const Entry& entry);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<SceneLoad>> pending_;
    std::vector<LoadedHook> hooks_;
    int activeIndex_ = -1;
};

}  // namespace sinkhole
