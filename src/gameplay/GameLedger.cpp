// GameLedger.cpp: the tallies and the rules they must keep.
#include "gameplay/GameLedger.h"

#include "game/MoneyInPlay.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace sinkhole {

namespace {
// Adds up what the holder and the hole report and compares the sums with the live counts.
// MoneyCredited grows three running totals for each credited amount; Check sets them against the
// `held` and `queued` callbacks and the money owner's books, and returns one line for each rule
// that fails. Prop counts must match exactly, while money goes through Near, whose tolerance is
// relative for large sums and absolute when both sides are below 1.
bool Near(double a, double b) {
    return std::abs(a - b) <= GameLedger::kTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}
}  // namespace

void GameLedger::MoneyCredited(double raw, double credited, bool buffed, double incomeBonus) {
    released_ += raw;
    credited_ += credited;
    // The income bonus multiplies the buffed amount: raw 100 with the buff and a bonus of 0.5
    // expects about 180.
    expectedCredit_ += (buffed ? raw * static_cast<double>(1.2f) : raw) * (1.0 + incomeBonus);
}

std::vector<std::string> GameLedger::Check() const {
    std::vector<std::string> broken;
    const int heldNow = held ? held() : 0;
    if (propsSwallowed_ != heldNow + propsSold_) {
        std::ostringstream line;
        line << "props swallowed (" << propsSwallowed_ << ") != props held (" << heldNow << ") + props sold ("
             << propsSold_ << ")";
        broken.push_back(line.str());
    }
    // Without the callback the queue counts as empty, so the rule then holds only once all bundle
    // money was released.
    const double queuedNow = queued ? queued() : 0.0;
    if (!Near(bundleMoney_, released_ + queuedNow)) {
        std::ostringstream line;
        // 17 digits tell any two different doubles apart; the default six could print both sides
        // alike.
        line.precision(17);
        line << "money of the bundles swallowed (" << bundleMoney_ << ") != money released (" << released_
             << ") + money queued (" << queuedNow << ")";
        broken.push_back(line.str());
    }
    if (!Near(credited_, expectedCredit_)) {
        std::ostringstream line;
        line.precision(17);
        line << "money credited (" << credited_ << ") != the released amounts with the selling buff ("
             << expectedCredit_ << ")";
        broken.push_back(line.str());
    }
    if (money != nullptr) {
        const double accounted = money->CreditedRaw() + money->WaitingRaw() + money->Dropped();
        if (!Near(money->Entered(), accounted)) {
            std::ostringstream line;
            line.precision(17);
            line << "money that entered play (" << money->Entered() << ") != credited ("
                 << money->CreditedRaw() << ") + waiting (" << money->WaitingRaw() << ") + dropped ("
                 << money->Dropped() << ")";
            broken.push_back(line.str());
        }
    }
    return broken;
}

}  // namespace sinkhole
