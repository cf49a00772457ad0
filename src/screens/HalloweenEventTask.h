// HalloweenEventTask.h: one task row of the event popup: a token count towards its goal and the claim of
// its prize piece.
#pragma once

#include <functional>

#include "platform/reactive/SubscriptionBag.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui
class QFButton;
class RuntimeData;

enum class HalloweenTask { Task1 = 0, Tast2 = 1, Task3 = 2, Task4 = 3 };

// Collecting (below its goal: the claim is greyed), claimable (goal reached: the claim is live and a main
// screen showing gets its badge), finished (its prize key is set: "Completed!"). The token subscription
// stays while the popup is hidden, so reaching the goal later still lights the badge.
class HalloweenEventTask final : public Component {
public:
    static constexpr const char* kCompletedText = "Completed!";

    GameObject* prizePieceGameObject = nullptr;
    ui::Label* tokenCountText = nullptr;
    ui::Image* progressFill = nullptr;
    HalloweenTask task = HalloweenTask::Task1;
    int requiredToken = 1;  // above 0: a template that says otherwise is refused
    QFButton* claimButton = nullptr;
    GameObject* finishedGroup = nullptr;
    bool isFinished = false;
    ui::Label* claimText = nullptr;
    RuntimeData* runtimeData = nullptr;
    SubscriptionBag disposables;
    std::function<void()> OnClaim;
    std::function<void()> OnDebugAddToken;

    // The row's prize key in the saved prize flags (1 to 4).
    int PrizeKey() const { return static_cast<int>(task) + 1; }
    bool Claimable() const;

    void OnEnable() override;
    void OnDestroy() override;
    void UpdateTokenCount(int count);
    void ShowFinishedTask();
    void DebugAddToken();

private:
    void Claim();
};

}  // namespace sinkhole
