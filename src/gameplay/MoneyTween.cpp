// MoneyTween.cpp: the counting money label.
#include "gameplay/MoneyTween.h"

#include "base/data/GameData.h"
#include "base/util/Utils.h"
#include "game/EventGlobalManager.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Label.h"

namespace sinkhole {

// Keeps a label in step with the player's saved money, counting to each new amount instead of
// jumping. The label starts at the saved value, and while enabled it listens for money changes,
// each of which replaces the count in progress.
double MoneyTween::Saved() const {
    return user != nullptr ? user->Money : 0.0;
}

// currentMoney_ tracks what the label shows, even mid-count, so the next count can start from
// there.
void MoneyTween::Show(double value) {
    currentMoney_ = value;
    if (moneyText != nullptr) moneyText->SetText(Utils::ToFormatString(value));
}

void MoneyTween::OnStart() {
    Show(Saved());
}

void MoneyTween::OnEnable() {
    // listening_ keeps one subscription at a time; it stays false when no event manager exists
    // yet, so a later enable tries again.
    if (EventGlobalManager* events = EventGlobalManager::Existing(); events != nullptr && !listening_) {
        events->OnMoneyChange.AddListener(this, &MoneyTween::OnMoneyChange);
        listening_ = true;
    }
}

void MoneyTween::OnDisable() {
    count_.Kill();
    if (!listening_) return;
    if (EventGlobalManager* events = EventGlobalManager::Existing())
        events->OnMoneyChange.RemoveListener(this, &MoneyTween::OnMoneyChange);
    listening_ = false;
}

void MoneyTween::OnMoneyChange(bool changed) {
    count_.Kill();
    if (!changed) return;
    tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld());
    if (tweens == nullptr) {
        Show(Saved());
        return;
    }
    // If a count from 100 to 150 is interrupted at 120 by a change to 200, the new one runs from
    // 120 to 200. The target is read once, here.
    count_ = tweens->To<double>([this] { return currentMoney_; }, [this](const double& v) { Show(v); },
                                Saved(), kCountSeconds);
    count_.Ease(tween::EasingType::Linear);
    tween::BindTo(count_, *this);
}

}  // namespace sinkhole
