// RuntimeData.cpp: building the runtime values from the saved data, the tick, and the write-backs.
#include "game/RuntimeData.h"

#include <limits>
#include <tuple>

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

// A runtime value that mirrors one saved member: it starts from it and writes every change back to it.
template <typename T, typename Part>
struct Mirror {
    constexpr Mirror(ObservableValue<T> RuntimeData::*runtimeValue, Part GameData::*savedPart,
                     T Part::*savedMember)
        : value(runtimeValue), part(savedPart), member(savedMember) {}

    ObservableValue<T> RuntimeData::*value;
    Part GameData::*part;
    T Part::*member;

    T& Saved(GameData& data) const { return data.*part.*member; }
};

using R = RuntimeData;
using U = UserData;
using S = SettingData;
constexpr auto kMirrors = std::tuple{
    Mirror{&R::Money, &GameData::User, &U::Money},
    Mirror{&R::Level, &GameData::User, &U::Level},
    Mirror{&R::SpeedLevel, &GameData::User, &U::SpeedLevel},
    Mirror{&R::ScaleLevel, &GameData::User, &U::ScaleLevel},
    Mirror{&R::CapacityLevel, &GameData::User, &U::CapacityLevel},
    Mirror{&R::TotalSpeedLevel, &GameData::User, &U::TotalSpeedLevel},
    Mirror{&R::TotalScaleLevel, &GameData::User, &U::TotalScaleLevel},
    Mirror{&R::TotalCapacityLevel, &GameData::User, &U::TotalCapacityLevel},
    Mirror{&R::LevelProgressPercentage, &GameData::User, &U::LevelProgressPercentage},
    Mirror{&R::AdsUpgradeWatchedThisStage, &GameData::User, &U::AdsUpgradeWatchedThisStage},
    Mirror{&R::CurrentSkin, &GameData::User, &U::CurrentOutfit},
    Mirror{&R::SpinCount, &GameData::User, &U::SpinCount},
    Mirror{&R::Sound, &GameData::setting, &S::Sound},
    Mirror{&R::Music, &GameData::setting, &S::Music},
    Mirror{&R::FirstTokenCount, &GameData::User, &U::FirstTokenCount},
    Mirror{&R::SecondTokenCount, &GameData::User, &U::SecondTokenCount},
    Mirror{&R::ThirdTokenCount, &GameData::User, &U::ThirdTokenCount},
    Mirror{&R::ForthTokenCount, &GameData::User, &U::ForthTokenCount},
};

template <typename Visit>
void ForEachMirror(Visit&& visit) {
    std::apply([&](const auto&... mirror) { (visit(mirror), ...); }, kMirrors);
}

}  // namespace

RuntimeData::RuntimeData(GameData& data, DelayedCalls* ticks, DateTime now)
    : SpinTimer(SpinTimerFrom(data.User.LastTimeSpin, now)),
      CollectedEventPrize(data.User.eventSkinPieceCollected),
      ticks_(ticks) {
    // Nobody listens yet, so these only set the starting values.
    ForEachMirror([&](const auto& mirror) { (this->*mirror.value).Set(mirror.Saved(data)); });
    if (ticks_ != nullptr) tick_ = EverySecond(*ticks_, lifetime_.Watch(), [this] { Tick(); });
    ListenToObservableValues(data, *this, writeBacks_);
}

RuntimeData::~RuntimeData() {
    Dispose();
}

void RuntimeData::Tick() {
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
    ForEachMirror([&](const auto& mirror) { WriteBack(runtime.*mirror.value, mirror.Saved(data), into); });
    UserData& user = data.User;
    // The dictionary wraps the saved map itself; replacements are copied again by key, as the saved data
    // expects, so a wrapper made over another map still lands here.
    into.Add(
        runtime.CollectedEventPrize.SubscribeReplace([&user](const int& key, const bool&, const bool& value) {
            user.eventSkinPieceCollected[key] = value;
        }));
}

}  // namespace sinkhole
