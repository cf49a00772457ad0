// PropKeeper.cpp: remembering where props stand and putting lost ones back.
#include "gameplay/hole/PropKeeper.h"

#include <algorithm>

#include "gameplay/CollectibleBehavior.h"
#include "gameplay/hole/HoleDetection.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

void PropKeeper::Track(GameObject& root) {
    for (CollectibleBehavior* collectible : root.GetComponentsInChildren<CollectibleBehavior>(true)) {
        GameObject& prop = collectible->Object();
        const bool known = std::any_of(tracked_.begin(), tracked_.end(),
                                       [&prop](const Entry& e) { return e.prop.Get() == &prop; });
        if (known) continue;
        const Transform& t = prop.GetTransform();
        tracked_.push_back(Entry{Ref<GameObject>(&prop), t.Position(), t.Rotation()});
    }
}

void PropKeeper::OnFixedStep(double /*dt*/) {
    for (std::size_t i = 0; i < tracked_.size();) {
        Entry& entry = tracked_[i];
        GameObject* prop = entry.prop.Get();
        if (prop == nullptr) {
            // Gone with its map: the last entry takes its place.
            entry = tracked_.back();
            tracked_.pop_back();
            continue;
        }
        ++i;
        const Transform& t = prop->GetTransform();
        const std::uint64_t version = t.ChainVersion();
        if (version == entry.seenVersion) continue;  // not moved since the last look
        entry.seenVersion = version;
        if (!prop->ActiveInHierarchy()) continue;
        if (mouth != nullptr && (mouth->WasSwallowed(*prop) || mouth->IsOverMouth(*prop))) continue;
        const glm::vec3 at = t.Position();
        if (at.y >= standingAbove) {
            entry.position = at;
            entry.rotation = t.Rotation();
        } else if (at.y < lostBelow) {
            PutBack(entry, *prop);
        }
    }
}

void PropKeeper::PutBack(Entry& entry, GameObject& prop) {
    prop.GetTransform().SetPositionAndRotation(entry.position, entry.rotation);
    if (Rigidbody* body = prop.GetComponent<Rigidbody>()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    ++rescued_;
    log::Info("hole", "put back '", prop.Name(), "', lost below the map");
}

}  // namespace sinkhole
