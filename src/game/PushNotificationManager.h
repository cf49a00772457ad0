// PushNotificationManager.h: the game's local notifications: the permission asked once, the channel, the
// come-back reminder scheduled and cancelled by type, with the enable gate and the ids in the saved settings.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/LocalNotifications.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

class GameManager;

// Reads and writes the game manager's saved settings (`EnablePN`, `RequestedPN`, `AndroidPNIndexes`).
// Scheduling a type that already has a notification replaces it: the earlier one is cancelled and the
// new id kept, so no reminder is left behind that the game can no longer cancel.
class PushNotificationManager final : public IPushNotifications {
public:
    static constexpr const char* kChannelId = "GameNotification";
    static constexpr const char* kChannelName = "Quillfox Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";

    explicit PushNotificationManager(LocalNotifications& service) : service_(service) {}

    void StartRequest() override;
    void RequestAuthorization();
    void RequestNotificationChannelForAndroid();
    void CancelNotification(PushNotificationType type) override;
    void ScheduleNotification(PushNotificationType type, std::string_view content, int seconds) override;

    // Texts of the notifications that fell due while the game was closed (taken once).
    std::vector<std::string> TakeDelivered();

private:
    GameManager* Game() const;
    LocalNotifications& service_;
};

}  // namespace sinkhole
