// WorldSystem.h: the interface an engine piece (physics, tweens, rendering) registers with the world.
#pragma once

namespace sinkhole {

// A fixed step runs: components' fixed step, systems' fixed step, routines waiting for the fixed step.
// A frame runs: components' frame step, routines, systems' frame step, then end-of-frame destruction.
// Systems run in order of priority (lower first), ties in order of registration.
class IWorldSystem {
public:
    virtual ~IWorldSystem() = default;
    virtual void OnFixedStep(double /*dt*/) {}
    virtual void OnFrame(double /*dt*/, double /*unscaledDt*/) {}
};

}  // namespace sinkhole
