// HoleCover.cpp: the lid's slides between its open and closed anchors.
#include "gameplay/hole/HoleCover.h"

#include "platform/scene/MeshRenderer.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

void HoleCover::OnCreate() {
    if (holeCoverMeshRenderer == nullptr) holeCoverMeshRenderer = GetComponent<scene::MeshRenderer>();
    if (holeCoverOpenTransform != nullptr)
        GetTransform().SetLocalPosition(holeCoverOpenTransform->LocalPosition());
    ShowRenderer(false);
}

void HoleCover::OnDestroy() {
    tween_.Kill();
}

void HoleCover::ShowRenderer(bool shown) {
    if (holeCoverMeshRenderer != nullptr) holeCoverMeshRenderer->SetVisible(shown);
}

void HoleCover::FinishSlide() {
    if (!tween_.Valid()) return;
    tween_.Complete();
    tween_.Kill();
}

void HoleCover::Slide(Transform& to, bool hideAtEnd) {
    const glm::vec3 target = to.LocalPosition();
    tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld());
    if (tweens == nullptr || transitionTime <= 0.0f) {
        GetTransform().SetLocalPosition(target);
        if (hideAtEnd) ShowRenderer(false);
        return;
    }
    Transform* self = &GetTransform();
    tween_ = tweens->To<glm::vec3>([self] { return self->LocalPosition(); },
                                   [self](const glm::vec3& p) { self->SetLocalPosition(p); }, target,
                                   transitionTime);
    if (hideAtEnd) tween_.OnComplete([this] { ShowRenderer(false); });
}

void HoleCover::Open(bool open) {
    if (open) {
        if (isOpen_) return;
        FinishSlide();
        if (holeCoverOpenTransform != nullptr) Slide(*holeCoverOpenTransform, true);
        isOpen_ = true;
        return;
    }
    if (!isOpen_ || IsSelling) return;
    FinishSlide();
    ShowRenderer(true);
    if (holeCoverCloseTransform != nullptr) Slide(*holeCoverCloseTransform, false);
    isOpen_ = false;
}

}  // namespace sinkhole
