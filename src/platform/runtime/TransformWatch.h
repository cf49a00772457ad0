// TransformWatch.h: change lists: a system hears which of its objects moved, were re-tagged or went, instead
// of looking at every object each step.
#pragma once

#include <cstdint>
#include <vector>

namespace sinkhole {

class Transform;
class ChangeList;

// What a watch hears about.
enum ChangeKind : std::uint8_t {
    kPoseChange = 1,     // a setter of the transform or of any transform above it, a re-parent of either
    kObjectChange = 2,   // the object's tag or layer set
    kDestroyChange = 4,  // the object destroyed (at once, not at the end of the frame)
    kComponentDestroyChange = 8,  // one of the object's components destroyed on its own
};

// One watch on one transform, kept by whoever watches (a component, as a member). Started, it goes on its
// change list at the first change of a kind it hears, once; the list's owner takes the list and acts,
// and the watch is then ready for the next change. It hears a change made while it is listed only
// through being listed already, so the owner looks at the object's state, not at the changes. A change
// to the same value counts. Stopping (and destroying the watch) takes it off the transform and the list;
// a watch whose transform goes first stays on its list, watching nothing.
class TransformWatch {
public:
    TransformWatch(void* owner, std::uint8_t kinds) : owner_(owner), kinds_(kinds) {}
    ~TransformWatch() { Stop(); }
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    // Watches `transform` for `list` (stopping any earlier watch first). Not listed until a change.
    void Start(Transform& transform, ChangeList& list);
    void Stop();
    bool Watching() const { return transform_ != nullptr; }
    bool Listed() const { return slot_ != kUnlisted; }
    // Lists the watch as if it had heard a change (an owner that must look at it again).
    void List();
    // Takes it off its list as if the owner had looked (a change the owner made and already took in).
    void Unlist();
    void* Owner() const { return owner_; }

private:
    friend class Transform;
    friend class ChangeList;
    static constexpr std::uint32_t kUnlisted = ~std::uint32_t{0};
    void Hear(std::uint8_t kind) {
        if ((kinds_ & kind) != 0 && slot_ == kUnlisted) List();
    }

    void* owner_;
    std::uint8_t kinds_;
    ChangeList* list_ = nullptr;
    Transform* transform_ = nullptr;
    TransformWatch* next_ = nullptr;  // the transform's next watch
    std::uint32_t slot_ = kUnlisted;  // index in the list's items while listed
};

// The watches that heard a change since the owner last took them, in the order they heard it. The owner
// stops its watches before the list goes.
class ChangeList {
public:
    ChangeList() = default;
    ChangeList(const ChangeList&) = delete;
    ChangeList& operator=(const ChangeList&) = delete;
    ~ChangeList();

    bool Empty() const { return listed_ == 0; }
    std::size_t Size() const { return listed_; }
    // Moves the listed watches' owners into `out` (cleared first), in listing order, and unlists them.
    template <class T>
    void Take(std::vector<T*>& out) {
        out.clear();
        for (TransformWatch* watch : items_) {
            if (watch == nullptr) continue;
            out.push_back(static_cast<T*>(watch->owner_));
            Release(*watch);
        }
        items_.clear();
        listed_ = 0;
    }
    // The listed owners without taking them.
    template <class T, class Fn>
    void ForEach(Fn&& fn) const {
        for (TransformWatch* watch : items_) {
            if (watch != nullptr) fn(static_cast<T*>(watch->owner_));
        }
    }

private:
    friend class TransformWatch;
    void Add(TransformWatch& watch);
    void Remove(TransformWatch& watch);
    // Unlisted again: the transforms above it no longer read as "everything below is listed".
    static void Release(TransformWatch& watch);

    std::vector<TransformWatch*> items_;  // null where a watch left early
    std::size_t listed_ = 0;
};

}  // namespace sinkhole
