// PushNotificationManager.cpp: the permission, the channel and the scheduled reminder by type.
#include "game/PushNotificationManager.h"

#include "game/GameManager.h"
#include "platform/log/Log.h"

namespace sinkhole {

// Asks for notification permission, then schedules and cancels one reminder per type. The player's
// answer and the ids of scheduled reminders live in the game manager's saved settings, so each
// step first needs a game with loaded data. A granted permission leads to the channel, the enabled
// flag and then the offline reminders.
GameManager* PushNotificationManager::Game() const {
    GameManager* game = GameManager::Existing();
    return game != nullptr && game->data ? game : nullptr;
}

void PushNotificationManager::StartRequest() {
    GameManager* game = Game();
    if (game == nullptr) return;
    // Saved before asking, so the request is remembered even if the game closes before the player
    // answers.
    game->data->setting.RequestedPN = true;
    game->SaveData();
    RequestAuthorization();
}

void PushNotificationManager::RequestAuthorization() {
    service_.RequestPermission([this](bool granted) {
        if (granted) return RequestNotificationChannelForAndroid();
        // The game is looked up again because the answer may come after the request has returned.
        if (GameManager* game = Game()) {
            game->data->setting.EnablePN = false;
            game->SaveData();
        }
        log::Info("notify", "notifications refused by the player");
    });
}

void PushNotificationManager::RequestNotificationChannelForAndroid() {
    service_.RegisterChannel({kChannelId, kChannelName, kChannelDescription, 4});
    GameManager* game = Game();
    if (game == nullptr) return;
    game->data->setting.EnablePN = true;
    game->SaveData();
    // Comes after EnablePN is set, since ScheduleNotification does nothing while that flag is off.
    game->SetupOfflinePN();
}

void PushNotificationManager::CancelNotification(PushNotificationType type) {
    GameManager* game = Game();
    if (game == nullptr) return;
    auto& ids = game->data->setting.AndroidPNIndexes;
    const auto it = ids.find(type);
    if (it == ids.end()) return;
    // The id is needed for the cancel, so the entry is erased only afterwards.
    service_.Cancel(it->second);
    ids.erase(it);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, std::string_view content,
                                                   int seconds) {
    GameManager* game = Game();
    if (game == nullptr || !game->data->setting.EnablePN) return;
    // The channel is registered here when the service does not have it, as sending refers to it by
    // id.
    if (!service_.HasChannel(kChannelId))
        service_.RegisterChannel({kChannelId, kChannelName, kChannelDescription, 4});
    auto& ids = game->data->setting.AndroidPNIndexes;
    // A reminder scheduled again replaces the earlier one, whose id would otherwise be lost.
    if (const auto old = ids.find(type); old != ids.end()) service_.Cancel(old->second);
    // The service takes a point in time, not a delay: 3600 seconds means an hour from its current
    // time.
    ids[type] = service_.Send(kChannelId, std::string(content), service_.NowSeconds() + seconds);
    game->SaveData();
}

std::vector<std::string> PushNotificationManager::TakeDelivered() {
    std::vector<std::string> texts;
    for (const LocalNotification& n : service_.TakeDelivered()) texts.push_back(n.text);
    return texts;
}

}  // namespace sinkhole
