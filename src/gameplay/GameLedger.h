// GameLedger.h: the game's own bookkeeping of props and money, checked against what the holder and the hole
// report.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sinkhole {

class MoneyInPlay;

// Each side records its own events: the holder what it caught and gave up, the hole what it credited.
// Check() compares the tallies with the live counts (`held`, `queued`) and names every rule that broke:
//   props swallowed = props held + props sold;
//   money of the bundles swallowed = money released from the credit queue + money still queued;
//   money credited = each released amount, times 1.2 when the selling buff was on, times (1 + the worn
//   skin's income bonus);
//   the money owner's books: money that entered play = money credited + money waiting + money dropped.
class GameLedger {
public:
    static constexpr double kTolerance = 1e-6;  // relative, for sums of doubles

    std::function<int()> held;  // props in the holder now (set by the holder)
    std::function<double()> queued;  // money waiting in the credit queue now (set by the hole)
    const MoneyInPlay* money = nullptr;  // the owner of money in play (set by whoever builds the game)

    void PropSwallowed() { ++propsSwallowed_; }
    void PropSold() { ++propsSold_; }
    void BundleSwallowed(double value) { bundleMoney_ += value; }
    // One queued amount credited: what was queued, what Money rose by, whether the buff was on and the income
    // bonus in force.
    void MoneyCredited(double raw, double credited, bool buffed, double incomeBonus = 0.0);

    int PropsSwallowed() const { return propsSwallowed_; }
    int PropsSold() const { return propsSold_; }
    double BundleMoney() const { return bundleMoney_; }
    double CreditedMoney() const { return credited_; }

    // The broken rules, one line each; empty when all hold.
    std::vector<std::string> Check() const;

private:
    int propsSwallowed_ = 0;
    int propsSold_ = 0;
    double bundleMoney_ = 0.0;
    double released_ = 0.0;
    double credited_ = 0.0;
    double expectedCredit_ = 0.0;
};

}  // namespace sinkhole
