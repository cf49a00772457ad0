// Parts.h: the suite's measurements; each runs in a process of its own and returns its rows of the table.
#pragma once

#include <cstdint>
#include <vector>

#include "suite/Figure.h"

namespace sinkhole::bench {

// Cold start to the first drawn frame, and to the first frame a press acts in, off-screen. `spawnNs` is the
// monotonic clock when the suite started this process.
std::vector<Figure> MeasureStart(std::int64_t spawnNs);
// Frame cost (input, fixed steps and update) on every designed level, and Bullet's share of the fixed step.
std::vector<Figure> MeasureLevels();
// Game seconds per wall second over a whole first level, on one core.
std::vector<Figure> MeasureSpeed();
// Resident memory over ten levels played in a row.
std::vector<Figure> MeasureMemory();
// The cost of saving every record with the level's full snapshot of standing props.
std::vector<Figure> MeasureSave();
// Draw calls and triangles of a frame on every map.
std::vector<Figure> MeasureDraws();
// The big maps: load time and frame cost, whole run and its first seconds.
std::vector<Figure> MeasureScale();
// The big maps drawn: draw calls and triangles.
std::vector<Figure> MeasureScaleDraws();
// The physics system's step against bare Bullet on the same bodies, awake and asleep.
std::vector<Figure> MeasurePhysics();
// Every shipped level played with dormancy on and off: the same props, money and level time.
std::vector<Figure> MeasureDormancy();

}  // namespace sinkhole::bench
