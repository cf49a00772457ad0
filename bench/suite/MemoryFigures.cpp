// MemoryFigures.cpp: resident memory of the headless game over ten levels played in a row from a new save.
#include <string>

#include "platform/app/RunReport.h"
#include "suite/BenchGame.h"
#include "suite/Parts.h"

namespace sinkhole::bench {

// Plays ten levels in a row in one game that is never rebuilt, so memory held over from level to
// level shows up as growth. Readings are taken between levels, and a level that does not end
// replaces both rows with a single failure.
std::vector<Figure> MeasureMemory() {
    constexpr int kLevels = 10;
    Pilot pilot;
    std::unique_ptr<GameApp> game = MakeBenchGame({1, false, {}, {}}, pilot);
    FrameTimer timer(*game);
    long peakAfterThree = 0;
    long afterTwo = 0;
    long afterTen = 0;
    for (int level = 1; level <= kLevels; ++level) {
        if (!PlayLevelThrough(*game, timer)) {
            return {Failed("resident memory over levels", "level " + std::to_string(level) + " did not end")};
        }
        if (level == 2) afterTwo = CurrentResidentKb();
        // The peak is read right here because a later reading would take in later levels as well.
        if (level == 3) peakAfterThree = PeakResidentKb();
        if (level == 10) afterTen = CurrentResidentKb();
    }
    // Kilobytes become megabytes: 102400 to 103424 is a growth of 1.00 MB. Shrinking gives a
    // negative value, which passes.
    const double growthMb = static_cast<double>(afterTen - afterTwo) / 1024.0;
    Figure growth = AtMost("resident memory after level 10 minus after level 2", growthMb, 2.0, "MB", 2);
    growth.value += " (" + Format(afterTwo / 1024.0, 1) + " -> " + Format(afterTen / 1024.0, 1) + " MB)";
    return {AtMost("peak resident memory over 3 levels (headless)", peakAfterThree / 1024.0, 150.0, "MB", 1),
            growth};
}

}  // namespace sinkhole::bench
