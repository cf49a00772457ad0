// QFBehavior.h: the base of the game's scene components, with quick access to the game's managers.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/World.h"

namespace sinkhole {

class ConfigManager;
class GameManager;

// The managers are world services (World::SetService); each is looked up once, on first use, and
// then kept. A lookup made before the service exists gives null and is tried again next time.
// The component's transform is Component::GetTransform(), which is already direct.
class QFBehavior : public Component {
public:
    GameManager* Gm() const {
        if (gameManager_ == nullptr) gameManager_ = GetWorld().GetService<GameManager>();
        return gameManager_;
    }
    ConfigManager* Cfg() const {
        if (config_ == nullptr) config_ = GetWorld().GetService<ConfigManager>();
        return config_;
    }

private:
    mutable GameManager* gameManager_ = nullptr;
    mutable ConfigManager* config_ = nullptr;
};

}  // namespace sinkhole
