// World.h: the game world: owns every object, scene, template and pool, and runs fixed steps and frames.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeKey.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/GameTime.h"
#include "platform/time/RoutineScheduler.h"

namespace sinkhole {

class SceneManager;
class ComponentRegistry;
class TemplateLibrary;
class PoolRegistry;
class Template;

// A test builds a fresh World and everything it made goes with it. The drivers call FixedStep (as many
// times as the accumulator allows) and then Update once per frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently constructed world still alive (the game's singletons find their world here).
    // Building a world, and destroying one, runs ResetStatics(), so the game's statics start over.
    static World* Current();

    // --- Objects ---------------------------------------------------------------------------------
    // A new active object; a root of the active scene unless a parent is given.
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Destroys at the end of the frame (OnDisable, OnDestroy, children included); handles read null
    // at once and lookups no longer find it.
    void Destroy(GameObject& object);
    // Destroys once `delaySeconds` of game time (the frame time sum) have passed.
    void Destroy(GameObject& object, double delaySeconds);
    void Destroy(Component& component);
    // Runs the end-of-frame destruction now (scene loads and tests use it). Does nothing while the
    // world is calling components (InStep): the frame's end does it then.
    void FlushDestroyed();

    // Builds a deep copy of a template, named "<template>(Clone)". Components are created (and enabled)
    // only after the whole copy is built and its fields are bound.
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);

    // Marks an object's root to survive scene loads.
    void KeepAcrossLoads(GameObject& object);
    // Makes a root object belong to the active scene again (and no longer survive loads).
    void MoveToActiveScene(GameObject& object);

    // --- Finding ---------------------------------------------------------------------------------
    // Active objects only, in creation order. A name with '/' is a path from a root ("Map/Holder").
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every object alive (not destroyed), in creation order.
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const;

    // --- Stepping --------------------------------------------------------------------------------
    // Pending starts, components' fixed step, systems' fixed step, routines waiting for a fixed step.
    void FixedStep(double dt);
    // Pending starts, components' frame step, routines, systems' frame step, delayed destroys, scene
    // loading, end-of-frame destruction.
    void Update(double dt, double unscaledDt);
    // Starts the component now if it is live and has not started (the physics piece calls it before
    // delivering a trigger event).
    void EnsureStarted(Component& component);
    // True while FixedStep or Update is calling components, systems or routines.
    bool InStep() const { return dispatching_; }
    // The world's clock: Update begins a frame on it, FixedStep a fixed step.
    GameTime& Clock() { return clock_; }
    const GameTime& Clock() const { return clock_; }
    double Time() const { return clock_.Time(); }
    double UnscaledTime() const { return clock_.RealTimeSinceStart(); }
    double DeltaTime() const { return clock_.DeltaTime(); }
    std::int64_t FrameCount() const { return clock_.FrameCount(); }
    std::int64_t FixedStepCount() const { return clock_.FixedStepCount(); }
    // Routines (stepped after the components' frame and after each fixed step) and delayed calls
    // (stepped right after the frame's routines). Also reachable as services.
    RoutineScheduler& Routines() { return *routines_; }
    DelayedCalls& Delayed() { return *delayedCalls_; }

    // --- Systems and services --------------------------------------------------------------------
    void AddSystem(IWorldSystem& system, int priority = 0);
    void RemoveSystem(IWorldSystem& system);
    template <class T>
    void SetService(T* service) {
        SetServiceByKey(TypeKeyOf<T>(), service);
    }
    template <class T>
    T* GetService() const {
        return static_cast<T*>(GetServiceByKey(TypeKeyOf<T>()));
    }

    // --- Parts -----------------------------------------------------------------------------------
    SceneManager& Scenes() { return *scenes_; }
    ComponentRegistry& Registry() { return *registry_; }
    const ComponentRegistry& Registry() const { return *registry_; }
    TemplateLibrary& Templates() { return *templates_; }
    PoolRegistry& Pools() { return *pools_; }
    const std::shared_ptr<HandleTable>& Handles() const { return handles_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    struct SystemEntry {
        IWorldSystem* system;
        int priority;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double when;
    };

    void SetServiceByKey(TypeKey key, void* service);
    void* GetServiceByKey(TypeKey key) const;

    // Lifecycle plumbing.
    void OnAttached(Component& component, bool wantsFrame, bool wantsFixed);
    void RefreshActivity(GameObject& object);  // recompute active-in-hierarchy of a subtree, run steps
    void SyncComponent(Component& component);  // create / enable / disable to match the object state
    void MarkDestroyed(GameObject& object);
    void StartPending();
    void StartComponent(Component& component);
    void RunDelayedDestroys();
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void CompactLists();
    void CompactObjects();
    // A slot that holds an object not destroyed (a flush leaves the slots of the objects it freed empty).
    static bool Live(const std::unique_ptr<GameObject>& slot) { return slot != nullptr && !slot->destroyed_; }
    GameObject& BuildFromTemplate(const Template& source, Transform* parent, const glm::vec3* position,
                                  const glm::quat* rotation);

    std::shared_ptr<HandleTable> handles_;
    GameTime clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayedCalls_;
    // In creation order; a slot freed by a flush stays empty until enough are empty to close them up.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t emptySlots_ = 0;
    std::vector<GameObject*> tornDownObjects_;  // this flush's, in teardown order
    std::vector<Component*> frameList_;
    std::vector<Component*> fixedList_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startScratch_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyComponentQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<SystemEntry> systems_;
    std::vector<std::pair<TypeKey, void*>> services_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<PoolRegistry> pools_;
    int building_ = 0;
    bool dispatching_ = false;
    bool flushing_ = false;
    bool listsDirty_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (!Live(object) || (!includeInactive && !object->activeInHierarchy_)) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
        if (!Live(object) || (!includeInactive && !object->activeInHierarchy_)) continue;
        for (T* found : object->GetComponents<T>()) out.push_back(found);
    }
    return out;
}

}  // namespace sinkhole
