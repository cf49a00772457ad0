// MoneyInPlay.cpp: the waiting amounts in reusable slots, their moves, credits and the books.
#include "game/MoneyInPlay.h"

#include "game/RuntimeData.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace {
// Keeps the books for money that is earned but not yet credited. Enter puts an amount in a slot
// and hands out a ticket, Move changes its state, and Credit or Drop ends it through Leave, which
// recycles the slot. Sums and counts per state are updated with each step, so totals never need a
// walk over the slots. Credits go into the bound runtime data, and the amounts stay waiting while
// none is bound.
constexpr std::size_t kReservedSlots = 512;  // a full pad and queue without growing in play
}

const char* MoneySourceName(MoneySource source) {
    switch (source) {
        case MoneySource::Bundle:
            return "bundle";
        case MoneySource::LevelEndSale:
            return "level end sale";
        case MoneySource::PadSweep:
            return "pad sweep";
        case MoneySource::DirectSale:
            return "direct sale";
        case MoneySource::Reward:
            return "reward";
        case MoneySource::Refund:
            return "refund";
        case MoneySource::DefeatReward:
            return "defeat reward";
    }
    return "?";
}

const char* MoneyStateName(MoneyState state) {
    switch (state) {
        case MoneyState::Held:
            return "held";
        case MoneyState::ToPad:
            return "flying to the pad";
        case MoneyState::OnPad:
            return "on the pad";
        case MoneyState::Queued:
            return "queued";
        case MoneyState::ToCounter:
            return "flying to the counter";
    }
    return "?";
}

MoneyInPlay::MoneyInPlay() {
    entries_.reserve(kReservedSlots);
    free_.reserve(kReservedSlots);
}

void MoneyInPlay::Bind(RuntimeData* runtime) {
    // The old subscription goes first, so level changes in the previous runtime data can no longer
    // reset levelStart_.
    levelChanged_.Dispose();
    runtime_ = runtime;
    levelStart_ = CreditedTotal();
    if (runtime_ != nullptr)
        levelChanged_ = runtime_->Level.Subscribe([this](int) { levelStart_ = CreditedTotal(); });
}

MoneyInPlay* MoneyInPlay::Of(World& world) {
    return world.GetService<MoneyInPlay>();
}

MoneyInPlay::Entry* MoneyInPlay::Find(MoneyTicket ticket) {
    if (!ticket.Valid() || ticket.slot >= entries_.size()) return nullptr;
    Entry& entry = entries_[ticket.slot];
    // A slot is reused, so being live is not enough: the generation must match too, or an old
    // ticket would reach the new amount in its slot.
    return entry.live && entry.generation == ticket.generation ? &entry : nullptr;
}

const MoneyInPlay::Entry* MoneyInPlay::Find(MoneyTicket ticket) const {
    return const_cast<MoneyInPlay*>(this)->Find(ticket);
}

MoneyTicket MoneyInPlay::Enter(MoneyState state, double amount) {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slot];
    entry.amount = amount;
    entry.state = state;
    entry.live = true;
    waiting_[static_cast<std::size_t>(state)] += amount;
    ++counts_[static_cast<std::size_t>(state)];
    entered_ += amount;
    // The generation is taken as it stands, because Leave already raised it when the slot was last
    // freed.
    return MoneyTicket{slot, entry.generation};
}

// Shifts the amount between the sums of two states; entered_ stays as it is, since no new money
// came in.
bool MoneyInPlay::Move(MoneyTicket ticket, MoneyState to) {
    Entry* entry = Find(ticket);
    if (entry == nullptr) return false;
    const auto from = static_cast<std::size_t>(entry->state);
    waiting_[from] -= entry->amount;
    --counts_[from];
    entry->state = to;
    waiting_[static_cast<std::size_t>(to)] += entry->amount;
    ++counts_[static_cast<std::size_t>(to)];
    return true;
}

