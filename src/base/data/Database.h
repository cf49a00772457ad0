// Database.h: reads and writes the three saved records in the preference store.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/data/DateTime.h"
#include "base/data/GameData.h"
#include "base/data/TemporalData.h"
#include "platform/prefs/IPreferenceStore.h"

namespace sinkhole {

class Database {
public:
    static constexpr std::string_view kGameDataKey = "GameData";
    static constexpr std::string_view kTemporalDataKey = "TemporalData";
    static constexpr std::string_view kTemporalHalloweenDataKey = "TemporalHalloweenData";

    using Clock = std::function<DateTime()>;

    // What a load found under a record's key.
    enum class LoadOutcome {
        Absent,  // no such key
        Read,  // read whole
        PartlyRead,  // read, some members kept their defaults (a copy of the text is kept)
        SetAside,  // the text could not be used: kept under a backup key, the record reads as absent
    };

    // `clock` gives "now" for fresh records' date-times and for the names of backup keys.
    explicit Database(IPreferenceStore& store, Clock clock = &DateTime::Now);

    // Writes all three records in one transaction, then flushes: after a crash the store holds either the
    // three old texts or the three new ones. GameData is turned into text first, then
    // `refreshSnapshots` runs (the level manager updates its mode's snapshot from the live level), then
    // the snapshots are turned into text; so a change the refresh makes to `data` is saved next time.
    // Returns false (logged) when the store refused the write; the old records are then still there.
    bool SaveData(const GameData& data, const TemporalData& temporal, const TemporalHalloweenData& halloween,
                  const std::function<void()>& refreshSnapshots = {});

    // Nothing when the key is absent. Stored text that does not parse is moved to a backup key
    // ("<key>.unreadable.<time>"), logged once, and reported as absent. Text with members that could not
    // be read (they keep their defaults) loads, and a copy of it is kept under "<key>.partly-read.<time>",
    // since the next save replaces it. When the store refuses that copy, the text is held here and the
    // next SaveData keeps it in the same transaction before it writes over the key (or fails whole).
    // `outcome`, when given, receives what the load found.
    std::optional<GameData> LoadData(LoadOutcome* outcome = nullptr);
    std::optional<TemporalData> LoadTemporalData(LoadOutcome* outcome = nullptr);
    std::optional<TemporalHalloweenData> LoadHTemporaHalloweenlData(LoadOutcome* outcome = nullptr);

    // Damaged texts the store refused to keep so far, by backup key (tests).
    const std::map<std::string, std::string>& UnkeptTexts() const { return unkept_; }

private:
    template <typename Record>
    std::optional<Record> Load(std::string_view key, Record fresh, LoadOutcome* outcome);
    void KeepUnreadable(std::string_view key, const std::string& text);
    void KeepPartlyRead(std::string_view key, const std::string& text, int badMembers);
    std::string FreeBackupKey(std::string_view key, std::string_view kind);

    IPreferenceStore& store_;
    Clock clock_;
    std::map<std::string, std::string> unkept_;  // backup key -> damaged text not yet kept
};

}  // namespace sinkhole
