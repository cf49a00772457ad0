// QuitSignals.cpp: async-signal-safe handlers that record the quit request.
#include "platform/app/QuitSignals.h"

#include <csignal>

namespace sinkhole {
namespace {
// The one type, with volatile, that a signal handler may portably write while the loop reads it; a
// later signal overwrites an earlier one.
volatile std::sig_atomic_t g_quitSignal = 0;

void OnQuitSignal(int signal) { g_quitSignal = signal; }
}  // namespace

void InstallQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int PendingQuitSignal() { return g_quitSignal; }
void ClearQuitSignal() { g_quitSignal = 0; }

}  // namespace sinkhole
