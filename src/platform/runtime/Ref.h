// Ref.h: weak handles to game objects and components that read as null the moment their target is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace sinkhole {

// One generation per slot for every object and component of a world. Handles share the table, so a
// handle that outlives its world still answers, and answers null.
class HandleTable {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Id Acquire();
    // The target is gone: every handle holding this id reads null from now on and the slot is reused.
    void Release(Id id);
    // Ends every id at once (the world is going away).
    void ReleaseAll();
    bool Alive(Id id) const {
        return id.generation != 0 && id.slot < generations_.size() && generations_[id.slot] == id.generation;
    }

private:
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> free_;
};

// The handle state every object and component carries.
class Handled {
public:
    const std::shared_ptr<HandleTable>& Table() const { return table_; }
    HandleTable::Id HandleId() const { return id_; }
    // False from the moment the target was destroyed (its memory lives on until the end of the frame).
    bool Alive() const { return table_ && table_->Alive(id_); }

protected:
    Handled() = default;
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    ~Handled() = default;

private:
    friend class World;
    std::shared_ptr<HandleTable> table_;
    HandleTable::Id id_;
};

// A weak reference to a GameObject or a Component (or a class derived from one). Checking it is two
// loads and a compare; copying it copies a shared pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): `Ref<T> r = nullptr;` reads well
    explicit Ref(T* target) {
        if (target != nullptr && target->Alive()) {
            target_ = target;
            table_ = target->Table();
            id_ = target->HandleId();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : target_(other.target_), table_(other.table_), id_(other.id_) {}

    T* Get() const { return table_ && table_->Alive(id_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    void Reset() { *this = Ref(); }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<HandleTable> table_;
    HandleTable::Id id_;
};

template <class T>
Ref<T> RefOf(T& target) {
    return Ref<T>(&target);
}
template <class T>
Ref<T> RefOf(T* target) {
    return Ref<T>(target);
}

}  // namespace sinkhole
