// UnavailableServices.cpp: the one "not available" line of a missing service.
#include "services/UnavailableServices.h"

#include "platform/log/Log.h"

namespace sinkhole {

void NotAvailableNotice::Say() {
    if (said_) return;
    said_ = true;
    log::Info("services", service_, " not available");
}

}  // namespace sinkhole