void MoneyInPlay::Leave(Entry& entry, std::uint32_t slot) {
    const auto state = static_cast<std::size_t>(entry.state);
    waiting_[state] -= entry.amount;
    --counts_[state];
    if (counts_[state] == 0) waiting_[state] = 0.0;  // no rounding dust left behind
    entry.live = false;
    entry.amount = 0.0;
    // Raising the generation ends all tickets to this slot. On overflow it skips 0, which marks an
    // invalid ticket.
    if (++entry.generation == 0) entry.generation = 1;
    free_.push_back(slot);
}

double MoneyInPlay::Factor(MoneyState state) const {
    const bool buffed = runtime_ != nullptr && runtime_->SellingBuffCounter.Value() > 0;
    // The factor is a single-precision 1.2, widened: 10 credits 12.000000476837158.
    if (state != MoneyState::Queued) return 1.0;
    // Buff and bonus multiply: 10 queued with the buff on and a bonus of 0.05 credits about 10 ×
    // 1.2 × 1.05 = 12.6.
    return (buffed ? static_cast<double>(kSellingBuffFactor) : 1.0) * (1.0 + incomeBonus_);
}

double MoneyInPlay::Credit(MoneyTicket ticket, MoneySource source) {
    Entry* entry = Find(ticket);
    if (entry == nullptr) return 0.0;
    if (runtime_ == nullptr) {
        log::Error("money", entry->amount, " not credited (", MoneySourceName(source),
                   "): no runtime data bound; it goes on waiting");
        return 0.0;
    }
    // Amount and factor are read before Leave, which sets the amount to zero.
    const double raw = entry->amount;
    const double credited = raw * Factor(entry->state);
    Leave(*entry, ticket.slot);
    creditedRaw_ += raw;
    credited_[static_cast<std::size_t>(source)] += credited;
    // Money changes last, so code reacting to it finds the books settled and this amount no longer
    // waiting.
    runtime_->Money.Set(runtime_->Money.Value() + credited);
    return credited;
}

// Passes through a slot so that the amount also counts as entered. ToCounter has a factor of 1, so
// it is credited unchanged.
double MoneyInPlay::CreditNow(double amount, MoneySource source) {
    return Credit(Enter(MoneyState::ToCounter, amount), source);
}

double MoneyInPlay::CreditAll(MoneyState state, MoneySource source) {
    double total = 0.0;
    // Goes by index and rereads the size, because a reaction to the Money change may enter new
    // amounts and grow the vector. The entry reference is not used after Credit for the same
    // reason.
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
        const Entry& entry = entries_[slot];
        if (entry.live && entry.state == state) total += Credit(MoneyTicket{slot, entry.generation}, source);
    }
    return total;
}

void MoneyInPlay::Drop(MoneyTicket ticket) {
    Entry* entry = Find(ticket);
    if (entry == nullptr) return;
    // Logged and counted before Leave clears the amount.
    log::Warn("money", entry->amount, " ", MoneyStateName(entry->state), " left play unpaid");
    dropped_ += entry->amount;
    Leave(*entry, ticket.slot);
}

bool MoneyInPlay::IsWaiting(MoneyTicket ticket) const {
    return Find(ticket) != nullptr;
}

double MoneyInPlay::Amount(MoneyTicket ticket) const {
    const Entry* entry = Find(ticket);
    return entry != nullptr ? entry->amount : 0.0;
}

// Applies the factor to each state's sum, which changes only the queued one: 10 held and 10 queued
// with the buff on and no bonus give about 22.
double MoneyInPlay::Waiting() const {
    double total = 0.0;
    for (std::size_t state = 0; state < kMoneyStateCount; ++state)
        total += waiting_[state] * Factor(static_cast<MoneyState>(state));
    return total;
}

double MoneyInPlay::WaitingRaw() const {
    double total = 0.0;
    for (const double amount : waiting_) total += amount;
    return total;
}

double MoneyInPlay::CreditedTotal() const {
    double total = 0.0;
    for (const double amount : credited_) total += amount;
    return total;
}

}  // namespace sinkhole
