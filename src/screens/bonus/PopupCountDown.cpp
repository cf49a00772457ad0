// PopupCountDown.cpp: the count before the stage and its hand-over.
#include "screens/bonus/PopupCountDown.h"

#include <string>

#include "feedback/AudioAssistant.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"

namespace sinkhole {

// Counts down, runs the callback given to Show and closes. OnAppear starts the count as a routine;
// if the popup disappears first, the routine is stopped and does not reach the callback.
PopupCountDown* PopupCountDown::Show(std::function<void()> onComplete) {
    return Panel::Show([&onComplete](PopupCountDown& popup) { popup.onComplete = std::move(onComplete); });
}

void PopupCountDown::OnAppear() {
    UIPanel::OnAppear();
    // Stops a count still running, so showing the popup again cannot leave two counting together.
    StopAllRoutines();
    StartRoutine(CountDownRoutine());
}

Routine PopupCountDown::CountDownRoutine() {
    int i = kFrom;
    while (true) {
        AudioAssistant::Shot(TypeSound::BEEP);
        if (countDownText != nullptr) countDownText->SetText(std::to_string(i));
        log::Debug("ui", "count down ", i);
        co_await WaitSeconds{kStepSeconds};
        // Tests the number just shown: 3 and 2 go on, 1 ends the loop, after three waits of 0.7 s.
        const int before = i--;
        if (before < 2) break;
    }
    AudioAssistant::Shot(TypeSound::TINGTING);
    if (countDownText != nullptr) countDownText->SetText("Kill!");
    co_await WaitSeconds{kGoSeconds};
    // Taken before it runs: it runs once, and closing cannot drop it midway.
    std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
    Close();
}

void PopupCountDown::OnDisappear() {
    StopAllRoutines();
    Panel::OnDisappear();
}

}  // namespace sinkhole
