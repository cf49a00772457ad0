// Database.cpp: the save transaction and the loaders with their handling of unreadable text.
#include "base/data/Database.h"

#include "base/data/RecordJson.h"
#include "platform/log/Log.h"

namespace sinkhole {

Database::Database(IPreferenceStore& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

bool Database::SaveData(const GameData& data, const TemporalData& temporal,
                        const TemporalHalloweenData& halloween,
                        const std::function<void()>& refreshSnapshots) {
    const std::string gameText = ToJson(data);
    if (refreshSnapshots) refreshSnapshots();
    const std::string temporalText = ToJson(temporal);
    const std::string halloweenText = ToJson(halloween);

    PreferenceTransaction transaction(store_);
    if (!transaction.Active() || !store_.Set(kGameDataKey, gameText) ||
        !store_.Set(kTemporalDataKey, temporalText) ||
        !store_.Set(kTemporalHalloweenDataKey, halloweenText) || !transaction.Commit()) {
        log::Error("data", "saving the game failed; the previous save is kept");
        return false;
    }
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
    for (int n = 2; store_.HasKey(backup) && n < 1000; ++n) {
        backup = base;
        backup += '#';
        backup += std::to_string(n);
    }
    return backup;
}

void Database::KeepPartlyRead(std::string_view key, const std::string& text, int badMembers) {
    const std::string backup = FreeBackupKey(key, "partly-read");
    if (store_.Set(backup, text)) {
        log::Warn("data", "stored ", key, " had ", badMembers, " unreadable member(s); kept its text under '",
                  backup, "'");
    } else {
        log::Error("data", "stored ", key, " had ", badMembers,
                   " unreadable member(s) and its text could not", " be kept under '", backup, "'");
    }
}

void Database::KeepUnreadable(std::string_view key, const std::string& text) {
    const std::string backup = FreeBackupKey(key, "unreadable");

    PreferenceTransaction transaction(store_);
    if (transaction.Active() && store_.Set(backup, text) && store_.Delete(key) && transaction.Commit()) {
        log::Warn("data", "stored ", key, " does not parse (", text.size(), " bytes); kept it under '",
                  backup, "' and starting that record afresh");
    } else {
        log::Error("data", "stored ", key, " does not parse and could not be kept under '", backup,
                   "'; starting that record afresh");
    }
}

template <typename Record>
std::optional<Record> Database::Load(std::string_view key, Record fresh) {
    const auto text = store_.Get(key);
    if (!text) return std::nullopt;
    int badMembers = 0;
    if (!ReadJson(*text, fresh, &badMembers)) {
        KeepUnreadable(key, *text);
        return std::nullopt;
    }
    if (badMembers > 0) KeepPartlyRead(key, *text, badMembers);
    return fresh;
}

std::optional<GameData> Database::LoadData() {
    return Load(kGameDataKey, GameData(clock_()));
}

std::optional<TemporalData> Database::LoadTemporalData() {
    return Load(kTemporalDataKey, TemporalData{});
}

std::optional<TemporalHalloweenData> Database::LoadHTemporaHalloweenlData() {
    return Load(kTemporalHalloweenDataKey, TemporalHalloweenData{});
}

}  // namespace sinkhole
