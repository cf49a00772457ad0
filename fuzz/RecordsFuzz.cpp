// RecordsFuzz.cpp: feeds arbitrary text to the saved-record loaders; what loads must save and reload
// unchanged.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "base/data/Database.h"
#include "base/data/RecordJson.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sinkhole {
namespace {

DateTime FixedNow() {
    return DateTime::FromUnixSeconds(1730380503);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_records: %s\n", what);
    std::abort();
}

// Text that loads must give a record whose saved text loads back to the same record and the same text;
// text that does not load must leave the record as it was.
template <typename Record>
void CheckRoundTrip(std::string_view text, const Record& fresh) {
    Record first = fresh;
    if (!ReadJson(text, first)) {
        if (!(first == fresh)) Fail("a rejected text changed the record");
        return;
    }
    const std::string written = ToJson(first);
    Record second = fresh;
    if (!ReadJson(written, second)) Fail("saved text does not load");
    if (!(second == first)) Fail("saved record loads back different");
    if (ToJson(second) != written) Fail("saving twice gives different text");
}

void CheckDateTime(std::string_view text) {
    const auto time = DateTime::ParseIso(text);
    if (!time) return;
    const auto again = DateTime::ParseIso(time->ToIso());
    if (!again || *again != *time) Fail("date-time text does not round-trip");
}

// Unreadable text must end up under a backup key, never lost and never left in place.
void CheckDatabase(std::string_view text) {
    MemoryPreferenceStore store;
    Database database(store, &FixedNow);
    for (std::string_view key :
         {Database::kGameDataKey, Database::kTemporalDataKey, Database::kTemporalHalloweenDataKey}) {
        store.Set(key, text);
    }
    // Whether text loads does not depend on the record: all three load, or none does.
    const int loaded = database.LoadData().has_value() + database.LoadTemporalData().has_value() +
                       database.LoadHTemporaHalloweenlData().has_value();
    if (loaded != 0 && loaded != 3) Fail("the records disagree on whether the same text loads");
    int unreadable = 0;
    for (const auto& [key, value] : store.Entries()) {
        if (value != text) Fail("a stored text was changed by loading");
        unreadable += key.find(".unreadable.") != std::string::npos;
    }
    if (unreadable != (loaded == 0 ? 3 : 0)) Fail("unreadable text was not kept exactly once");
    if (loaded == 0 && store.Entries().size() != 3) Fail("unreadable text was left in place");
}

}  // namespace
}  // namespace sinkhole

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    sinkhole::log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sinkhole;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(text, GameData(FixedNow()));
    CheckRoundTrip(text, TemporalData{});
    CheckRoundTrip(text, TemporalHalloweenData{});
    CheckDateTime(text);
    CheckDatabase(text);
    return 0;
}
