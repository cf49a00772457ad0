// QuitSignals.h: turns SIGINT and SIGTERM into a quit request the frame loop picks up.
#pragma once

namespace sinkhole {

// Installs handlers for SIGINT and SIGTERM that only set a flag; the loop then runs the orderly quit.
void InstallQuitSignalHandlers();
// The signal that asked to quit, or 0.
int PendingQuitSignal();
void ClearQuitSignal();

}  // namespace sinkhole
