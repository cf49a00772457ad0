// PropRoster.cpp: the props under the holder in walk order, with their ground places kept until they move.
#include "bot/PropRoster.h"

#include <algorithm>

#include "bot/PropFit.h"
#include "gameplay/ObstacleBehavior.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace sinkhole {

// Keeps a flat list of the props under a holder, so that looking them over needs no walk of the
// hierarchy. Follow comes first: it leaves the list alone when the holder's children are the same,
// trims it when some have left, and otherwise builds it anew. Standing then tests one entry and
// refreshes its place and footprint if its transform chain changed. Clearing forgets the holder,
// which makes the next Follow build.
void PropRoster::Clear() {
    holder_ = nullptr;
    children_.clear();
    entries_.clear();
}

void PropRoster::Follow(const Transform& holder) {
    const std::vector<Transform*>& children = holder.Children();
    if (&holder == holder_ &&
        std::equal(children.begin(), children.end(), children_.begin(), children_.end()))
        return;
    if (&holder == holder_ && DropLeavers(children)) return;
    Build(holder);
}

void PropRoster::Build(const Transform& holder) {
    ++builds_;
    holder_ = &holder;
    children_.assign(holder.Children().begin(), holder.Children().end());
    entries_.clear();
    for (std::size_t i = 0; i < children_.size(); ++i) Add(*children_[i], static_cast<int>(i));
}

void PropRoster::Add(const Transform& node, int top) {
    const GameObject& object = node.Object();
    if (const auto* prop = object.GetComponent<ObstacleBehavior>()) {
        Entry entry;
        entry.prop = Ref<const ObstacleBehavior>(prop);
        entry.object = &object;
        entry.transform = &node;
        entry.top = top;
        entries_.push_back(entry);
    }
    // Goes on below a prop too, so nested props get entries of their own after it, with the same
    // top index.
    for (const Transform* child : node.Children()) Add(*child, top);
}

bool PropRoster::DropLeavers(const std::vector<Transform*>& children) {
    if (children.size() >= children_.size()) return false;
    newTop_.assign(children_.size(), -1);
    std::size_t next = 0;
    for (std::size_t i = 0; i < children_.size() && next < children.size(); ++i) {
        // Matches in order: old children A B C D against new A C give 0, -1, 1, -1. New C A
        // matches only C, and the count test below then asks for a rebuild.
        if (children_[i] == children[next]) newTop_[i] = static_cast<int>(next++);
    }
    if (next != children.size()) return false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const int top = newTop_[static_cast<std::size_t>(entries_[i].top)];
        if (top < 0) continue;
        entries_[i].top = top;
        // Survivors slide forward over the dropped entries, which keeps their order; the guard
        // avoids moving an entry onto itself.
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    children_.assign(children.begin(), children.end());
    return true;
}

bool PropRoster::Standing(Entry& entry, PropFit& fit) {
    const ObstacleBehavior* prop = entry.prop.Get();
    if (prop == nullptr) return false;
    const GameObject& object = *entry.object;
    if (object.Destroyed() || !object.ActiveInHierarchy() || prop->IsCollected()) return false;
    const std::uint64_t chain = entry.transform->ChainVersion();
    // A new entry starts with all bits set, so its first look normally fills both values. The
    // footprint is renewed with the place because it depends on world scale.
    if (chain != entry.chain) {
        entry.chain = chain;
        const glm::vec3 at = entry.transform->Position();
        entry.ground = {at.x, at.z};
        entry.footprint = fit.Footprint(object, prop->itemIndex);
    }
    return true;
}

}  // namespace sinkhole
