// ScreenReport.h: where the main screen's settings button is and whether its popup is open, for tests through a real screen.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sinkhole {

// Adds "settings_button" (its centre in content pixels, while the main screen shows it) and "settings_open"
// to the run report.
void AddScreenToReport(nlohmann::json& report);

}  // namespace sinkhole
