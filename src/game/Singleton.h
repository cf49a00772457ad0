// Singleton.h: the base of the manager components: one instance per world, found or made on first lookup.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "game/ApplicationEvents.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/StaticReset.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace detail {
void WarnSingletonAfterQuit(std::string_view typeName);
void ErrorSingletonTwice();
}  // namespace detail

// T derives from Singleton<T> and names itself: `static constexpr std::string_view kTypeName =
// "GameManager";`. The statics (instance, lock, quitting flag) start over with every new World.
template <class T>
class Singleton : public Component, public IApplicationEvents {
public:
    // The instance: the stored one; else one found among the world's objects (kept across loads from
    // then on); else a new object "(singleton) <Type>" with a T, kept across loads. Null, with a
    // warning, once the application started quitting.
    static T* Instance();
    // The stored instance without looking for or making one.
    static T* Existing() { return State().instance.Get(); }
    static bool ApplicationIsQuitting() { return State().quitting; }

    // The creation step: this becomes the instance and its object survives scene loads.
    void OnCreate() override { Claim(); }
    // The quit step: no instance is handed out or made from now on.
    void OnApplicationQuit() override { State().quitting = true; }

protected:
    void Claim() {
        State().instance = Ref<T>(static_cast<T*>(this));
        GetWorld().KeepAcrossLoads(Object());
    }

private:
    struct Statics {
        Ref<T> instance;
        std::recursive_mutex lock;
        bool quitting = false;
    };
    static Statics& State() {
        static Statics statics;
        static const bool registered = [] {
            RegisterStaticReset([] {
                statics.instance.Reset();
                statics.quitting = false;
            });
            return true;
        }();
        (void)registered;
        return statics;
    }
};

template <class T>
T* Singleton<T>::Instance() {
    Statics& s = State();
    if (s.quitting) {
        detail::WarnSingletonAfterQuit(T::kTypeName);
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    if (T* stored = s.instance.Get()) return stored;
    World* world = World::Current();
    if (world == nullptr) return nullptr;
    // The slow path only: counting walks every object.
    const std::vector<T*> all = world->FindObjectsOfType<T>(true);
    if (!all.empty()) {
        s.instance = Ref<T>(all.front());
        world->KeepAcrossLoads(all.front()->Object());
    }
    if (all.size() > 1) {
        detail::ErrorSingletonTwice();
    } else if (!s.instance && !s.quitting) {
        GameObject& holder = world->CreateObject("(singleton) " + std::string(T::kTypeName));
        T& made = holder.AddComponent<T>();
        s.instance = Ref<T>(&made);
        world->KeepAcrossLoads(holder);
    }
    return s.instance.Get();
}

namespace detail {

// The lookup the two lighter variants share: the stored instance, else one found in the scene, else a new
// holder object (kept across scene loads when `keepHolder`). The stored handle is reset with every world.
template <class T, bool keepHolder>
class HolderLookup : public Component {
public:
    static T* Instance() {
        if (T* stored = Stored().Get()) return stored;
        World* world = World::Current();
        if (world == nullptr) return nullptr;
        if (T* found = world->FindObjectOfType<T>(true)) {
            Stored() = Ref<T>(found);
        } else {
            GameObject& holder = world->CreateObject(std::string(T::kTypeName));
            if constexpr (keepHolder) world->KeepAcrossLoads(holder);
            Stored() = Ref<T>(&holder.AddComponent<T>());
        }
        return Stored().Get();
    }
    static void SetInstance(T* instance) { Stored() = Ref<T>(instance); }

private:
    static Ref<T>& Stored() {
        static Ref<T> instance;
        static const bool registered = [] {
            RegisterStaticReset([] { instance.Reset(); });
            return true;
        }();
        (void)registered;
        return instance;
    }
};

}  // namespace detail

// A lighter variant: found in the scene or made on a holder object; nothing survives scene loads.
template <class T>
class SingletonDestroy : public detail::HolderLookup<T, false> {
public:
    void OnCreate() override { this->SetInstance(static_cast<T*>(this)); }
};

// The same lookup and setter, no creation step; a holder it makes survives scene loads.
template <class T>
class SingletonDontDestroy : public detail::HolderLookup<T, true> {};

}  // namespace sinkhole
