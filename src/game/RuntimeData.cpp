// RuntimeData.cpp: building the runtime values from the saved data, the tick, and the write-backs.
#include "game/RuntimeData.h"

#include <limits>

namespace sinkhole {
namespace {

int SpinTimerFrom(const DateTime& lastSpin, const DateTime& now) {
    const std::int64_t elapsed = (now.ticks - lastSpin.ticks) / DateTime::kTicksPerSecond;  // towards zero
    const std::int64_t value = -elapsed;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void CountDown(ObservableValue<int>& value) {
    if (value.Value() >= 1) value.Set(value.Value() - 1);
}

template <typename T>
void WriteBack(ObservableValue<T>& source, T& target, SubscriptionBag& into) {
    SubscribeOptions<T> options;
    options.skipCurrent = true;  // the target already holds the value the runtime copy started from
    into.Add(source.Subscribe([&target](const T& value) { target = value; }, std::move(options)));
}

}  // namespace

RuntimeData::RuntimeData(GameData& data, DelayedCalls* ticks, DateTime now)
    : Money(data.User.Money),
      Level(data.User.Level),
      ScaleLevel(data.User.ScaleLevel),
      SpeedLevel(data.User.SpeedLevel),
      CapacityLevel(data.User.CapacityLevel),
      TotalScaleLevel(data.User.TotalScaleLevel),
      TotalSpeedLevel(data.User.TotalSpeedLevel),
      TotalCapacityLevel(data.User.TotalCapacityLevel),
      AdsUpgradeWatchedThisStage(data.User.AdsUpgradeWatchedThisStage),
      LevelProgressPercentage(data.User.LevelProgressPercentage),
      CurrentSkin(data.User.CurrentOutfit),
      SpinTimer(SpinTimerFrom(data.User.LastTimeSpin, now)),
      SpinCount(data.User.SpinCount),
      Sound(data.setting.Sound),
      Music(data.setting.Music),
      FirstTokenCount(data.User.FirstTokenCount),
      SecondTokenCount(data.User.SecondTokenCount),
      ThirdTokenCount(data.User.ThirdTokenCount),
      ForthTokenCount(data.User.ForthTokenCount),
      CollectedEventPrize(data.User.eventSkinPieceCollected),
      ticks_(ticks) {
    if (ticks_ != nullptr) tick_ = EverySecond(*ticks_, lifetime_.Watch(), [this] { Tick(); });
    ListenToObservableValues(data, *this, writeBacks_);
}

RuntimeData::~RuntimeData() {
    Dispose();
}

void RuntimeData::Tick() {
    CountDown(GiftTimer);
    CountDown(SpinTimer);
    CountDown(CapacityBuffCounter);
    CountDown(ScaleBuffCounter);
    CountDown(SpeedBuffCounter);
    CountDown(SellingBuffCounter);
}

void RuntimeData::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    writeBacks_.Clear();
    lifetime_.End();
    // The scheduler may be gone already (the world ended first); the ended lifetime drops the call then.
    tick_ = {};
}

void ListenToObservableValues(GameData& data, RuntimeData& runtime, SubscriptionBag& into) {
    UserData& user = data.User;
    WriteBack(runtime.Money, user.Money, into);
    WriteBack(runtime.Level, user.Level, into);
    WriteBack(runtime.SpeedLevel, user.SpeedLevel, into);
    WriteBack(runtime.ScaleLevel, user.ScaleLevel, into);
    WriteBack(runtime.CapacityLevel, user.CapacityLevel, into);
    WriteBack(runtime.TotalSpeedLevel, user.TotalSpeedLevel, into);
    WriteBack(runtime.TotalScaleLevel, user.TotalScaleLevel, into);
    WriteBack(runtime.TotalCapacityLevel, user.TotalCapacityLevel, into);
    WriteBack(runtime.LevelProgressPercentage, user.LevelProgressPercentage, into);
    WriteBack(runtime.AdsUpgradeWatchedThisStage, user.AdsUpgradeWatchedThisStage, into);
    WriteBack(runtime.CurrentSkin, user.CurrentOutfit, into);
    WriteBack(runtime.SpinCount, user.SpinCount, into);
    WriteBack(runtime.Sound, data.setting.Sound, into);
    WriteBack(runtime.Music, data.setting.Music, into);
    WriteBack(runtime.FirstTokenCount, user.FirstTokenCount, into);
    WriteBack(runtime.SecondTokenCount, user.SecondTokenCount, into);
    WriteBack(runtime.ThirdTokenCount, user.ThirdTokenCount, into);
    WriteBack(runtime.ForthTokenCount, user.ForthTokenCount, into);
    // The dictionary wraps the saved map itself; replacements are copied again by key, as the saved data
    // expects, so a wrapper made over another map still lands here.
    into.Add(
        runtime.CollectedEventPrize.SubscribeReplace([&user](const int& key, const bool&, const bool& value) {
            user.eventSkinPieceCollected[key] = value;
        }));
}

}  // namespace sinkhole
