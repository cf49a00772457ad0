// ApplicationEvents.cpp: hands one application event to the components that listen for it.
#include "game/ApplicationEvents.h"

#include "platform/runtime/World.h"

namespace sinkhole {

void DeliverAppEvent(World& world, AppEvent event) {
    // Collected first: a listener may make or destroy objects.
    std::vector<Ref<Component>> targets;
    for (Component* component : world.FindObjectsOfType<Component>()) {
        if (dynamic_cast<IApplicationEvents*>(component) != nullptr) targets.emplace_back(component);
    }
    for (const Ref<Component>& ref : targets) {
        auto* listener = dynamic_cast<IApplicationEvents*>(ref.Get());
        if (listener == nullptr) continue;
        switch (event) {
            case AppEvent::FocusLost:
                listener->OnApplicationFocus(false);
                break;
            case AppEvent::FocusGained:
                listener->OnApplicationFocus(true);
                break;
            case AppEvent::Pause:
                listener->OnApplicationPause(true);
                break;
            case AppEvent::Resume:
                listener->OnApplicationPause(false);
                break;
            case AppEvent::Quit:
                listener->OnApplicationQuit();
                break;
        }
    }
}

}  // namespace sinkhole
