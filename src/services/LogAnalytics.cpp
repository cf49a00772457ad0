// LogAnalytics.cpp: one log line per analytics event.
#include "services/LogAnalytics.h"

#include "platform/log/Log.h"

namespace sinkhole {

// Writes analytics calls as text lines in the log; only event names get the prefix, not user
// properties.
void LogAnalytics::LogEvent(std::string_view name, const nlohmann::json& parameters) {
    // The conditional yields a temporary that the reference keeps alive; null parameters thus
    // print as {}.
    const nlohmann::json& params = parameters.is_null() ? nlohmann::json::object() : parameters;
    log::Info("analytics", "event ", prefix_, name, " ",
              params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LogAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Wrapping the value in json quotes and escapes it.
    log::Info(
        "analytics", "user_property ", name, " ",
        nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace sinkhole
