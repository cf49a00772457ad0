// PurchaseReceiptTest.cpp: the store's nested receipt records read back, and bad receipts giving nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/data/PurchaseReceipt.h"

namespace sinkhole {
namespace {

// Builds store receipts and checks what the purchase readers make of good, incomplete and broken
// ones. A receipt is JSON within JSON: the purchase data is dumped to a string inside the payload,
// which is dumped to a string inside the outer object. The reader has to parse each layer in turn,
// and a fault in an inner one makes the whole result empty.
std::string Receipt(const nlohmann::json& data) {
    const nlohmann::json payload{{"json", data.dump()}, {"signature", "c2lnbmF0dXJl"}};
    return nlohmann::json{{"Payload", payload.dump()}, {"Store", "SimulatedStore"}, {"TransactionID", "ORD.1"}}
        .dump();
}

TEST(PurchaseReceipt, TheNestedPayloadAndItsPurchaseDataAreRead) {
    const std::string text = Receipt({{"orderId", "ORD.1"},
                                      {"packageName", "com.quillfox.starter"},
                                      {"productId", "com.quillfox.starter.noads"},
                                      {"purchaseState", 0},
                                      {"purchaseTime", 1700000000123LL},
                                      {"purchaseToken", "tok"}});
    const std::optional<GooglePurchase> g = GooglePurchase::FromJson(text);
    ASSERT_TRUE(g.has_value());
    EXPECT_TRUE(g->HasPayload());
    EXPECT_EQ(g->Store, "SimulatedStore");
    EXPECT_EQ(g->PayloadData.signature, "c2lnbmF0dXJl");
    EXPECT_EQ(g->PayloadData.JsonData.productId, "com.quillfox.starter.noads");
    // The time in milliseconds needs 64 bits; a 32-bit integer ends at 2147483647.
    EXPECT_EQ(g->PayloadData.JsonData.purchaseTime, 1700000000123LL);
    // The purchase data is handed on as the store signed it: the same text.
    EXPECT_EQ(nlohmann::json::parse(g->PayloadData.json)["purchaseToken"], "tok");
    // The same text must also be readable as an ApplePurchase; only success is checked here.
    EXPECT_TRUE(ApplePurchase::FromJson(text).has_value());
}

TEST(PurchaseReceipt, AReceiptWithoutPayloadParsesButSaysSo) {
    const std::optional<GooglePurchase> g =
        GooglePurchase::FromJson(R"({"Store":"AppleAppStore","TransactionID":"1"})");
    ASSERT_TRUE(g.has_value());
    // A successful parse does not promise purchase data, so callers have to ask HasPayload before
    // they rely on PayloadData.
    EXPECT_FALSE(g->HasPayload());
}

TEST(PurchaseReceipt, BadReceiptsGiveNothing) {
    // The faults sit at different depths: a wrong type in the outer object, a payload that is not
    // JSON, or purchase data with a numeric productId. The purchaseState of 99999999999 is a valid
    // number but does not fit 32 bits.
    const std::string bad[] = {
        "",
        "{\"Payload\": \"{\\\"json\\\": ",  // cut short
        "[1, 2]",
        R"({"Payload": 7})",
        R"({"Payload": "not json"})",
        R"({"Payload": "{\"json\": \"{\\\"productId\\\": 5}\", \"signature\": \"s\"}"})",
        R"({"Payload": "{\"json\": \"{}\", \"signature\": 3}"})",
        R"({"Payload": "{\"json\": \"{\\\"purchaseState\\\": 99999999999}\"}"})",
        R"({"Payload": "{\"json\": \"[]\"}"})",
        R"({"Store": ["SimulatedStore"]})",
    };
    for (const std::string& text : bad) EXPECT_FALSE(GooglePurchase::FromJson(text).has_value()) << text;
}

}  // namespace
}  // namespace sinkhole
