// QuitReason.cpp: quit requests from signals and the game, and the logged quit path.
#include "platform/app/QuitReason.h"

#include <csignal>

#include "platform/app/QuitSignals.h"
#include "platform/log/Log.h"

namespace sinkhole {

std::string QuitReasonAfterFrame(const IGame& game) {
    switch (PendingQuitSignal()) {
        case 0: break;
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "signal";
    }
    if (game.WantsQuit()) return "the game asked to quit";
    return {};
}

void RunQuitPath(IGame& game, const std::string& reason) {
    log::Info("app", "quit requested (", reason, "): running the quit path");
    game.OnAppEvent(AppEvent::Quit);
    log::Info("app", "quit path done, exiting");
}

}  // namespace sinkhole
