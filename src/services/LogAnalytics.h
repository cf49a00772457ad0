// LogAnalytics.h: analytics events written to the log, one structured line each.
#pragma once

#include <string>

#include "services/ServiceInterfaces.h"

namespace sinkhole {

// Each event is one line in the "analytics" category: `event <prefix><name> {"param":value,...}`.
class LogAnalytics final : public IAnalytics {
public:
    explicit LogAnalytics(std::string eventPrefix = {}) : prefix_(std::move(eventPrefix)) {}
    void LogEvent(std::string_view name,
                  const nlohmann::json& parameters = nlohmann::json::object()) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    std::string prefix_;
};

}  // namespace sinkhole
