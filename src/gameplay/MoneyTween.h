// MoneyTween.h: a money label that counts up (or down) to the saved money whenever money changes.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/TweenHandle.h"

namespace sinkhole {

struct UserData;

namespace ui {
class Label;
}

// Shows the saved money when it starts; while enabled it listens to the money-change signal: true
// counts to the saved money over 0.2 s, false only stops a running count.
class MoneyTween : public Component {
public:
    static constexpr float kCountSeconds = 0.2f;

    ui::Label* moneyText = nullptr;
    const UserData* user = nullptr;  // the saved record whose Money is shown

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoneyChange(bool changed);
    double Shown() const { return currentMoney_; }

private:
    void Show(double value);
    double Saved() const;

    double currentMoney_ = 0.0;
    tween::TweenHandle count_;
    bool listening_ = false;
};

}  // namespace sinkhole
