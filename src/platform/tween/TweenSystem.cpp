// TweenSystem.cpp: registering the tween manager with the world.
#include "platform/tween/TweenSystem.h"

#include "platform/runtime/World.h"

namespace sinkhole::tween {

// Steps one TweenManager with the world's frame and offers it as the service Find() looks up, from
// construction to destruction.
TweenSystem::TweenSystem(World& world) : world_(world) {
    world_.AddSystem(*this, kPriority);
    world_.SetService<TweenManager>(&manager_);
}

TweenSystem::~TweenSystem() {
    world_.RemoveSystem(*this);
    // Withdrawn only if still ours, so another manager set since stays in place.
    if (world_.GetService<TweenManager>() == &manager_) world_.SetService<TweenManager>(nullptr);
}

TweenManager* TweenSystem::Find(const World& world) {
    return world.GetService<TweenManager>();
}

}  // namespace sinkhole::tween
