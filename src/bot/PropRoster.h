// PropRoster.h: the map's props as the autopilot looks them over, kept between its turns so a prop at rest
// costs a counter read instead of a walk of the hierarchy and of its world pose.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/runtime/Ref.h"

namespace sinkhole {

class GameObject;
class ObstacleBehavior;
class PropFit;
class Transform;

// Every ObstacleBehavior under the prop holder, in the hierarchy's depth-first order (the order a walk of
// the holder visits them, so a search over the roster breaks ties as that walk does). Each entry keeps the
// prop's place on the ground and its footprint as of its transform chain's last change. The roster is made
// again when the holder's own children change otherwise than by some of them leaving (a swallowed prop
// moves to the hole); a prop's own subtree is taken to keep the props it had. Allocates only when made
// again with more props than it ever held.
class PropRoster {
public:
    struct Entry {
        Ref<const ObstacleBehavior> prop;
        const GameObject* object = nullptr;  // read only while `prop` is alive
        const Transform* transform = nullptr;
        std::uint64_t chain = ~std::uint64_t{0};  // the chain version `ground` and `footprint` are from
        glm::vec2 ground{0.0f};
        float footprint = 0.0f;
        int top = 0;  // which of the holder's children it is, or lies under
    };

    // Brings the roster up to date with `holder`'s children.
    void Follow(const Transform& holder);
    void Clear();

    std::vector<Entry>& Entries() { return entries_; }
    // Whether the entry's prop is alive, active and not yet swallowed (what a walk of the holder would
    // look at); if so its ground place and footprint are brought up to date.
    static bool Standing(Entry& entry, PropFit& fit);

    // How many times the roster was made from the hierarchy.
    int Builds() const { return builds_; }

private:
    void Build(const Transform& holder);
    void Add(const Transform& node, int top);
    // True when `children` is the kept list with some taken out; the entries of those are dropped.
    bool DropLeavers(const std::vector<Transform*>& children);

    const Transform* holder_ = nullptr;
    std::vector<const Transform*> children_;
    std::vector<Entry> entries_;
    std::vector<int> newTop_;  // while children leave: each old child's new index, or -1
    int builds_ = 0;
};

}  // namespace sinkhole
