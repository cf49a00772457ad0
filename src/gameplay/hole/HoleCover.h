// HoleCover.h: the lid that slides over a full hole's mouth.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/TweenHandle.h"

namespace sinkhole {

namespace scene {
class MeshRenderer;
}

// Starts open with its renderer hidden. Closing shows the lid and slides it to the closed anchor;
// opening slides it back and hides it when it arrives. While IsSelling is set the lid never closes.
// Whatever collider the lid carries is what physically shuts the mouth.
class HoleCover : public Component {
public:
    Transform* holeCoverOpenTransform = nullptr;
    Transform* holeCoverCloseTransform = nullptr;
    scene::MeshRenderer* holeCoverMeshRenderer = nullptr;
    float transitionTime = 0.5f;
    bool IsSelling = false;

    void OnCreate() override;
    void OnDestroy() override;
    void Open(bool open);
    bool IsOpen() const { return isOpen_; }

private:
    void FinishSlide();
    void Slide(Transform& to, bool hideAtEnd);
    void ShowRenderer(bool shown);

    bool isOpen_ = true;
    tween::TweenHandle tween_;
};

}  // namespace sinkhole
