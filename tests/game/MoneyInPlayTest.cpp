// MoneyInPlayTest.cpp: amounts waiting under tickets, their credits with the selling buff, and the books.
#include <gtest/gtest.h>

#include "base/data/GameData.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"

namespace sinkhole {
namespace {

// Binds a ledger of money in play to a real runtime data, so that credits land in a balance the
// tests can read. Money enters under a ticket, moves between states, and ends either credited or
// dropped; Balanced checks that the sum of these ends and what still waits equals what entered.
// The tests call it after their credits and drops.
struct Books {
    GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
    // Built from data, which therefore has to be declared first.
    RuntimeData runtime{data, nullptr, DateTime::FromUnixSeconds(1'700'000'000)};
    MoneyInPlay money;
    Books() { money.Bind(&runtime); }
    bool Balanced() const {
        // Raw amounts leave the buff out: a 40 credited as 48 still counts as 40 here, otherwise
        // the buffed part would look like money from nowhere.
        return std::abs(money.Entered() - (money.CreditedRaw() + money.WaitingRaw() + money.Dropped())) <
               1e-9;
    }
};

TEST(MoneyInPlay, ASalesPriceWaitsThroughEveryStateAndIsCreditedOnceWithTheBuffOnlyFromTheQueue) {
    Books b;
    const MoneyTicket ticket = b.money.Enter(MoneyState::Held, 40.0);
    for (const MoneyState state : {MoneyState::ToPad, MoneyState::OnPad, MoneyState::Queued}) {
        ASSERT_TRUE(b.money.Move(ticket, state));
        EXPECT_DOUBLE_EQ(b.money.Waiting(state), 40.0);
        EXPECT_DOUBLE_EQ(b.money.Waiting(), 40.0);
    }
    b.runtime.SellingBuffCounter.Set(3);
    // The factor is the float 1.2f widened to double, slightly more than 1.2. Writing 40 * 1.2
    // would miss by about 0.000002, too much for EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(b.money.Waiting(), 40.0 * static_cast<double>(1.2f))
        << "what the queue would credit now";
    EXPECT_DOUBLE_EQ(b.money.Credit(ticket, MoneySource::Bundle), 40.0 * static_cast<double>(1.2f));
    EXPECT_DOUBLE_EQ(b.runtime.Money.Value(), 40.0 * static_cast<double>(1.2f));
    // A spent ticket does nothing, also once its slot is reused.
    const MoneyTicket next = b.money.Enter(MoneyState::OnPad, 7.0);
    // The slot is the same but the old ticket must not reach the new 7.0, so a slot number alone
    // does not identify a ticket.
    EXPECT_EQ(next.slot, ticket.slot);
    EXPECT_DOUBLE_EQ(b.money.Credit(ticket, MoneySource::Bundle), 0.0);
    EXPECT_FALSE(b.money.Move(ticket, MoneyState::Queued));
    EXPECT_DOUBLE_EQ(b.money.Waiting(MoneyState::OnPad), 7.0);
    // Held and pad money is not buffed.
    EXPECT_DOUBLE_EQ(b.money.Credit(next, MoneySource::PadSweep), 7.0);
    EXPECT_DOUBLE_EQ(b.money.Credited(MoneySource::PadSweep), 7.0);
    EXPECT_TRUE(b.Balanced());
}

TEST(MoneyInPlay, FlightsCutShortArePaidAndWhatLeavesUnpaidStaysOnTheBooks) {
    Books b;
    b.money.Enter(MoneyState::ToCounter, 100.0);
    b.money.Enter(MoneyState::ToCounter, 100.0);
    const MoneyTicket held = b.money.Enter(MoneyState::Held, 30.0);
    EXPECT_DOUBLE_EQ(b.money.CreditAll(MoneyState::ToCounter, MoneySource::Refund), 200.0);
    EXPECT_EQ(b.money.Count(MoneyState::ToCounter), 0);
    b.money.Drop(held);
    EXPECT_DOUBLE_EQ(b.money.Dropped(), 30.0);
    EXPECT_DOUBLE_EQ(b.money.Waiting(), 0.0);
    EXPECT_DOUBLE_EQ(b.runtime.Money.Value(), 200.0);
    EXPECT_TRUE(b.Balanced());

    // Unbound (between two modes), a credit waits instead of being lost, and is paid once bound again.
    b.money.Bind(nullptr);
    // Zero is returned because nothing was paid yet; the 5.0 is parked in ToCounter, where the
    // later CreditAll finds it and brings the balance from 200 to 205.
    EXPECT_DOUBLE_EQ(b.money.CreditNow(5.0, MoneySource::Reward), 0.0);
    EXPECT_DOUBLE_EQ(b.money.Waiting(MoneyState::ToCounter), 5.0);
    b.money.Bind(&b.runtime);
    EXPECT_DOUBLE_EQ(b.money.CreditAll(MoneyState::ToCounter, MoneySource::Refund), 5.0);
    EXPECT_DOUBLE_EQ(b.runtime.Money.Value(), 205.0);
    EXPECT_TRUE(b.Balanced());
}

}  // namespace
}  // namespace sinkhole
