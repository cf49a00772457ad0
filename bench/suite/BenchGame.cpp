// BenchGame.cpp: the measured game's setup with the autopilot, and the timed frame runner.
#include "suite/BenchGame.h"

#include <algorithm>

#include "gameplay/hole/HoleBehavior.h"
#include "heap/HeapCounter.h"
#include "platform/app/DrawContext.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/World.h"
#include "play/LevelHole.h"
#include "services/RemoteConfigManager.h"

namespace sinkhole::bench {

// Builds a game played by an autopilot and measures what its frames cost. FrameTimer runs the loop
// on a Timed wrapper instead of on the game itself: RunFrame takes the cost of the whole frame,
// while the wrapper adds the share of the fixed steps to totals that the timer owns. RunUntil
// repeats frames until a condition holds, and PlayLevelThrough chains such waits to cover one
// level.
std::filesystem::path ShippedData() {
    return std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
}

// False while the hole or its behavior does not exist yet, so it can be polled from the first
// frame on.
bool Playing(GameApp& game) {
    const LevelHole* hole = game.Hole();
    return hole != nullptr && hole->Parts().behavior != nullptr && hole->Parts().behavior->IsPlaying();
}

std::unique_ptr<GameApp> MakeBenchGame(const BenchGameOptions& options, Pilot& pilot) {
    GameAppSetup setup;
    setup.assetsDir = options.assetsDir.empty() ? ShippedData() : options.assetsDir;
    setup.dataDir = options.dataDir;
    setup.startLevel = options.level;
    setup.render = options.render;
    setup.drawInterface = true;
    // A constant seed, so that every measured game starts from the same one.
    setup.seed = 1;
    setup.adjustServices = [](GameServiceSet& services) {
        if (services.remoteConfig) services.remoteConfig->shouldShowAds = false;
    };
    setup.autopilot = pilot.AsAutopilot();
    return std::make_unique<GameApp>(std::move(setup));
}

// The game as the loop sees it, with its fixed steps timed.
class FrameTimer::Timed final : public IGame {
public:
    Timed(GameApp& game, double& fixedSeconds, std::size_t& fixedBlocks)
        : game_(game), fixedSeconds_(fixedSeconds), fixedBlocks_(fixedBlocks) {}
    double TimeScale() const override { return game_.TimeScale(); }
    void OnAppEvent(AppEvent event) override { game_.OnAppEvent(event); }
    void OnInput(const InputFrame& input) override { game_.OnInput(input); }
    void FixedStep(double seconds) override {
        const std::size_t blocks = heap::BlocksTaken();
        const auto start = Clock::now();
        game_.FixedStep(seconds);
        // Added up, not overwritten, so that several steps within one frame all count.
        fixedSeconds_ += SecondsSince(start);
        fixedBlocks_ += heap::BlocksTaken() - blocks;
    }
    void Update(double dt, double unscaledDt) override { game_.Update(dt, unscaledDt); }
    void Draw(DrawContext& draw) override { game_.Draw(draw); }
    bool WantsQuit() const override { return game_.WantsQuit(); }

private:
    GameApp& game_;
    double& fixedSeconds_;
    std::size_t& fixedBlocks_;
};

// The wrapper keeps references to this timer's totals and the loop is built on the wrapper, so
// timed_ has to be initialised before loop_.
FrameTimer::FrameTimer(GameApp& game, double frameSeconds)
    : game_(game),
      timed_(std::make_unique<Timed>(game, fixedSeconds_, fixedBlocks_)),
      loop_(*timed_),
      frameTicks_(SecondsToTicks(frameSeconds)) {
    // Room for 65,536 frames. RunFrame stores the cost before it reads the block count again, so a
    // growing vector would be counted as a block of the game.
    frames_.reserve(1 << 16);
    // BulletSeconds subtracts bulletAtStart_, so this stores the full total only while that field
    // is still zero.
    bulletAtStart_ = BulletSeconds();
}

// Defined here because deleting timed_ needs the complete Timed class.
FrameTimer::~FrameTimer() = default;

double FrameTimer::BulletSeconds() const {
    PhysicsSystem* physics = PhysicsOf(game_.GetWorld());
    return physics != nullptr ? physics->Physics().BulletStepSeconds() - bulletAtStart_ : 0.0;
}

double FrameTimer::RunFrame() {
    const std::size_t blocks = heap::BlocksTaken();
    const auto start = Clock::now();
    loop_.RunFrame(frameTicks_, input_);
    const double cost = SecondsSince(start);
    if (recording_) {
        frames_.push_back(cost);
        recordedBlocks_ += heap::BlocksTaken() - blocks;
    }
    return cost;
}

// The condition is checked before the limit, so success on the last frame still counts, and no
// frame runs if it already holds. The limit is in game time and can be overrun by part of a frame.
bool FrameTimer::RunUntil(const std::function<bool()>& done, double maxGameSeconds) {
    const double end = GameSeconds() + maxGameSeconds;
    while (!done()) {
        if (GameSeconds() >= end) return false;
        RunFrame();
    }
    return true;
}

bool PlayLevelThrough(GameApp& game, FrameTimer& timer, double maxGameSeconds) {
    // One budget for all three waits: of 100 s, a first wait of 10 s leaves 90 for the others.
    const double end = timer.GameSeconds() + maxGameSeconds;
    if (!timer.RunUntil([&] { return Playing(game); }, maxGameSeconds)) return false;
    // Taken once play has begun, so only a level finished after this point ends the second wait.
    const int finished = game.LevelsFinished();
    if (!timer.RunUntil([&] { return game.LevelsFinished() > finished; }, end - timer.GameSeconds()))
        return false;
    return timer.RunUntil([&] { return Playing(game); }, end - timer.GameSeconds());
}

double FrameTimer::Percentile(double p) {
    if (frames_.empty()) return 0;
    // Sorts the recorded frames in place, so their order in time is lost.
    std::sort(frames_.begin(), frames_.end());
    // Rounds down to a recorded frame: with 1,000 frames, p = 0.99 gives 989.01 and so index 989.
    const auto at =
        static_cast<std::size_t>(std::clamp(p, 0.0, 1.0) * static_cast<double>(frames_.size() - 1));
    return frames_[at];
}

}  // namespace sinkhole::bench
