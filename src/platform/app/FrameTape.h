// FrameTape.h: a driver's frames written to a recording (--record) or taken from one (--replay).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/app/AppEvents.h"
#include "platform/app/Game.h"
#include "platform/app/PlatformServices.h"
#include "platform/app/Recording.h"

namespace sinkhole {

// Sits between a driver and the game. Recording, every app event the driver delivers and every frame's
// time and input go to the file; replaying, they come from it instead of the driver's own. Either way
// the game's wall clock is the recorded start plus the frame time fed so far, so both runs read the same
// dates. With neither, it passes everything straight through.
class FrameTape {
public:
    explicit FrameTape(const RunContext& context);

    // The wall clock for PlatformServices (empty when neither recording nor replaying).
    std::function<std::int64_t()> Clock();
    bool Replaying() const { return replay_ != nullptr; }
    // Replaying: delivers the next frame's app events and gives its time and input; false once the
    // recording has no more frames.
    bool NextReplayed(IGame& game, Ticks& frameTicks, const InputFrame*& input);
    // Delivers an app event from the driver (recorded when recording).
    void Deliver(IGame& game, AppEvent event);
    // The frame about to run with this time and input (recorded when recording).
    void Feed(Ticks frameTicks, const InputFrame& input);
    // Before the quit path: a replay delivers the events recorded after the last frame.
    void BeforeQuit(IGame& game);
    // After the quit path: a recording is finished with the final state hash; a replay's state is
    // compared with the recorded one. Returns the exit code to use (1 when the replay ended elsewhere or
    // the recording could not be written).
    int Finish(const IGame& game, int exitCode);

private:
    RecordingWriter* record_;
    RecordingReader* replay_;
    std::int64_t wallStart_;
    Ticks fed_ = 0;
    RecordedFrame frame_;
};

}  // namespace sinkhole
