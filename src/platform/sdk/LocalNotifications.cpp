// LocalNotifications.cpp: the schedule and its file, the permission answer, delivery at start.
#include "platform/sdk/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/sdk/PrivateFile.h"

namespace sinkhole {

using Json = nlohmann::json;

// Keeps a schedule of notifications and one permission decision in memory, and mirrors both to a
// JSON file. The constructor loads that file, and each change of the schedule or the permission
// writes it back whole through Save(). With an empty folder `file_` stays empty, so Load() and
// Save() return at once. Permission callbacks never run inside RequestPermission() or Answer():
// both queue them in `answers_`, and Update() runs the queue. TakeDelivered() removes what is due
// by the injected clock.
LocalNotifications::LocalNotifications(std::filesystem::path folder, std::function<std::int64_t()> nowSeconds)
    : now_(std::move(nowSeconds)) {
    if (!folder.empty()) file_ = folder / kFileName;
    Load();
}

void LocalNotifications::Update() {
    if (answers_.empty()) return;
    // The queue is emptied before the callbacks run, so one that asks for permission again adds to
    // `answers_` for the next Update() and does not disturb this loop.
    std::vector<std::function<void()>> due;
    due.swap(answers_);
    for (auto& answer : due) answer();
}

// A second registration with the same id replaces the first. Channels are not written to the file,
// so they have to be registered in each run.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
}

// An unregistered channel only brings a warning; the notification is scheduled all the same.
int LocalNotifications::Send(const std::string& channel, const std::string& text, std::int64_t fireAt) {
    if (!HasChannel(channel)) log::Warn("notify", "notification sent on the unregistered channel ", channel);
    // `nextId_` is saved with the schedule, so ids go on after a restart: the first Send() returns
    // 1 and the file then holds nextId 2.
    const int id = nextId_++;
    scheduled_[id] = LocalNotification{id, channel, text, fireAt};
    Save();
    return id;
}

void LocalNotifications::Cancel(int id) {
    if (scheduled_.erase(id) != 0) Save();
}

void LocalNotifications::RequestPermission(std::function<void(bool granted)> answer) {
    if (permission_ >= 0 || !viewer_) {
        if (permission_ < 0) {
            // The answer given without a viewer is stored like a real one, so a later run with a
            // viewer does not prompt either.
            permission_ = grantWithoutViewer ? 1 : 0;
            Save();
        }
        const bool granted = permission_ == 1;
        answers_.push_back([answer = std::move(answer), granted] { answer(granted); });
        return;
    }
    pendingAnswer_ = std::move(answer);
}

void LocalNotifications::Answer(bool granted) {
    // Without an open prompt the stored permission stays as it was.
    if (!pendingAnswer_) return;
    permission_ = granted ? 1 : 0;
    Save();
    answers_.push_back([answer = std::move(pendingAnswer_), granted] { answer(granted); });
    // A moved-from std::function has an unspecified value; clearing it makes Prompting() turn
    // false.
    pendingAnswer_ = nullptr;
}

std::vector<LocalNotification> LocalNotifications::TakeDelivered() {
    std::vector<LocalNotification> due;
    const std::int64_t now = now_ ? now_() : 0;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        // The bound is inclusive: at now = 1000 an entry for 1000 is taken and one for 1001 stays.
        // The result follows the ids, not the times.
        if (it->second.fireAt <= now) {
            due.push_back(it->second);
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    if (!due.empty()) Save();
    return due;
}

void LocalNotifications::Load() {
    if (file_.empty()) return;
    const std::string text = ReadWholeFile(file_);
    if (text.empty()) return;
    // Parsing without exceptions gives a discarded value for broken text, which the is_object()
    // test below catches together with valid JSON of another kind.
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".unreadable", ec);
        log::Warn("notify", kFileName, " could not be read and was set aside");
        return;
    }
    if (j.contains("permission") && j["permission"].is_number_integer())
        permission_ = j["permission"].get<int>();
    if (j.contains("nextId") && j["nextId"].is_number_integer())
        nextId_ = std::max(1, j["nextId"].get<int>());
    if (j.contains("scheduled") && j["scheduled"].is_array()) {
        for (const Json& n : j["scheduled"]) {
            // value() gives null for an absent key, so a missing field fails its type test just as
            // a wrong type does. Only that entry is skipped.
            if (!n.is_object() || !n.value("id", Json()).is_number_integer() ||
                !n.value("fireAt", Json()).is_number_integer() || !n.value("text", Json()).is_string() ||
                !n.value("channel", Json()).is_string())
                continue;
            LocalNotification note{n["id"].get<int>(), n["channel"].get<std::string>(),
                                   n["text"].get<std::string>(), n["fireAt"].get<std::int64_t>()};
            // Keeps new ids above every loaded one: with a stored nextId of 3 and an entry 7, the
            // next id is 8.
            nextId_ = std::max(nextId_, note.id + 1);
            scheduled_[note.id] = std::move(note);
        }
    }
}

void LocalNotifications::Save() const {
    if (file_.empty()) return;
    Json list = Json::array();
    for (const auto& [id, n] : scheduled_)
        list.push_back({{"id", id}, {"channel", n.channel}, {"text", n.text}, {"fireAt", n.fireAt}});
    // A failed write is only logged; the state in memory stays in use and the next change tries
    // again.
    const std::string error = WritePrivateFile(
        file_, Json{{"permission", permission_}, {"nextId", nextId_}, {"scheduled", list}}.dump(1));
    if (!error.empty()) log::Error("notify", error);
}

}  // namespace sinkhole
