// NotificationPrompt.h: how the system's notification permission question looks: a small dialog with
// "Allow" and "Don't allow", over a dimmed game.
#pragma once

#include <glm/vec2.hpp>

namespace sinkhole {

class Canvas2D;

enum class PromptHit { None, Allow, Deny };
struct PromptRects {
    glm::vec2 boxMin{0.0f}, boxMax{0.0f};
    glm::vec2 allowMin{0.0f}, allowMax{0.0f};
    glm::vec2 denyMin{0.0f}, denyMax{0.0f};
};

PromptRects LayOutNotificationPrompt(glm::vec2 content);
PromptHit HitNotificationPrompt(glm::vec2 content, glm::vec2 point);
void DrawNotificationPrompt(Canvas2D& canvas, glm::vec2 content);

}  // namespace sinkhole
