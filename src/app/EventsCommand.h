// EventsCommand.h: `sinkhole events`: prints the local event log of a data folder.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sinkhole {

// `events [--data-dir DIR] [--since TIME] [--name NAME] [--json]`: a short table, or one JSON object per
// line. Returns the exit code: 0, 1 when the folder holds no event log, 2 for bad options.
int RunEventsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sinkhole
