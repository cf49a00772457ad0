// Recorder.h: a component that writes every lifecycle step it receives into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/World.h"

namespace sinkhole::test {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
};

// Lines read "<object>.<step>", e.g. "A.create". A hook, if set, runs inside the named step.
class Recorder : public Component {
public:
    Recorder() = default;
    explicit Recorder(Journal& journal) : journal_(&journal) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep(double) override { Note("fixed"); }
    void OnFrame(double) override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override { Note("despawned"); }

    void SetJournal(Journal& journal) { journal_ = &journal; }
    Journal* Log() const { return journal_; }
    // Runs `hook` inside step `step` (once).
    void When(std::string step, std::function<void(Recorder&)> hook) {
        hookStep_ = std::move(step);
        hook_ = std::move(hook);
    }

private:
    void Note(const char* step) {
        if (journal_ != nullptr) journal_->Add(Name() + "." + step);
        if (hook_ && hookStep_ == step) {
            auto hook = std::move(hook_);
            hook_ = nullptr;
            hook(*this);
        }
    }
    Journal* journal_ = nullptr;
    std::string hookStep_;
    std::function<void(Recorder&)> hook_;
};

}  // namespace sinkhole::test
