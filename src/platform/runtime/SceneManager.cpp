// SceneManager.cpp: scene registration and the frame-by-frame asynchronous load.
#include "platform/runtime/SceneManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace {
constexpr float kHeldProgress = 0.9F;
}

void SceneManager::Register(int index, std::string name, Builder builder, int loadFrames) {
    Entry entry{index, std::move(name), std::move(builder), std::max(1, loadFrames)};
    for (Entry& existing : entries_) {
        if (existing.index == index) {
            existing = std::move(entry);
            return;
        }
    }
    entries_.push_back(std::move(entry));
}

const SceneManager::Entry* SceneManager::FindEntry(int index) const {
    for (const Entry& entry : entries_) {
        if (entry.index == index) return &entry;
    }
    return nullptr;
}

bool SceneManager::Has(int index) const { return FindEntry(index) != nullptr; }

const std::string* SceneManager::NameOf(int index) const {
    const Entry* entry = FindEntry(index);
    return entry == nullptr ? nullptr : &entry->name;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int index) {
    if (FindEntry(index) == nullptr) {
        log::Error("runtime", "no scene with index ", index);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->index_ = index;
    pending_.push_back(load);
    return load;
}

bool SceneManager::LoadNow(int index) {
    const Entry* entry = FindEntry(index);
    if (entry == nullptr) {
        log::Error("runtime", "no scene with index ", index);
        return false;
    }
    if (world_.InStep()) {
        // Called by a component mid-step: tearing its scene down now would pull the floor from under
        // it, so the scene is activated at the end of this frame, ahead of any other load.
        auto load = std::make_shared<SceneLoad>();
        load->index_ = index;
        load->framesLoaded_ = entry->loadFrames;
        load->progress_ = kHeldProgress;
        pending_.insert(pending_.begin(), load);
        return true;
    }
    Activate(*entry);
    for (std::size_t i = 0; i < hooks_.size(); ++i) hooks_[i](index);
    return true;
}

void SceneManager::Advance() {
    if (pending_.empty()) return;
    std::shared_ptr<SceneLoad> load = pending_.front();
    const Entry* entry = FindEntry(load->index_);
    if (load->framesLoaded_ < entry->loadFrames) {
        ++load->framesLoaded_;
        load->progress_ = load->framesLoaded_ == entry->loadFrames
                              ? kHeldProgress
                              : kHeldProgress * static_cast<float>(load->framesLoaded_) /
                                    static_cast<float>(entry->loadFrames);
        return;
    }
    if (!load->allowActivation_) return;
    pending_.erase(pending_.begin());
    Activate(*entry);
    load->progress_ = 1.0F;
    load->done_ = true;
    for (std::size_t i = 0; i < hooks_.size(); ++i) hooks_[i](load->index_);
}

void SceneManager::Activate(const Entry& entry) {
    // The old scene goes first (its OnDisable and OnDestroy run), then the new one is built.
    for (GameObject* root : world_.Roots()) {
        if (!root->SurvivesSceneLoads()) world_.Destroy(*root);
    }
    world_.FlushDestroyed();
    activeIndex_ = entry.index;
    log::Info("runtime", "scene ", entry.index, " (", entry.name, ") loaded");
    // A copy: the builder may register scenes.
    const Builder builder = entry.builder;
    if (builder) builder(world_);
}

}  // namespace sinkhole
