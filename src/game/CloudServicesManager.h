// CloudServicesManager.h: starts the platform's cloud services core with its environment name.
#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace sinkhole {

// Initialize returns at once; the core completes its start later and failures are not reported.
class CloudServicesManager final : public Component {
public:
    std::string environment = "production";

    void Initialize();
};

}  // namespace sinkhole
