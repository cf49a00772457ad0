// PropKeeper.cpp: remembering where props stand and putting lost ones back.
#include "gameplay/hole/PropKeeper.h"

#include <algorithm>
#include <unordered_set>

#include "gameplay/CollectibleBehavior.h"
#include "gameplay/hole/HoleDetection.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

// Remembers a last good pose for each prop and restores it when the prop is lost. Track makes an
// entry whose watch reports into moved_; the fixed step takes that list into looking_ and
// refreshes, restores or drops each entry. Entries live on the heap because these lists hold their
// addresses while tracked_ is reordered. An entry's index must always equal its place in tracked_,
// as Drop relies on it.
PropKeeper::Entry::Entry(GameObject& object)
    : prop(&object), position(object.GetTransform().Position()), rotation(object.GetTransform().Rotation()) {}

void PropKeeper::Track(GameObject& root) {
    std::unordered_set<const GameObject*> known;
    known.reserve(tracked_.size());
    for (const auto& entry : tracked_) known.insert(entry->prop.Get());
    for (CollectibleBehavior* collectible : root.GetComponentsInChildren<CollectibleBehavior>(true)) {
        GameObject& prop = collectible->Object();
        // Skips props already tracked, so calling again on the same root adds only the new ones.
        if (!known.insert(&prop).second) continue;
        auto entry = std::make_unique<Entry>(prop);
        entry->index = tracked_.size();
        entry->watch.Start(prop.GetTransform(), moved_);
        tracked_.push_back(std::move(entry));
    }
}

void PropKeeper::Drop(Entry& entry) {
    // Gone with its map: the last entry takes its place.
    const std::size_t index = entry.index;
    // This assignment destroys the dropped entry, so its index was copied out first and `entry`
    // must not be used afterwards. If it is itself the last one, the self-move leaves it in place
    // and pop_back removes it.
    tracked_[index] = std::move(tracked_.back());
    tracked_[index]->index = index;
    tracked_.pop_back();
}

void PropKeeper::OnFixedStep(double /*dt*/) {
    if (moved_.Empty()) return;
    moved_.Take(looking_);
    // In the order the props were tracked, as a walk over all of them would meet them.
    std::sort(looking_.begin(), looking_.end(), [](const Entry* a, const Entry* b) { return a->index < b->index; });
    for (Entry* entry : looking_) {
        GameObject* prop = entry->prop.Get();
        if (prop == nullptr) {
            Drop(*entry);
            continue;
        }
        if (!prop->ActiveInHierarchy()) continue;
        // Bodies at the mouth are meant to fall: none is put back, and no pose over the opening is
        // remembered.
        if (mouth != nullptr && (mouth->WasSwallowed(*prop) || mouth->IsOverMouth(*prop))) continue;
        const Transform& t = prop->GetTransform();
        const glm::vec3 at = t.Position();
        // Heights between the two limits do nothing: at y = -0.5 the old pose is kept and the prop
        // may still fall, and only below -2 is it put back.
        if (at.y >= standingAbove) {
            entry->position = at;
            entry->rotation = t.Rotation();
        } else if (at.y < lostBelow) {
            PutBack(*entry, *prop);
        }
    }
    looking_.clear();
}

void PropKeeper::PutBack(Entry& entry, GameObject& prop) {
    prop.GetTransform().SetPositionAndRotation(entry.position, entry.rotation);
    if (Rigidbody* body = prop.GetComponent<Rigidbody>()) {
        // Without this the prop would arrive with the speed of its fall.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    ++rescued_;
    log::Info("hole", "put back '", prop.Name(), "', lost below the map");
}

}  // namespace sinkhole
