// PropKeeper.h: puts back props that fell below the map anywhere but through the hole's mouth.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TransformWatch.h"

namespace sinkhole {

class HoleDetection;

// A prop that overhung the rim when the hole moved away can be pushed out under the ground. Each fixed
// step this watches the tracked props: one standing on the ground remembers where it stands; one found
// below `lostBelow` that the mouth did not swallow is put back there, at rest, and counted for the
// run's report. Each prop's watch lists it when its transform chain changes or it is destroyed, and a step
// looks only at listed props (a sleeping prop costs nothing); props gone with their map are dropped.
// The step allocates nothing.
class PropKeeper : public Component {
public:
    HoleDetection* mouth = nullptr;
    float lostBelow = -2.0f;
    float standingAbove = -0.05f;

    // Watches every collectible under `root` (a map's prop holder or a layout). Call again after spawning
    // more.
    void Track(GameObject& root);
    int Rescued() const { return rescued_; }
    std::size_t Tracked() const { return tracked_.size(); }

    void OnFixedStep(double dt) override;

private:
    struct Entry {
        explicit Entry(GameObject& object);
        Ref<GameObject> prop;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::size_t index = 0;  // in tracked_
        TransformWatch watch{this, kPoseChange | kDestroyChange};
    };
    void PutBack(Entry& entry, GameObject& prop);
    void Drop(Entry& entry);

    ChangeList moved_;  // before the entries, whose watches stop when they go
    std::vector<std::unique_ptr<Entry>> tracked_;
    std::vector<Entry*> looking_;  // reused by each step
    int rescued_ = 0;
};

}  // namespace sinkhole
