// RunReport.h: the JSON report a run writes at exit (frames, steps, time, memory and the game's figures).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/FrameLoop.h"
#include "platform/app/FrameTimes.h"

namespace sinkhole {

// Peak resident memory of this process, in kilobytes.
long PeakResidentKb();
// Current resident memory of this process, in kilobytes.
long CurrentResidentKb();

struct RunSummary {
    std::string mode;  // "headless", "desktop" or "screenshot"
    std::uint64_t seed = 0;
    double frameTime = 0;
    double wallSeconds = 0;
    std::string quitReason;
    const FrameTimes* updateTimes = nullptr;  // each frame's input, fixed steps and update, when timed
};

// The report as JSON.
nlohmann::json BuildRunReport(const FrameLoop& loop, const RunSummary& summary);
// Writes the report; returns an error text, or empty on success.
std::string WriteRunReport(const std::string& path, const FrameLoop& loop, const RunSummary& summary);

// The end of every run: writes the report when one was asked for; returns the exit code to use.
int FinishRun(const std::string& reportPath, const FrameLoop& loop, const RunSummary& summary, int exitCode);

}  // namespace sinkhole
