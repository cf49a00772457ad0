// GameLedgerTest.cpp: the ledger names each rule the books break, and only those.
#include <gtest/gtest.h>

#include "gameplay/GameLedger.h"

namespace sinkhole {
namespace {

TEST(GameLedger, NamesEachBrokenRule) {
    GameLedger ledger;
    int held = 1;
    double queued = 10.0;
    ledger.held = [&] { return held; };
    ledger.queued = [&] { return queued; };
    ledger.PropSwallowed();
    ledger.PropSwallowed();
    ledger.PropSold();
    ledger.BundleSwallowed(10.0);
    ledger.BundleSwallowed(10.0);
    ledger.MoneyCredited(10.0, 10.0 * static_cast<double>(1.2f), true);
    EXPECT_TRUE(ledger.Check().empty());

    held = 0;  // a prop vanished from the holder
    queued = 0.0;  // an amount left the queue uncredited
    ledger.MoneyCredited(5.0, 6.0, false);  // credited more than it was worth
    const auto broken = ledger.Check();
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_NE(broken[0].find("props swallowed (2)"), std::string::npos) << broken[0];
    EXPECT_NE(broken[1].find("bundles swallowed"), std::string::npos) << broken[1];
    EXPECT_NE(broken[2].find("money credited"), std::string::npos) << broken[2];
}

}  // namespace
}  // namespace sinkhole
