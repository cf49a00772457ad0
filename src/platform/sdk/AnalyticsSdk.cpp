// AnalyticsSdk.cpp: what the simulated analytics and attribution SDKs write to the event log.
#include "platform/sdk/AnalyticsSdk.h"

#include "platform/log/Log.h"
#include "platform/prefs/EventLog.h"

namespace sinkhole {
namespace {

// Turns analytics and attribution calls into entries of the event log, with the parameters written
// as compact JSON text. Both classes tolerate a null log by writing no entries, and attribution
// also drops its events until Start has succeeded.
std::string Dump(const nlohmann::json& parameters) {
    // Anything but an object, null included, is logged as {}. The conditional yields a temporary,
    // whose life the reference extends to the end of the function.
    const nlohmann::json& object = parameters.is_object() ? parameters : nlohmann::json::object();
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw, and a bad string could then break the caller.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void AnalyticsSdk::LogEvent(std::string_view name, const nlohmann::json& parameters) {
    if (name.empty()) {
        log::Warn("analytics", "an event without a name is refused");
        return;
    }
    if (log_ != nullptr) log_->Log(kSdk, name, Dump(parameters));
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    // The map's transparent comparison finds a string_view without building a string. A first
    // value is stored and logged even if it is empty, since only an existing equal entry returns
    // early.
    auto found = properties_.find(name);
    if (found != properties_.end() && found->second == value) return;
    properties_[std::string(name)] = std::string(value);
    if (log_ != nullptr) log_->Log(kSdk, "user_property", Dump({{"name", name}, {"value", value}}));
}

bool AttributionSdk::Start(std::string_view devKey, std::string_view appId, std::string_view host) {
    // Refusal leaves started_ as it was. If both are missing, the message names just the developer
    // key.
    if (devKey.empty() || appId.empty()) {
        log::Info("attribution", "not started: the settings give no ",
                  devKey.empty() ? "developer key" : "app id");
        return false;
    }
    started_ = true;
    log::Info("attribution", "started for app ", appId, host.empty() ? "" : " through ", host);
    if (log_ != nullptr) log_->Log(kSdk, "start", Dump({{"app_id", appId}}));
    return true;
}

void AttributionSdk::LogEvent(std::string_view name, const nlohmann::json& parameters) {
    if (!started_ || log_ == nullptr) return;
    log_->Log(kSdk, name, Dump(parameters));
}

void AttributionSdk::ValidateAndLogInAppPurchase(std::string_view publicKey, std::string_view signature,
                                                 std::string_view purchaseData, std::string_view price,
                                                 std::string_view currency) {
    if (!started_ || log_ == nullptr) return;
    // The "validated" flag records that all three texts are non-empty; their contents are not
    // examined.
    const bool complete = !publicKey.empty() && !signature.empty() && !purchaseData.empty();
    log_->Log(kSdk, "purchase", Dump({{"price", price}, {"currency", currency}, {"validated", complete}}));
}

}  // namespace sinkhole
