// Database.cpp: the save transaction and the loaders with their handling of unreadable text.
#include "base/data/Database.h"

#include "base/data/RecordJson.h"
#include "platform/log/Log.h"

namespace sinkhole {

// Saves the three records as JSON text in one store transaction and loads them back one by one.
// When a load meets damaged text, it tries to copy that text to a backup key; text the store
// refuses waits in unkept_, and SaveData writes it before the new records. The store is held by
// reference and must outlive this object, and the clock dates the backup keys.
Database::Database(IPreferenceStore& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

bool Database::SaveData(const GameData& data, const TemporalData& temporal,
                        const TemporalHalloweenData& halloween,
                        const std::function<void()>& refreshSnapshots) {
    // The game text is fixed before the callback runs, while the two temporal records are turned
    // into text after it, so they include what it refreshed.
    const std::string gameText = ToJson(data);
    if (refreshSnapshots) refreshSnapshots();
    const std::string temporalText = ToJson(temporal);
    const std::string halloweenText = ToJson(halloween);

    // Damaged text the store would not keep aside at load goes first: it is never written over unkept.
    PreferenceTransaction transaction(store_);
    bool written = transaction.Active();
    for (auto it = unkept_.begin(); written && it != unkept_.end(); ++it) {
        written = store_.Set(it->first, it->second);
    }
    // The chain stops at the first failed write, and Commit is reached only when all the writes
    // succeeded.
    written = written && store_.Set(kGameDataKey, gameText) && store_.Set(kTemporalDataKey, temporalText) &&
              store_.Set(kTemporalHalloweenDataKey, halloweenText) && transaction.Commit();
    if (!written) {
        log::Error("data", "saving the game failed; the previous save is kept",
                   unkept_.empty() ? "" : ", with the damaged text it still holds");
        // unkept_ is left as it was, so the next save tries the same texts again.
        return false;
    }
    for (const auto& [backup, text] : unkept_) {
        log::Warn("data", "kept earlier damaged text under '", backup, "' before saving over it");
    }
    unkept_.clear();
    store_.Flush();
    return true;
}

std::string Database::FreeBackupKey(std::string_view key, std::string_view kind) {
    std::string base(key);
    base += '.';
    base += kind;
    base += '.';
    base += clock_().ToIso();
    std::string backup = base;
    // Names waiting in unkept_ count as taken although the store does not hold them yet. The first
    // clash gets "#2", the next "#3".
    for (int n = 2; (store_.HasKey(backup) || unkept_.contains(backup)) && n < 1000; ++n) {
        backup = base;
        backup += '#';
        backup += std::to_string(n);
    }
    return backup;
}

void Database::KeepPartlyRead(std::string_view key, const std::string& text, int badMembers) {
    const std::string backup = FreeBackupKey(key, "partly-read");
    // Only a copy is made: the stored record stays under its own key, since its readable members
    // are still used.
    if (store_.Set(backup, text)) {
        log::Warn("data", "stored ", key, " had ", badMembers, " unreadable member(s); kept its text under '",
                  backup, "'");
    } else {
        unkept_[backup] = text;
        log::Error("data", "stored ", key, " had ", badMembers,
                   " unreadable member(s) and its text could not", " be kept under '", backup,
                   "' yet; the next save keeps it first");
    }
}

void Database::KeepUnreadable(std::string_view key, const std::string& text) {
    const std::string backup = FreeBackupKey(key, "unreadable");

    // The copy and the delete go together, so the text does not leave its old key without a
    // backup. Once the key is gone, a later load finds the record absent.
    PreferenceTransaction transaction(store_);
    if (transaction.Active() && store_.Set(backup, text) && store_.Delete(key) && transaction.Commit()) {
        log::Warn("data", "stored ", key, " does not parse (", text.size(), " bytes); kept it under '",
                  backup, "' and starting that record afresh");
    } else {
        unkept_[backup] = text;
        log::Error("data", "stored ", key, " does not parse and could not be kept under '", backup,
                   "' yet; starting that record afresh, the next save keeps the text first");
    }
}

// ReadJson fills fresh in place and returns false when the text is unusable as a whole. The result
// is empty both for an absent record and for one set aside; only the outcome tells them apart.
template <typename Record>
std::optional<Record> Database::Load(std::string_view key, Record fresh, LoadOutcome* outcome) {
    LoadOutcome found = LoadOutcome::Absent;
    std::optional<Record> record;
    if (const auto text = store_.Get(key)) {
        int badMembers = 0;
        if (!ReadJson(*text, fresh, &badMembers)) {
            KeepUnreadable(key, *text);
            found = LoadOutcome::SetAside;
        } else {
            if (badMembers > 0) KeepPartlyRead(key, *text, badMembers);
            found = badMembers > 0 ? LoadOutcome::PartlyRead : LoadOutcome::Read;
            record = std::move(fresh);
        }
    }
    if (outcome) *outcome = found;
    return record;
}

std::optional<GameData> Database::LoadData(LoadOutcome* outcome) {
    // The blank record is built with the current clock time.
    return Load(kGameDataKey, GameData(clock_()), outcome);
}

std::optional<TemporalData> Database::LoadTemporalData(LoadOutcome* outcome) {
    return Load(kTemporalDataKey, TemporalData{}, outcome);
}

std::optional<TemporalHalloweenData> Database::LoadHTemporaHalloweenlData(LoadOutcome* outcome) {
    return Load(kTemporalHalloweenDataKey, TemporalHalloweenData{}, outcome);
}

}  // namespace sinkhole
