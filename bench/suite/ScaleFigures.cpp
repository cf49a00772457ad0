// ScaleFigures.cpp: the big maps headless: how long level 1 takes to load with hundreds or thousands of
// props, and the frame cost while the autopilot plays it, over the whole run and over its first seconds.
#include <algorithm>
#include <string>

#include "suite/BenchGame.h"
#include "suite/Parts.h"
#include "suite/ScaleMaps.h"

namespace sinkhole::bench {
namespace {

constexpr double kPlayedSeconds = 60.0;
constexpr double kFirstSeconds = 5.0;

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

std::string MedianAndP99(const std::vector<double>& frames) {
    return Format(Percentile(frames, 0.5) * 1e3, 3) + " / " + Format(Percentile(frames, 0.99) * 1e3, 3) +
           " ms";
}

}  // namespace

std::vector<Figure> MeasureScale() {
    std::vector<Figure> figures;
    for (const ScaleMap& map : ScaleMaps()) {
        const std::string props = std::to_string(map.props) + " props";
        std::string error;
        const auto data = ScaleData(map, error);
        if (data.empty()) {
            figures.push_back(Failed(props, error));
            continue;
        }
        Pilot pilot;
        BenchGameOptions options;
        options.assetsDir = data;
        std::unique_ptr<GameApp> game = MakeBenchGame(options, pilot);
        FrameTimer timer(*game);
        // The map is built in one frame behind the loading cover: the longest frame before play is the load.
        double load = 0;
        while (!Playing(*game) && timer.GameSeconds() < 60.0) load = std::max(load, timer.RunFrame());
        if (!Playing(*game)) {
            figures.push_back(Failed(props, "the level never started"));
            continue;
        }
        std::vector<double> first;
        std::vector<double> all;
        const double start = timer.GameSeconds();
        while (timer.GameSeconds() - start < kPlayedSeconds) {
            // The game's own cost: the autopilot's choice of moves (it looks over every prop) is left out.
            const double bot = pilot.Seconds();
            const double cost = timer.RunFrame() - (pilot.Seconds() - bot);
            all.push_back(cost);
            if (timer.GameSeconds() - start <= kFirstSeconds) first.push_back(cost);
        }
        const std::string name = props + " (" + Format(map.length, 0) + " long): ";
        Figure whole{
            name + "update + physics per frame, median / p99, " + Format(kPlayedSeconds, 0) + " s of play",
            MedianAndP99(all), "<= 0.3 / <= 2.0 ms", Verdict::Info};
        Figure early{name + "the same over the first " + Format(kFirstSeconds, 0) + " s", MedianAndP99(first),
                     "<= 0.3 / <= 2.0 ms", Verdict::Info};
        if (map.props == 3000) {
            whole.verdict = Percentile(all, 0.5) <= 0.3e-3 && Percentile(all, 0.99) <= 2e-3 ? Verdict::Pass
                                                                                            : Verdict::Miss;
            early.verdict = Percentile(first, 0.5) <= 0.3e-3 && Percentile(first, 0.99) <= 2e-3
                                ? Verdict::Pass
                                : Verdict::Miss;
        } else {
            whole.target = early.target = "-";
        }
        figures.push_back(whole);
        figures.push_back(early);
        Figure loaded =
            map.props == 3000
                ? AtMost(name + "level load (its longest frame)", load * 1e3, 300, "ms", 1)
                : JustShown(name + "level load (its longest frame)", Format(load * 1e3, 1) + " ms");
        figures.push_back(loaded);
    }
    return figures;
}

}  // namespace sinkhole::bench
