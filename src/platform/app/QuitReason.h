// QuitReason.h: how a run learns it should stop, and the one orderly quit path every driver runs.
#pragma once

#include <string>

#include "platform/app/Game.h"

namespace sinkhole {

// After a frame: the reason to quit (a pending SIGINT/SIGTERM or the game's own wish), or empty.
std::string QuitReasonAfterFrame(const IGame& game);

// Delivers AppEvent::Quit to the game once, so it can save, and logs that the quit path ran.
void RunQuitPath(IGame& game, const std::string& reason);

}  // namespace sinkhole
