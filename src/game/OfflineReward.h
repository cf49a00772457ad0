// OfflineReward.h: the reward for time away: how long the player was gone, what it pays, and the launch's
// one offer of it.
#pragma once

#include <optional>

#include "base/data/DateTime.h"

namespace sinkhole {

inline constexpr double kOfflineRewardMinHours = 1.0;

// Hours from the last log-out to now when they earn a reward (an hour or more, no upper limit); nothing
// for less, for a log-out time in the future (the clock moved back) or one before the year 2000 (a clock
// that was never set).
std::optional<double> OfflineHoursAway(DateTime lastLogOut, DateTime now);

// A level's income times hours away / 32 (an eighth of it, a quarter of that, per hour).
double OfflineRewardFor(double totalIncome, double hours);

// Kept by the game manager for the whole launch, so a second level manager (a return from the seasonal
// mode) never offers it again. While an offer waits unpaid, leaving keeps the old log-out time, so a
// game closed with the popup open offers it again next time.
class OfflineRewardOffer {
public:
    // True once per launch: the first call with hours that earn a reward.
    bool Offer(double hoursAway);
    // The claim's coins are in the money owner (saved with the level and paid at quit): leaving may write
    // the log-out time again.
    void Paid() { unpaid_ = false; }
    bool Offered() const { return offered_; }
    bool Unpaid() const { return unpaid_; }
    double Hours() const { return hours_; }

private:
    double hours_ = 0.0;
    bool offered_ = false;
    bool unpaid_ = false;
};

}  // namespace sinkhole
