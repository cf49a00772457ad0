// RecordFields.h: each saved record's members in their stored order, the one list its reader and writer use.
#pragma once

#include <climits>
#include <limits>
#include <tuple>
#include <type_traits>

#include <glm/vec3.hpp>

#include "base/data/GameData.h"
#include "base/data/SaveLimits.h"
#include "base/data/TemporalData.h"

namespace sinkhole {

// Whether a member is read back from stored text.
enum class Stored : bool {
    ReadAndWritten,
    WrittenAsDefault,  // always saved as the default and never read back
};

inline constexpr double kNoMin = std::numeric_limits<double>::lowest();
inline constexpr double kNoMax = std::numeric_limits<double>::max();

// One stored member: its JSON name, where it lives in the record, and the range the reader accepts
// (outside it the member keeps its default and the record counts as partly read). The range bounds a
// number; each element of an array of numbers and each coordinate of a vector; the length of a string;
// the number of props in a prop list. A member's default is what the record's own constructor gives it;
// the writer also saves that in place of a number that is not finite.
template <typename Record, typename T>
struct Field {
    constexpr Field(const char* fieldName, T Record::*fieldMember, double fieldMin = kNoMin,
                    double fieldMax = kNoMax, Stored fieldStored = Stored::ReadAndWritten)
        : name(fieldName), member(fieldMember), min(fieldMin), max(fieldMax), stored(fieldStored) {}

    const char* name;
    T Record::*member;
    double min;
    double max;
    Stored stored;

