// StaticReset.cpp: the registered resets of the game's statics.
#include "platform/runtime/StaticReset.h"

#include <vector>

namespace sinkhole {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
    // Index loop: a reset may register another.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace sinkhole
