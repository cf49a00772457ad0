// EventsCommand.cpp: reads the event log through the preference store's file and prints it.
#include "app/EventsCommand.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iomanip>
#include <ostream>

#include "base/data/DateTime.h"
#include "platform/app/Paths.h"
#include "platform/prefs/EventLog.h"
#include "platform/prefs/SqliteEventTable.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sinkhole {
namespace {

// Prints the logged events of a data folder, as a table or as one JSON object per line.
// RunEventsCommand turns its arguments into a query, makes sure the file exists, opens the store
// and the event table on it, and reads the matching rows; AsJson shapes a row for the JSON form.
// It returns 0 on success or help, 2 for bad arguments and 1 when the log is absent or cannot be
// read.
nlohmann::json AsJson(const EventRow& row) {
    nlohmann::json params = nlohmann::json::parse(row.params, nullptr, false);
    // The parse above runs without exceptions, so text that is not JSON comes back discarded and
    // is printed as a plain string instead.
    if (params.is_discarded()) params = row.params;
    return {{"id", row.id},
            {"time", row.time},
            {"run", row.run},
            {"frame", row.frame},
            {"frame_count", row.frameCount},
            {"sdk", row.sdk},
            {"name", row.name},
            {"params", params}};
}

}  // namespace

int RunEventsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string dataDir;
    std::string since;
    std::string name;
    bool json = false;
    CLI::App app("Prints the events the game's SDKs received, oldest first.", "events");
    app.add_option("--data-dir", dataDir, "The data folder (default: the player's)");
    app.add_option("--since", since,
                   "Only events at or after this time (ISO 8601, e.g. 2026-12-25T20:00:00Z)");
    app.add_option("--name", name, "Only events of this name");
    app.add_flag("--json", json, "One JSON object per line");
    try {
        // CLI11 takes a vector of arguments last one first, as it consumes them from the back.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        err << "events: " << error.what() << "\n";
        return 2;
    }
    EventQuery query;
    if (!since.empty()) {
        // A date alone means its start; a time without an offset is local.
        const std::string text = since.size() == 10 ? since + "T00:00:00" : since;
        const std::optional<DateTime> at = DateTime::ParseIso(text);
        if (!at) {
            err << "events: --since wants an ISO 8601 time like 2026-12-25T20:00:00Z, got \"" << since
                << "\"\n";
            return 2;
        }
        // Ticks per second over 1000 is ticks per millisecond, so the limit reaches the query in
        // milliseconds, written by the event log's own UTC formatter.
        query.since = EventLog::UtcIso(at->ticks / (DateTime::kTicksPerSecond / 1000));
    }
    if (!name.empty()) query.name = name;

    const std::filesystem::path folder = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    const std::filesystem::path file = folder / SqlitePreferenceStore::kFileName;
    std::error_code ec;
    // Checked before opening, so a wrong folder gets its own message. With the error code, a file
    // system error counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        err << "events: no event log in " << folder.string() << " (nothing was played there)\n";
        return 1;
    }
    const auto store = SqlitePreferenceStore::Open(file);
    // A store that did not open leaves the table null as well, so one check covers both.
    const auto table = store ? SqliteEventTable::Open(*store) : nullptr;
    if (!table) {
        err << "events: cannot read the event log in " << file.string() << "\n";
        return 1;
    }
    const std::vector<EventRow> rows = table->Read(query);
    if (json) {
        for (const EventRow& row : rows)
            out << AsJson(row).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return 0;
    }
    // These widths must match those of the rows below. setw pads but does not cut, so a name
    // longer than 34 characters pushes its params to the right.
    out << std::left << std::setw(7) << "id" << std::setw(26) << "time" << std::setw(9) << "frame"
        << std::setw(13) << "sdk" << std::setw(34) << "name"
        << "params\n";
    for (const EventRow& row : rows) {
        out << std::left << std::setw(7) << row.id << std::setw(26) << row.time << std::setw(9) << row.frame
            << std::setw(13) << row.sdk << std::setw(34) << row.name << row.params << "\n";
    }
    out << rows.size() << (rows.size() == 1 ? " event\n" : " events\n");
    return 0;
}

}  // namespace sinkhole
