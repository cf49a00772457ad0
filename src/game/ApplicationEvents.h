// ApplicationEvents.h: the focus, pause and quit calls a component can take from the application.
#pragma once

#include "platform/app/AppEvents.h"

namespace sinkhole {

class World;

// Components implementing this get the application's events (GameApp delivers them).
class IApplicationEvents {
public:
    virtual ~IApplicationEvents() = default;
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
};

// Delivers `event` to every component on an active object that implements IApplicationEvents.
void DeliverAppEvent(World& world, AppEvent event);

}  // namespace sinkhole
