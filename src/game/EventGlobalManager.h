// EventGlobalManager.h: the game-wide signals.
#pragma once

#include <string_view>

#include "game/Singleton.h"
#include "platform/reactive/Signal.h"

namespace sinkhole {

class EventGlobalManager final : public Singleton<EventGlobalManager> {
public:
    static constexpr std::string_view kTypeName = "EventGlobalManager";

    Signal<> OnChangeName;
    Signal<> OnFinishLoadScene;  // end of a scene load
    Signal<> OnGameInited;
    Signal<> OnPurchaseNoAds;
    Signal<> OnStartLoadScene;  // a scene load begins
    Signal<> OnUpdateSetting;  // a sound, music, vibration or graphics switch changed
    Signal<bool> OnMoneyChange;
};

}  // namespace sinkhole
