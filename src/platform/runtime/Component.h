// Component.h: the base of every behaviour attached to a GameObject, and its lifecycle steps.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/runtime/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace sinkhole {

class GameObject;
class Transform;
class World;
class Collider;  // a physics component, defined by the physics piece

// Lifecycle, in the order a component sees it:
//   OnCreate    once, when its object is first active in the hierarchy (at once if it already is);
//   OnEnable    each time it becomes enabled while its object is active;
//   OnStart     once, before its first frame step or first fixed step, whichever comes first;
//   OnFixedStep every fixed step; OnFrame every frame (only while enabled and active);
//   OnTriggerEnter / OnTriggerExit  from the physics piece, never before OnStart;
//   OnDisable   when disabled, or its object deactivated or destroyed;
//   OnDestroy   once, at the end of the frame in which it (or its object) was destroyed, if it was created.
// A component that does not override OnFrame or OnFixedStep (it or a base between it and Component)
// costs nothing in that dispatch. There is no need to call the base versions.
class Component : public Handled {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created, its object active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const { return live_ && !destroyed_; }
    bool Started() const { return started_; }
    bool Destroyed() const { return destroyed_; }

    // Routines owned by this component, on the world's scheduler. They stop when the component is
    // disabled, its object deactivated, or either destroyed. Starting one while the object is inactive
    // (or the component destroyed) logs a warning and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Component lookups on this component's object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep(double /*dt*/) {}
    virtual void OnFrame(double /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Called by the object pool when the object is taken from or returned to its pool.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::int32_t frameIndex_ = -1;
    std::int32_t fixedIndex_ = -1;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnable delivered and no OnDisable since
    bool started_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;
    bool wantsFrame_ = true;
    bool wantsFixed_ = true;
};

namespace detail {
// True when T (or a base between it and Component) overrides the step; decided at compile time so
// components without a frame step never enter the frame dispatch.
template <class T>
constexpr bool OverridesFrame() {
    if constexpr (requires { &T::OnFrame; }) {
        return !std::is_same_v<decltype(&T::OnFrame), void (Component::*)(double)>;
    } else {
        return true;
    }
}
template <class T>
constexpr bool OverridesFixedStep() {
    if constexpr (requires { &T::OnFixedStep; }) {
        return !std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)(double)>;
    } else {
        return true;
    }
}
}  // namespace detail

}  // namespace sinkhole

#include "platform/runtime/GameObject.h"
