// TweenDriver.h: a component that gives its world a tween system (manager, service and frame step) when it
// has none.
#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

// The interface builds one when the world has no tween manager yet; a game that runs its own tween
// system sets it up first and the driver then does nothing.
class TweenDriver final : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<tween::TweenSystem> system_;
};

}  // namespace sinkhole
