// GameServices.h: starts the attribution service and then the cloud services when the game starts.
#pragma once

#include <string_view>

#include "game/Singleton.h"

namespace sinkhole {

// Init runs once, from the game manager's creation step, before the advertisement network starts (which
// reads the attribution service's device id).
class GameServices final : public Singleton<GameServices> {
public:
    static constexpr std::string_view kTypeName = "GameServices";

    void Init();
    // The attribution service with its host, the developer key and the app id, all from the settings.
    void InitAttribution();
    void InitCloudServices();
    bool Inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace sinkhole