    T& Of(Record& record) const { return record.*member; }
    const T& Of(const Record& record) const { return record.*member; }
};

// A record as made before anything is read into it; the date-times of a profile are not used from it.
template <typename Record>
const Record& DefaultRecord() {
    static const Record kDefault = [] {
        if constexpr (std::is_constructible_v<Record, DateTime>) {
            return Record(DateTime{});
        } else {
            return Record{};
        }
    }();
    return kDefault;
}

// The fields of each record, found by overload on std::type_identity<Record>.

constexpr auto FieldsOf(std::type_identity<glm::vec3>) {
    return std::tuple{Field{"x", &glm::vec3::x}, Field{"y", &glm::vec3::y}, Field{"z", &glm::vec3::z}};
}

constexpr auto FieldsOf(std::type_identity<Obstacledata>) {
    using O = Obstacledata;
    using namespace save_limits;
    return std::tuple{Field{"position", &O::position, -kMaxCoordinate, kMaxCoordinate},
                      Field{"rotation", &O::rotation, -kMaxAngle, kMaxAngle},
                      Field{"scale", &O::scale, kMinScale, kMaxScale},
                      Field{"itemIndex", &O::itemIndex, 0, kMaxItemIndex}, Field{"tier", &O::tier}};
}

// The level statistics the profile and both snapshots carry under the same names and bounds, up to the
// progress (the advertisement upgrades come after it, in the Halloween snapshot after its tokens).
template <typename Record>
constexpr auto LevelStatFields() {
    using R = Record;
    using save_limits::kMaxUpgradeLevel;
    return std::tuple{
        Field{"TotalScaleLevel", &R::TotalScaleLevel, 0, kMaxUpgradeLevel},
        Field{"TotalSpeedLevel", &R::TotalSpeedLevel, 0, kMaxUpgradeLevel},
        Field{"TotalCapacityLevel", &R::TotalCapacityLevel, 0, kMaxUpgradeLevel},
        Field{"ScaleLevel", &R::ScaleLevel, 0, kMaxUpgradeLevel},
        Field{"SpeedLevel", &R::SpeedLevel, 0, kMaxUpgradeLevel},
        Field{"CapacityLevel", &R::CapacityLevel, 0, kMaxUpgradeLevel},
        Field{"LevelProgressPercentage", &R::LevelProgressPercentage, 0, save_limits::kMaxProgress}};
}

template <typename Record>
constexpr auto AdsUpgradeField() {
    return std::tuple{
        Field{"AdsUpgradeWatchedThisStage", &Record::AdsUpgradeWatchedThisStage, 0, save_limits::kMaxCount}};
}

constexpr auto FieldsOf(std::type_identity<UserData>) {
    using U = UserData;
    using namespace save_limits;
    return std::tuple_cat(
        std::tuple{Field{"Money", &U::Money, 0, kMaxMoney}, Field{"Level", &U::Level, 1, kMaxLevel},
                   Field{"SkinAdsCount", &U::SkinAdsCount, 0, kMaxCount},
                   Field{"SkinAdsWatched", &U::SkinAdsWatched, 0, kMaxCount},
                   Field{"Name", &U::Name, 0, kMaxNameLength},
                   Field{"CurrentSkinIndex", &U::CurrentSkinIndex, 0, kSkinCount - 1}},
        LevelStatFields<U>(), AdsUpgradeField<U>(),
        std::tuple{Field{"PurchasedNoAds", &U::PurchasedNoAds},
                   Field{"CurrentOutfit", &U::CurrentOutfit, 0, kSkinCount - 1},
                   Field{"SessionPlayed", &U::SessionPlayed, 0, kMaxCount},
                   Field{"LastTimeLogOut", &U::LastTimeLogOut}, Field{"LastTimeSpin", &U::LastTimeSpin},
                   Field{"Rated", &U::Rated}, Field{"SpinCount", &U::SpinCount, 0, kMaxCount},
                   Field{"FirstTimeGift", &U::FirstTimeGift}, Field{"FirstTimeChest", &U::FirstTimeChest},
                   Field{"FirstTimeSellHalloween", &U::FirstTimeSellHalloween},
                   Field{"IsBonusLevel", &U::IsBonusLevel},
                   Field{"FirstTokenCount", &U::FirstTokenCount, 0, kMaxCount},
                   Field{"SecondTokenCount", &U::SecondTokenCount, 0, kMaxCount},
                   Field{"ThirdTokenCount", &U::ThirdTokenCount, 0, kMaxCount},
                   Field{"ForthTokenCount", &U::ForthTokenCount, 0, kMaxCount},
                   Field{"eventSkinPieceCollected", &U::eventSkinPieceCollected}});
}

constexpr auto FieldsOf(std::type_identity<SettingData>) {
    using S = SettingData;
    return std::tuple{Field{"Sound", &S::Sound, 0, save_limits::kMaxVolume},
                      Field{"Music", &S::Music, 0, save_limits::kMaxVolume},
                      Field{"Haptic", &S::Haptic},
                      Field{"HighPerformance", &S::HighPerformance},
                      Field{"EnablePN", &S::EnablePN},
                      Field{"RequestedPN", &S::RequestedPN},
                      Field{"iOSTrackingRequested", &S::iOSTrackingRequested},
                      Field{"AndroidPNIndexes", &S::AndroidPNIndexes}};
}

constexpr auto FieldsOf(std::type_identity<GameData>) {
    return std::tuple{Field{"User", &GameData::User}, Field{"setting", &GameData::setting}};
}

// Both snapshots: the same members, with the Halloween tokens between the progress and the upgrades.
template <typename Snapshot>
constexpr auto SnapshotFields() {
    using S = Snapshot;
    using namespace save_limits;
    auto head = std::tuple{Field{"loadCompleteNewLevel", &S::loadCompleteNewLevel},
                           Field{"levelToLoad", &S::levelToLoad, 1, kMaxLevel},
                           Field{"additionMoney", &S::additionMoney, 0, kMaxMoney},
                           Field{"TotalMoney", &S::TotalMoney, 0, kMaxMoney},
                           Field{"obstaclesData", &S::obstaclesData, 0, kMaxSavedProps}};
    if constexpr (std::is_same_v<S, TemporalHalloweenData>) {
        return std::tuple_cat(head, LevelStatFields<S>(),
                              std::tuple{Field{"tokenCollected", &S::tokenCollected, INT_MIN, INT_MAX,
                                               Stored::WrittenAsDefault}},
                              AdsUpgradeField<S>());
    } else {
        return std::tuple_cat(head, LevelStatFields<S>(), AdsUpgradeField<S>());
    }
}

constexpr auto FieldsOf(std::type_identity<TemporalData>) {
    return SnapshotFields<TemporalData>();
}

constexpr auto FieldsOf(std::type_identity<TemporalHalloweenData>) {
    return SnapshotFields<TemporalHalloweenData>();
}

// A type stored as a JSON object of its own fields.
template <typename T>
concept HasFields = requires {
    FieldsOf(std::type_identity<T>{});
};

// Calls `visit(field)` for each field of `Record` in stored order.
template <typename Record, typename Visit>
void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, FieldsOf(std::type_identity<Record>{}));
}

}  // namespace sinkhole
