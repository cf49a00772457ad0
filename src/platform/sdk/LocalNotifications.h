// LocalNotifications.h: the device's local-notification service as this build has it: channels, scheduled
// notifications kept in a file of their own in the data folder, the permission question, and what fell
// due while the game was closed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sinkhole {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // high
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string text;
    std::int64_t fireAt = 0;  // unix seconds
};

// The permission answer arrives in a later frame's Update(): from the prompt when someone can see it, else
// as `grantWithoutViewer` says. An answer once given is kept and given again without asking.
class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // `folder` holds the schedule (empty: kept in memory only); `nowSeconds` gives unix seconds.
    LocalNotifications(std::filesystem::path folder, std::function<std::int64_t()> nowSeconds);
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    void SetViewer(bool viewer) { viewer_ = viewer; }
    std::int64_t NowSeconds() const { return now_ ? now_() : 0; }
    bool grantWithoutViewer = true;

    void RegisterChannel(const NotificationChannel& channel);
    bool HasChannel(const std::string& id) const { return channels_.count(id) != 0; }
    // Schedules `text` on `channel` for `fireAt`; the service's id for it.
    int Send(const std::string& channel, const std::string& text, std::int64_t fireAt);
    void Cancel(int id);
    const std::map<int, LocalNotification>& Scheduled() const { return scheduled_; }

    void RequestPermission(std::function<void(bool granted)> answer);
    // The permission prompt is on screen; Answer() is its two buttons.
    bool Prompting() const { return static_cast<bool>(pendingAnswer_); }
    void Answer(bool granted);
    // Once per frame: hands over the answers given since the last one.
    void Update();

    // The notifications whose time came before `now` (shown by the system while the game was closed),
    // taken off the schedule.
    std::vector<LocalNotification> TakeDelivered();

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::function<std::int64_t()> now_;
    bool viewer_ = false;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, LocalNotification> scheduled_;
    int nextId_ = 1;
    int permission_ = -1;  // -1 not asked, 0 refused, 1 granted
    std::function<void(bool)> pendingAnswer_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace sinkhole
