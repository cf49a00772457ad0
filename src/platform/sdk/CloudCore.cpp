// CloudCore.cpp: the asynchronous start of the cloud services core.
#include "platform/sdk/CloudCore.h"

#include "platform/log/Log.h"

namespace sinkhole {

void CloudCore::Initialize(std::string_view environment) {
    if (starting_ || initialised_) return;
    environment_ = std::string(environment);
    starting_ = true;
}

void CloudCore::Update() {
    if (!starting_) return;
    starting_ = false;
    initialised_ = true;
    log::Info("cloud", "cloud services started in the ", environment_, " environment");
}

}  // namespace sinkhole
