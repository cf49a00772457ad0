// MoneyInPlay.h: the one owner of money on its way to the player: each amount from the moment it is
// earned until it is credited, and every credit with its source.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/reactive/Subscription.h"

namespace sinkhole {

class RuntimeData;
class World;

// Where an amount waits. A sold prop's price goes Held -> ToPad -> OnPad -> Queued -> credited; a reward's
// coins go ToCounter -> credited.
enum class MoneyState : std::uint8_t {
    Held,  // a prop in the holder under the hole, worth its price
    ToPad,  // a prop flying from the hole to the selling pad
    OnPad,  // a money bundle on a pile (or loose on the map)
    Queued,  // a bundle swallowed, in the hole's credit queue (the selling buff counts when credited)
    ToCounter,  // coins or icons flying into the money counter
};
inline constexpr std::size_t kMoneyStateCount = 5;

// Why money reached the player.
enum class MoneySource : std::uint8_t {
    Bundle,  // a queued bundle credited by the hole
    LevelEndSale,  // held and flying props sold at once when the level ends
    PadSweep,  // bundles left on the pad collected when the level ends
    DirectSale,  // a sale the pad could not turn into a bundle
    Reward,  // coins or icons arriving at the counter
    Refund,  // money in flight credited at once because its flight ended early (quit, scene change)
    DefeatReward,  // the defeat screen's consolation money
};
inline constexpr std::size_t kMoneySourceCount = 7;
const char* MoneySourceName(MoneySource source);
const char* MoneyStateName(MoneyState state);

// A claim on one waiting amount. A ticket outlives its amount safely: once credited or dropped, every
// call with it does nothing.
struct MoneyTicket {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no ticket
    bool Valid() const { return generation != 0; }
};

// Owned by the game manager, which binds it to the active mode's runtime data; reached as a world
// service. Spending goes straight through RuntimeData::Money; every amount the player earns comes
// through here. Saving reads Waiting() and changes nothing.
class MoneyInPlay {
public:
    static constexpr float kSellingBuffFactor = 1.2f;

    MoneyInPlay();
    MoneyInPlay(const MoneyInPlay&) = delete;
    MoneyInPlay& operator=(const MoneyInPlay&) = delete;

    // The runtime data credits go into (and whose selling buff counts); null: credits wait until bound.
    // The level's earnings count from the binding and from every change of its level number.
    void Bind(RuntimeData* runtime);
    RuntimeData* Runtime() const { return runtime_; }

    // The worn skin's income bonus (0.05: 5 % more): every queued bundle credits (1 + bonus) times its amount,
    // beside the selling buff. Negative values count as 0.
    void SetIncomeBonus(double fraction) { incomeBonus_ = fraction > 0.0 ? fraction : 0.0; }
    double IncomeBonus() const { return incomeBonus_; }

    // A new amount waits in `state`.
    MoneyTicket Enter(MoneyState state, double amount);
    // The amount moves on; false (and nothing moves) for a ticket that is no longer valid.
    bool Move(MoneyTicket ticket, MoneyState to);
    // Credits the amount (when it was queued: times the selling buff while it is on, and times the income
    // bonus) and ends the ticket. Returns what Money rose by; 0 for a ticket no longer valid, or while nothing is bound (the
    // amount then goes on waiting).
    double Credit(MoneyTicket ticket, MoneySource source);
    // Money earned with nothing to wait for.
    double CreditNow(double amount, MoneySource source);
    // Credits every amount waiting in `state` (money in flight whose flight is cut short).
    double CreditAll(MoneyState state, MoneySource source);
    // The amount leaves play unpaid (counted apart, so the books show it).
    void Drop(MoneyTicket ticket);

    bool IsWaiting(MoneyTicket ticket) const;
    double Amount(MoneyTicket ticket) const;
    // What every waiting amount would credit now: the sum the level snapshot adds to Money.
    double Waiting() const;
    // The raw amounts waiting in one state (the selling buff not applied).
    double Waiting(MoneyState state) const { return waiting_[static_cast<std::size_t>(state)]; }
    int Count(MoneyState state) const { return counts_[static_cast<std::size_t>(state)]; }

    // The books, in raw amounts (before the selling buff): entered = credited + waiting + dropped.
    double Entered() const { return entered_; }
    double CreditedRaw() const { return creditedRaw_; }
    double WaitingRaw() const;
    // What Money rose by, per source and in all.
    double Credited(MoneySource source) const { return credited_[static_cast<std::size_t>(source)]; }
    double CreditedTotal() const;
    // Credited since the level in play began (or since the game was bound, for a level resumed from a save).
    double CreditedThisLevel() const { return CreditedTotal() - levelStart_; }
    double Dropped() const { return dropped_; }

    static MoneyInPlay* Of(World& world);

private:
    struct Entry {
        double amount = 0.0;
        std::uint32_t generation = 1;
        MoneyState state = MoneyState::Held;
        bool live = false;
    };
    Entry* Find(MoneyTicket ticket);
    const Entry* Find(MoneyTicket ticket) const;
    double Factor(MoneyState state) const;
    void Leave(Entry& entry, std::uint32_t slot);

    RuntimeData* runtime_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::array<double, kMoneyStateCount> waiting_{};
    std::array<int, kMoneyStateCount> counts_{};
    std::array<double, kMoneySourceCount> credited_{};
    double entered_ = 0.0;
    double creditedRaw_ = 0.0;
    double dropped_ = 0.0;
    double levelStart_ = 0.0;
    double incomeBonus_ = 0.0;
    Subscription levelChanged_;
};

}  // namespace sinkhole
