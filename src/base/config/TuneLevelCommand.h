// TuneLevelCommand.h: `sinkhole tune-level`, the level tuner on the command line.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace sinkhole {

// Arguments are those after "tune-level":
//   --level N            the level to tune (required, 1 or more)
//   --counts c1,c2,c3    props per tier (default: the level's record, or zeros for a new level)
//   --linearize          derive R and the upgrade-price curve from the incomes first
//   --session-time S     the play-time estimate to store (default: the record's)
//   --halloween          tune the seasonal mode's level list instead
//   --chart FILE         where to write the PNG chart (default: tune-level-<N>.png here)
//   --save               write the record into the level list file in <dataDir>/config
// Prints the estimate to `out`. Returns 0, or 2 with one line on `err` for bad arguments, a broken
// configuration or inputs the calculator cannot use.
int RunTuneLevelCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                        std::ostream& out, std::ostream& err);
int RunTuneLevelCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir);

}  // namespace sinkhole
