// SdkServices.cpp: each call handed to its SDK as it stands.
#include "services/SdkServices.h"

#include "platform/log/Log.h"

namespace sinkhole {

// Passes each service call straight to the SDK object the service owns, with no checks or changes
// on the way. Only analytics events also leave a debug line, which names the event but leaves out
// its parameters.
void SdkAnalytics::LogEvent(std::string_view name, const nlohmann::json& parameters) {
    sdk_.LogEvent(name, parameters);
    log::Debug("analytics", "event ", name);
}

void SdkAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    sdk_.SetUserProperty(name, value);
}

void SdkAttribution::Start(const AttributionStart& start) {
    // The struct is unpacked without a log line, because devKey must never be logged.
    sdk_.Start(start.devKey, start.appId, start.host);
}

void SdkAttribution::LogEvent(std::string_view name, const nlohmann::json& parameters) {
    sdk_.LogEvent(name, parameters);
}

void SdkAttribution::ValidateAndLogInAppPurchase(std::string_view publicKey, std::string_view signature,
                                                 std::string_view purchaseData, std::string_view price,
                                                 std::string_view currency) {
    sdk_.ValidateAndLogInAppPurchase(publicKey, signature, purchaseData, price, currency);
}

}  // namespace sinkhole
