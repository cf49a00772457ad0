// TweenSystem.h: the world's tween manager, stepped as a world system and offered as a service.
#pragma once

#include "platform/runtime/WorldSystem.h"
#include "platform/tween/TweenManager.h"

namespace sinkhole {
class World;
}

namespace sinkhole::tween {

// Registers itself with the world for the frame step (after the components' frame and routines, so a
// tween started in a component's frame moves on the next frame) and as the world's TweenManager
// service; both are withdrawn when it is destroyed. It must not outlive the world.
class TweenSystem final : public IWorldSystem {
public:
    static constexpr int kPriority = 100;

    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    TweenManager& Manager() { return manager_; }
    void OnFrame(double dt, double unscaledDt) override { manager_.Update(dt, unscaledDt); }

    // The manager a world offers, or null when it has no tween system.
    static TweenManager* Find(const World& world);

private:
    World& world_;
    TweenManager manager_;
};

}  // namespace sinkhole::tween
