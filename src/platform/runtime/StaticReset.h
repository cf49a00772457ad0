// StaticReset.h: a list of resets for the few statics the game keeps (singleton flags), run by every new World.
#pragma once

#include <functional>

namespace sinkhole {

// Registers a function that puts some static back to its starting value. Each World runs all of them
// when it is built and when it goes away, so each test starts from nothing.
void RegisterStaticReset(std::function<void()> reset);
void ResetStatics();

}  // namespace sinkhole
