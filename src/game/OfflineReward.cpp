// OfflineReward.cpp: hours away, the reward's amount and the launch's one offer.
#include "game/OfflineReward.h"

namespace sinkhole {
namespace {

// Works out how long the player was away, what that time pays and whether this launch may still
// offer it.
const DateTime kYear2000 = DateTime::FromUnixSeconds(946'684'800);  // 2000-01-01T00:00:00Z

}  // namespace

std::optional<double> OfflineHoursAway(DateTime lastLogOut, DateTime now) {
    if (lastLogOut < kYear2000 || lastLogOut > now) return std::nullopt;
    const double hours =
        static_cast<double>(now.ticks - lastLogOut.ticks) / (DateTime::kTicksPerSecond * 3600.0);
    if (hours < kOfflineRewardMinHours) return std::nullopt;
    return hours;
}

// An income of 1600 and 2 hours away pay 1600 × 0.125 × 2 × 0.25 = 100.
double OfflineRewardFor(double totalIncome, double hours) {
    return totalIncome * 0.125 * hours * 0.25;
}

bool OfflineRewardOffer::Offer(double hoursAway) {
    // Later calls leave the first offer's hours and unpaid state untouched.
    if (offered_) return false;
    offered_ = true;
    unpaid_ = true;
    hours_ = hoursAway;
    return true;
}

}  // namespace sinkhole
