// RunReport.cpp: builds the run report from the loop's counters and the game's figures.
#include "platform/app/RunReport.h"

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace sinkhole {

// Collects the frame loop's counters, the caller's summary and the game's own figures into one
// JSON object and puts it in a file. FinishRun leads to WriteRunReport, which leads to
// BuildRunReport; the last can also be called alone while a run is still going. Errors travel
// upwards as text, empty meaning success, until FinishRun prints them and folds them into the exit
// code.
long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The second number in statm is the resident size in pages, taken here as 4 kB each: 25000 pages
// give 100000. A file that cannot be opened or parsed gives 0.
long CurrentResidentKb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

nlohmann::json BuildRunReport(const FrameLoop& loop, const RunSummary& summary) {
    const FrameLoopStats& stats = loop.Stats();
    nlohmann::json report;
    report["mode"] = summary.mode;
    report["seed"] = summary.seed;
    report["frame_time"] = summary.frameTime;
    report["frames"] = stats.frames;
    report["fixed_steps"] = stats.fixedSteps;
    report["simulated_seconds"] = TicksToSeconds(stats.simulatedTicks);
    report["real_seconds_fed"] = TicksToSeconds(stats.realTicks);
    report["wall_seconds"] = summary.wallSeconds;
    report["peak_memory_kb"] = PeakResidentKb();
    report["quit_reason"] = summary.quitReason;
    // A run that was not timed, or had no frames, leaves the key out altogether, so readers of the
    // report must treat it as optional.
    if (summary.updateTimes && summary.updateTimes->Count() > 0) {
        report["update_ms"] = {{"mean", summary.updateTimes->MeanMs()},
                               {"median", summary.updateTimes->PercentileMs(0.5)},
                               {"p99", summary.updateTimes->PercentileMs(0.99)},
                               {"frames", summary.updateTimes->Count()}};
    }
    // Starts as an empty object, not null, so "game" is still {} when the game adds nothing.
    nlohmann::json game = nlohmann::json::object();
    loop.Game().AddToReport(game);
    report["game"] = game;
    return report;
}

std::string WriteRunReport(const std::string& path, const FrameLoop& loop, const RunSummary& summary) {
    const nlohmann::json report = BuildRunReport(loop, summary);
    std::ofstream out(path, std::ios::trunc);
    if (!out) return "cannot write the report " + path;
    out << report.dump(2) << '\n';
    out.close();  // a full disk shows only when the last bytes go out
    if (!out) return "cannot write the report " + path;
    return {};
}

int FinishRun(const std::string& reportPath, const FrameLoop& loop, const RunSummary& summary, int exitCode) {
    if (reportPath.empty()) return exitCode;
    const std::string error = WriteRunReport(reportPath, loop, summary);
    if (error.empty()) return exitCode;
    std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
    // The run's own failure wins over a failed report: 0 becomes 2, but 3 stays 3.
    return exitCode == 0 ? 2 : exitCode;
}

}  // namespace sinkhole
