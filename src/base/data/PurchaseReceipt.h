// PurchaseReceipt.h: the store's purchase receipt records: the outer record, its payload (whose `json`
// field is itself JSON text) and the purchase data inside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sinkhole {

// The store's purchase data.
struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int purchaseState = 0;  // 0 purchased, 1 cancelled, 2 pending
    std::int64_t purchaseTime = 0;
    std::string purchaseToken;

    static constexpr int kPurchased = 0;
    static constexpr int kPending = 2;
};

struct PayloadData {
    std::string json;  // the purchase data as JSON text, as the store signed it
    ::sinkhole::JsonData JsonData;
    std::string signature;

    // The record with `json` parsed into JsonData; nothing when either text is not what it must be.
    static std::optional<PayloadData> FromJson(std::string_view text);
};

struct GooglePurchase {
    std::string Payload;  // the payload record as JSON text; empty for receipts of other stores
    ::sinkhole::PayloadData PayloadData;
    std::string Store;
    std::string TransactionID;

    // The record with its payload parsed; nothing when the receipt is not JSON, a field has the wrong type,
    // or the payload is present but unreadable. A receipt without a payload parses (HasPayload() false).
    static std::optional<GooglePurchase> FromJson(std::string_view text);
    bool HasPayload() const { return !Payload.empty(); }
};

struct ApplePurchase {
    std::string Payload;
    std::string Store;
    std::string TransactionID;

    static std::optional<ApplePurchase> FromJson(std::string_view text);
};

}  // namespace sinkhole
