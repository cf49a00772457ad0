// Yielders.h: shared timed waits looked up by duration.
#pragma once

#include "platform/time/Routine.h"

namespace sinkhole {

// The duration is rounded to two decimals (halves to even), so durations that round alike give the
// same wait: Get(0.104) == Get(0.1). Waits are plain values, so there is no cache to keep or reset.
struct Yielders {
    static WaitSeconds Get(double seconds);
};

}  // namespace sinkhole
