// HoleCover.h: the lid that slides over a full hole's mouth.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace sinkhole {

namespace scene {
class MeshRenderer;
}

// Starts open with its renderer hidden. Closing shows the lid and slides it to the closed anchor;
// opening slides it back and hides it when it arrives. While IsSelling is set the lid never closes.
// Whatever collider the lid carries is what physically shuts the mouth. The renderer shown and hidden is
// `holeCoverMeshRenderer` and every other renderer under the lid (its markings).
// While closed, the bodies lying on it (`riders`: over the mouth and not below the lid's top, within its
// radius) ride along with the hole: each frame they move as far as the lid moved across the ground.
class HoleCover : public Component {
public:
    Transform* holeCoverOpenTransform = nullptr;
    Transform* holeCoverCloseTransform = nullptr;
    scene::MeshRenderer* holeCoverMeshRenderer = nullptr;
    float transitionTime = 0.5f;
    bool IsSelling = false;
    // The bodies that may lie on the lid (the mouth's, set by the hole); null: nothing rides along.
    std::function<const std::vector<Ref<GameObject>>*()> riders;
    float radius = 1.0f;  // the lid's radius in its own units, for telling who lies on it

    void OnCreate() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;
    void Open(bool open);
    bool IsOpen() const { return isOpen_; }
    // Bodies moved along with the lid since it closed (for tests and the overlay).
    int RidesGiven() const { return ridesGiven_; }

private:
    void FinishSlide();
    void Slide(Transform& to, bool hideAtEnd);
    void ShowRenderer(bool shown);
    void Carry();

    bool isOpen_ = true;
    tween::TweenHandle tween_;
    glm::vec3 carriedFrom_{0.0f};
    bool carrying_ = false;
    int ridesGiven_ = 0;
};

}  // namespace sinkhole
