// AutoDestroy.h: a component that disables, returns to its pool or destroys its object after a time.
#pragma once

#include "base/util/QFBehavior.h"
#include "base/util/UtilEnums.h"

namespace sinkhole {

class ComponentRegistry;

// The clock starts when the component is enabled or its object is spawned from a pool; in the first
// frame in which more than `timeOut` seconds of game time have passed, Action() runs once.
class AutoDestroy : public QFBehavior {
public:
    void OnEnable() override { Restart(); }
    void OnSpawned() override { Restart(); }
    void OnFrame(double dt) override;
    void Action();

    // Registers "AutoDestroy" with the fields "timeOut", "typeDestroy" and "pool" (all optional).
    static void Register(ComponentRegistry& registry);

    PoolId pool = PoolId::None;
    float timeOut = 1.0f;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

private:
    void Restart();
    double timeStart_ = 0.0;
    bool acted_ = false;
};

}  // namespace sinkhole
