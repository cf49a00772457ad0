// BenchGame.h: the shipped game set up for measuring: its data, no advertisements, the autopilot at the
// controls, and a frame runner that times the fixed steps, the update and Bullet's share of each step.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "bot/Autopilot.h"
#include "platform/app/FrameLoop.h"
#include "play/GameApp.h"

namespace sinkhole::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::filesystem::path ShippedData();

// The autopilot at the controls, as `--bot` plays: joystick values and taps on the buttons it finds.
class Pilot {
public:
    explicit Pilot(std::uint64_t seed = 1) : bot_(seed) {}
    std::function<void(GameApp&, InputFrame&)> AsAutopilot() {
        return [this](GameApp& game, InputFrame& input) {
            const auto start = Clock::now();
            bot_.Drive(game, input);
            const double turn = SecondsSince(start);
            seconds_ += turn;
            if (turns_.size() < turns_.capacity()) turns_.push_back(turn);
        };
    }
    // Keeps the time of each turn from now on (up to `count` of them).
    void RecordTurns(std::size_t count) {
        turns_.clear();
        turns_.reserve(count);
    }
    const std::vector<double>& Turns() const { return turns_; }
    const Autopilot& Bot() const { return bot_; }
    // Wall time spent choosing the autopilot's moves (inside the frames' input step).
    double Seconds() const { return seconds_; }

private:
    Autopilot bot_;
    double seconds_ = 0;
    std::vector<double> turns_;
};

struct BenchGameOptions {
    int level = 1;  // a fresh start at this level
    bool render = false;  // keep a render world (off: the headless game)
    std::filesystem::path dataDir;  // empty: saves in memory
    std::filesystem::path assetsDir;  // empty: the shipped data
};

// The game with the shipped data and advertisements turned off, driven by `pilot`.
std::unique_ptr<GameApp> MakeBenchGame(const BenchGameOptions& options, Pilot& pilot);

// Runs frames of a fixed length through the drivers' frame loop and keeps, per frame, the time of input,
// fixed steps and update together; it also sums the fixed steps' time and Bullet's time inside them.
class FrameTimer {
public:
    explicit FrameTimer(GameApp& game, double frameSeconds = 1.0 / 60.0);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // One frame; returns its cost in seconds.
    double RunFrame();
    // Frames until `done` says so or `maxGameSeconds` of game time passed; false when the limit hit.
    bool RunUntil(const std::function<bool()>& done, double maxGameSeconds);

    void Record(bool on) { recording_ = on; }
    // Recorded frame costs, in seconds (sorted by Percentile).
    std::vector<double>& Frames() { return frames_; }
    double Percentile(double p);
    double FixedStepSeconds() const { return fixedSeconds_; }
    // Heap blocks taken inside the fixed steps, and their number, since the timer began.
    std::size_t FixedStepHeapBlocks() const { return fixedBlocks_; }
    std::int64_t FixedSteps() const { return loop_.Stats().fixedSteps; }
    // Heap blocks taken by recorded frames.
    std::size_t RecordedHeapBlocks() const { return recordedBlocks_; }
    double BulletSeconds() const;
    double GameSeconds() const { return TicksToSeconds(loop_.Stats().simulatedTicks); }
    FrameLoop& Loop() { return loop_; }

private:
    class Timed;
    GameApp& game_;
    std::unique_ptr<Timed> timed_;
    FrameLoop loop_;
    Ticks frameTicks_;
    InputFrame input_;
    std::vector<double> frames_;
    bool recording_ = false;
    double fixedSeconds_ = 0;
    std::size_t fixedBlocks_ = 0;
    std::size_t recordedBlocks_ = 0;
    double bulletAtStart_ = 0;
};

// True once the hole is on the map and playing.
bool Playing(GameApp& game);

// Plays the current level to its end and on until the next level is playing; false when that did not happen
// within `maxGameSeconds` of game time.
bool PlayLevelThrough(GameApp& game, FrameTimer& timer, double maxGameSeconds = 1200.0);

}  // namespace sinkhole::bench
