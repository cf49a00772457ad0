// PushNotificationType.h: the kinds of local notification the game schedules, and their saved names.
#pragma once

#include <optional>
#include <string_view>

namespace sinkhole {

enum class PushNotificationType : int { None = 0, RemindComeback = 1, Total = 2 };

std::string_view PushNotificationTypeName(PushNotificationType type);
// Reads a name (any letter case) or its number as text. Nothing for anything else.
std::optional<PushNotificationType> PushNotificationTypeFromName(std::string_view text);

}  // namespace sinkhole
