// FrameTape.cpp: recording and replaying a driver's frames, and the run's clock that follows them.
#include "platform/app/FrameTape.h"

#include <cstdio>

#include "platform/log/Log.h"

namespace sinkhole {

// Stands between a driver and the game, copying frames to a recording or drawing them from one. A
// replaying driver calls NextReplayed, then Feed, then runs the frame; Feed writes the frame when
// recording and moves fed_ on, from which the wall clock is worked out. After the loop BeforeQuit
// comes before the quit path and Finish after it, because Finish takes the hash of the state the
// game ends in. The recorder and the reader are borrowed from the context, which must outlive the
// tape.
FrameTape::FrameTape(const RunContext& context)
    : record_(context.record.get()), replay_(context.replay.get()), wallStart_(context.wallStartTicks) {}

// Dividing before multiplying keeps the product small, and the remainder is scaled apart so it is
// not lost: 12000 ticks (1/60 s) give 1333 * 125 + 3 * 125 / 9 = 166666. The lambda holds this, so
// the tape must outlive the clock and stay in place.
std::function<std::int64_t()> FrameTape::Clock() {
    if (record_ == nullptr && replay_ == nullptr) return {};
    // Frame ticks (1/720000 s) to the clock's 100 ns: times 125 / 9.
    return [this] { return wallStart_ + fed_ / 9 * 125 + fed_ % 9 * 125 / 9; };
}

bool FrameTape::NextReplayed(IGame& game, Ticks& frameTicks, const InputFrame*& input) {
    if (replay_ == nullptr || !replay_->Next(frame_)) return false;
    for (AppEvent event : frame_.events) game.OnAppEvent(event);
    frameTicks = frame_.frameTicks;
    // The pointer leads into frame_, so it holds only until the next call overwrites that frame.
    input = &frame_.input;
    return true;
}

void FrameTape::Deliver(IGame& game, AppEvent event) {
    if (record_ != nullptr) record_->Event(event);
    game.OnAppEvent(event);
}

void FrameTape::Feed(Ticks frameTicks, const InputFrame& input) {
    if (record_ != nullptr) record_->Frame(frameTicks, input);
    // A zero or negative time is recorded as it came but leaves the clock still, so it never runs
    // backwards.
    fed_ += frameTicks > 0 ? frameTicks : 0;
}

void FrameTape::BeforeQuit(IGame& game) {
    if (replay_ == nullptr) return;
    for (AppEvent event : replay_->EndEvents()) game.OnAppEvent(event);
}

int FrameTape::Finish(const IGame& game, int exitCode) {
    const std::optional<std::uint64_t> hash = game.StateHash();
    if (record_ != nullptr) {
        if (const std::string error = record_->Finish(hash); !error.empty()) {
            std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
            log::Error("replay", error);
            // A failed recording turns exit code 0 into 1 but keeps an earlier code, such as 3 for
            // a broken invariant.
            return exitCode == 0 ? 1 : exitCode;
        }
        log::Info("replay", "recorded ", record_->Frames(), " frames",
                  hash ? ", final state hash " + std::to_string(*hash) : std::string());
    }
    if (replay_ == nullptr) return exitCode;
    const std::optional<std::uint64_t> recorded = replay_->EndStateHash();
    const std::string now = hash ? std::to_string(*hash) : std::string("none");
    if (!recorded) {
        std::printf("replay: %lld frames played, state hash %s (the recording holds none to compare)\n",
                    static_cast<long long>(replay_->FrameCount()), now.c_str());
        return exitCode;
    }
    // recorded holds a value here, so a game that now gives no hash counts as a mismatch and is
    // printed as "none".
    if (hash == recorded) {
        std::printf("replay: %lld frames played, state hash %s, the same as recorded\n",
                    static_cast<long long>(replay_->FrameCount()), now.c_str());
        log::Info("replay", "the replay ended in the recorded state (hash ", now, ")");
        return exitCode;
    }
    std::printf("replay: %lld frames played, state hash %s, but the recording ended at %s\n",
                static_cast<long long>(replay_->FrameCount()), now.c_str(), std::to_string(*recorded).c_str());
    log::Error("replay", "the replay ended in another state (hash ", now, ", recorded ", *recorded, ")");
    return exitCode == 0 ? 1 : exitCode;
}

}  // namespace sinkhole
