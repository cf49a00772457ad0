// RecordFields.h: each saved record's members in their stored order, the one list its reader and writer use.
#pragma once

#include <climits>
#include <tuple>
#include <type_traits>

#include <glm/vec3.hpp>

#include "base/data/GameData.h"
#include "base/data/TemporalData.h"

namespace sinkhole {

// Whether a member is read back from stored text.
enum class Stored : bool {
    ReadAndWritten,
    WrittenAsDefault,  // always saved as the default and never read back
};

// One stored member: its JSON name, where it lives in the record, and for whole numbers the range the
// reader accepts (outside it the member keeps its default). A member's default is what the record's own
// constructor gives it; the writer also saves that in place of a number that is not finite.
template <typename Record, typename T>
struct Field {
    constexpr Field(const char* fieldName, T Record::*fieldMember, int fieldMin = INT_MIN,
                    int fieldMax = INT_MAX, Stored fieldStored = Stored::ReadAndWritten)
        : name(fieldName), member(fieldMember), min(fieldMin), max(fieldMax), stored(fieldStored) {}

    const char* name;
    T Record::*member;
    int min;
    int max;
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
    return std::tuple{Field{"position", &O::position}, Field{"rotation", &O::rotation},
                      Field{"scale", &O::scale}, Field{"itemIndex", &O::itemIndex, 0},
                      Field{"tier", &O::tier}};
}

// The level statistics the profile and both snapshots carry under the same names and bounds, up to the
// progress (the advertisement upgrades come after it, in the Halloween snapshot after its tokens).
template <typename Record>
constexpr auto LevelStatFields() {
    using R = Record;
    return std::tuple{Field{"TotalScaleLevel", &R::TotalScaleLevel, 0},
                      Field{"TotalSpeedLevel", &R::TotalSpeedLevel, 0},
                      Field{"TotalCapacityLevel", &R::TotalCapacityLevel, 0},
                      Field{"ScaleLevel", &R::ScaleLevel, 0},
                      Field{"SpeedLevel", &R::SpeedLevel, 0},
                      Field{"CapacityLevel", &R::CapacityLevel, 0},
                      Field{"LevelProgressPercentage", &R::LevelProgressPercentage}};
}

template <typename Record>
constexpr auto AdsUpgradeField() {
    return std::tuple{Field{"AdsUpgradeWatchedThisStage", &Record::AdsUpgradeWatchedThisStage, 0}};
}

constexpr auto FieldsOf(std::type_identity<UserData>) {
    using U = UserData;
    return std::tuple_cat(
        std::tuple{Field{"Money", &U::Money}, Field{"Level", &U::Level, 1},
                   Field{"SkinAdsCount", &U::SkinAdsCount}, Field{"SkinAdsWatched", &U::SkinAdsWatched},
                   Field{"Name", &U::Name}, Field{"CurrentSkinIndex", &U::CurrentSkinIndex}},
        LevelStatFields<U>(), AdsUpgradeField<U>(),
        std::tuple{Field{"PurchasedNoAds", &U::PurchasedNoAds},
                   Field{"CurrentOutfit", &U::CurrentOutfit, 0, kSkinCount - 1},
                   Field{"SessionPlayed", &U::SessionPlayed}, Field{"LastTimeLogOut", &U::LastTimeLogOut},
                   Field{"LastTimeSpin", &U::LastTimeSpin}, Field{"Rated", &U::Rated},
                   Field{"SpinCount", &U::SpinCount}, Field{"FirstTimeGift", &U::FirstTimeGift},
                   Field{"FirstTimeChest", &U::FirstTimeChest},
                   Field{"FirstTimeSellHalloween", &U::FirstTimeSellHalloween},
                   Field{"IsBonusLevel", &U::IsBonusLevel}, Field{"FirstTokenCount", &U::FirstTokenCount, 0},
                   Field{"SecondTokenCount", &U::SecondTokenCount, 0},
                   Field{"ThirdTokenCount", &U::ThirdTokenCount, 0},
                   Field{"ForthTokenCount", &U::ForthTokenCount, 0},
                   Field{"eventSkinPieceCollected", &U::eventSkinPieceCollected}});
}

constexpr auto FieldsOf(std::type_identity<SettingData>) {
    using S = SettingData;
    return std::tuple{Field{"Sound", &S::Sound},
                      Field{"Music", &S::Music},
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
    auto head =
        std::tuple{Field{"loadCompleteNewLevel", &S::loadCompleteNewLevel},
                   Field{"levelToLoad", &S::levelToLoad, 1}, Field{"additionMoney", &S::additionMoney},
                   Field{"TotalMoney", &S::TotalMoney}, Field{"obstaclesData", &S::obstaclesData}};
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
