// PurchaseReceipt.cpp: reading the receipt records without exceptions: a bad receipt gives nothing.
#include "base/data/PurchaseReceipt.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace sinkhole {
namespace {

using Json = nlohmann::json;

// Reads receipts as JSON nested inside strings: GooglePurchase::FromJson parses the outer object,
// PayloadData::FromJson parses its Payload text, and ReadJsonData parses the json text inside
// that. Object, Text and Whole report failure through their return values, and a failure at one
// level makes the levels above it return nothing too. ApplePurchase stops after the outer object.
std::optional<Json> Object(std::string_view text) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A missing key keeps `out`; a present one must be a string.
bool Text(const Json& j, const char* key, std::string& out) {
    const auto it = j.find(key);
    // An explicit null counts as missing too.
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

template <class Int>
bool Whole(const Json& j, const char* key, Int& out) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    // Unlike in Text, an explicit null fails here, and so does 1.0, which the parser stores as a
    // float.
    if (!it->is_number_integer()) return false;
    const long long v = it->get<long long>();
    // The range is checked before narrowing, so 2147483648 is refused for a 32-bit int instead of
    // wrapping to a negative number.
    if (v < static_cast<long long>(std::numeric_limits<Int>::min()) ||
        v > static_cast<long long>(std::numeric_limits<Int>::max()))
        return false;
    out = static_cast<Int>(v);
    return true;
}

std::optional<JsonData> ReadJsonData(std::string_view text) {
    const std::optional<Json> j = Object(text);
    if (!j) return std::nullopt;
    JsonData d;
    // Fields go into a local record, so a failure halfway never hands out a partly filled one.
    if (!Text(*j, "orderId", d.orderId) || !Text(*j, "packageName", d.packageName) ||
        !Text(*j, "productId", d.productId) || !Whole(*j, "purchaseState", d.purchaseState) ||
        !Whole(*j, "purchaseTime", d.purchaseTime) || !Text(*j, "purchaseToken", d.purchaseToken))
        return std::nullopt;
    return d;
}

}  // namespace

std::optional<PayloadData> PayloadData::FromJson(std::string_view text) {
    const std::optional<Json> j = Object(text);
    if (!j) return std::nullopt;
    PayloadData p;
    if (!Text(*j, "json", p.json) || !Text(*j, "signature", p.signature)) return std::nullopt;
    // The type needs its full name because the member JsonData hides it in this scope. A missing
    // json field leaves empty text, which does not parse, so the whole payload is refused.
    std::optional<::sinkhole::JsonData> data = ReadJsonData(p.json);
    if (!data) return std::nullopt;
    p.JsonData = std::move(*data);
    return p;
}

std::optional<GooglePurchase> GooglePurchase::FromJson(std::string_view text) {
    const std::optional<Json> j = Object(text);
    if (!j) return std::nullopt;
    GooglePurchase g;
    if (!Text(*j, "Payload", g.Payload) || !Text(*j, "Store", g.Store) ||
        !Text(*j, "TransactionID", g.TransactionID))
        return std::nullopt;
    // With no payload text the nested record keeps its defaults, so callers should test
    // HasPayload() before using it.
    if (g.HasPayload()) {
        std::optional<::sinkhole::PayloadData> payload = PayloadData::FromJson(g.Payload);
        if (!payload) return std::nullopt;
        g.PayloadData = std::move(*payload);
    }
    return g;
}

std::optional<ApplePurchase> ApplePurchase::FromJson(std::string_view text) {
    const std::optional<Json> j = Object(text);
    if (!j) return std::nullopt;
    // Payload is kept as the raw string and its contents are not examined.
    ApplePurchase a;
    if (!Text(*j, "Payload", a.Payload) || !Text(*j, "Store", a.Store) ||
        !Text(*j, "TransactionID", a.TransactionID))
        return std::nullopt;
    return a;
}

}  // namespace sinkhole
