// Game.h: the interface the drivers run: one fixed step, one frame update, one draw, and app events.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/AppEvents.h"

namespace sinkhole {

class DrawContext;

// Figures the developer overlay shows.
struct GameDebugStats {
    int objects = 0;
    int components = 0;
};

inline constexpr int kInvariantExitCode = 3;

class IGame {
public:
    virtual ~IGame() = default;

    // Game time passes at this rate relative to real time (0 pauses fixed steps and game time).
    virtual double TimeScale() const { return 1.0; }

    virtual void OnAppEvent(AppEvent event) = 0;
    virtual void OnInput(const InputFrame& input) = 0;
    virtual void FixedStep(double fixedSeconds) = 0;
    // dt is scaled game time, unscaledDt real time, both in seconds.
    virtual void Update(double dt, double unscaledDt) = 0;
    // Called once per drawn frame; the headless driver never calls it.
    virtual void Draw(DrawContext& draw) = 0;

    // True once the game wants the process to end (for example after its own quit path ran).
    virtual bool WantsQuit() const { return false; }
    virtual GameDebugStats DebugStats() const { return {}; }
    // Adds the game's own figures to the run report.
    virtual void AddToReport(nlohmann::json& report) const { (void)report; }
    // The game's own consistency rules that broke during the run, one line each (empty: all hold). A
    // headless run that ends with any fails with exit code kInvariantExitCode.
    virtual std::vector<std::string> BrokenInvariants() const { return {}; }
    // A hash of the game's state (level, money, stats, where the hole and the props are): two runs from the
    // same start and input end with the same one. Nothing when the game keeps none.
    virtual std::optional<std::uint64_t> StateHash() const { return std::nullopt; }
};

}  // namespace sinkhole
