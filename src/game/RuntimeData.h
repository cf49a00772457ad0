// RuntimeData.h: the observable face of the active mode's progress, with its one-second countdowns.
#pragma once

#include <map>

#include "base/data/DateTime.h"
#include "base/data/GameData.h"
#include "platform/core/Lifetime.h"
#include "platform/reactive/ObservableDictionary.h"
#include "platform/reactive/ObservableValue.h"
#include "platform/reactive/SubscriptionBag.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

// Built from the saved data when a mode is entered. Its persistent values write themselves back into
// that GameData (nothing is saved by that); the buff counters and the spin timer live only here.
// Replacing it means calling Dispose() on the old one: its write-backs and its tick stop, so values
// set on a stale copy (a component that kept the old one) no longer reach the saved data.
class RuntimeData {
public:
    // `ticks` runs the one-second tick (null: no tick, tests call Tick() themselves); `now` is the
    // time SpinTimer is measured from.
    RuntimeData(GameData& data, DelayedCalls* ticks, DateTime now);
    ~RuntimeData();
    RuntimeData(const RuntimeData&) = delete;
    RuntimeData& operator=(const RuntimeData&) = delete;

    ObservableValue<double> Money;
    ObservableValue<int> Level;
    ObservableValue<int> ScaleLevel;
    ObservableValue<int> SpeedLevel;
    ObservableValue<int> CapacityLevel;
    ObservableValue<int> TotalScaleLevel;
    ObservableValue<int> TotalSpeedLevel;
    ObservableValue<int> TotalCapacityLevel;
    ObservableValue<int> AdsUpgradeWatchedThisStage;
    ObservableValue<float> LevelProgressPercentage;
    ObservableValue<int> CapacityBuffCounter{0};
    ObservableValue<int> ScaleBuffCounter{0};
    ObservableValue<int> SpeedBuffCounter{0};
    ObservableValue<int> SellingBuffCounter{0};
    ObservableValue<int> CurrentSkin;
    ObservableValue<int> SpinTimer;
    ObservableValue<int> SpinCount;
    ObservableValue<float> Sound;
    ObservableValue<float> Music;
    ObservableValue<int> FirstTokenCount;
    ObservableValue<int> SecondTokenCount;
    ObservableValue<int> ThirdTokenCount;
    ObservableValue<int> ForthTokenCount;
    ObservableDictionary<int, bool> CollectedEventPrize;  // wraps User.eventSkinPieceCollected

    // One second passed: each timer and buff counter at 1 or above goes down by one.
    void Tick();
    // Stops the write-backs and the tick for good.
    void Dispose();
    bool Disposed() const { return disposed_; }
    // Write-back subscriptions still in place (tests).
    std::size_t WriteBackCount() const { return writeBacks_.Size(); }

private:
    SubscriptionBag writeBacks_;
    DelayedCalls* ticks_ = nullptr;
    DelayedCallHandle tick_;
    Lifetime lifetime_;
    bool disposed_ = false;
};

// Links every persistent value of `runtime` back into `data` (one writer each, kept in `into`).
void ListenToObservableValues(GameData& data, RuntimeData& runtime, SubscriptionBag& into);

}  // namespace sinkhole
