// HoleCover.cpp: the lid's slides between its open and closed anchors.
#include "gameplay/hole/HoleCover.h"

#include <glm/geometric.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

// Slides the lid between two anchors and, while it rests shut, carries the bodies lying on it. A
// call to Open flips isOpen_ at once and starts a tween on the local position, so isOpen_ tells
// where the lid is heading and tween_ whether it is still on its way. The frame step reads both
// and carries only when the lid is closed with no live tween.
void HoleCover::OnCreate() {
    if (holeCoverMeshRenderer == nullptr) holeCoverMeshRenderer = GetComponent<scene::MeshRenderer>();
    if (holeCoverOpenTransform != nullptr)
        GetTransform().SetLocalPosition(holeCoverOpenTransform->LocalPosition());
    ShowRenderer(false);
}

void HoleCover::OnDestroy() {
    // The tween's callbacks hold raw pointers to this lid and its transform, so the tween must not
    // outlive them.
    tween_.Kill();
}

void HoleCover::ShowRenderer(bool shown) {
    if (holeCoverMeshRenderer != nullptr) holeCoverMeshRenderer->SetVisible(shown);
    for (scene::MeshRenderer* marking : Object().GetComponentsInChildren<scene::MeshRenderer>(true))
        marking->SetVisible(shown);
}

void HoleCover::OnFrame(double) {
    Carry();
}

void HoleCover::Carry() {
    // Only a lid at rest over the mouth carries: while it slides it moves against the hole, not with it.
    if (isOpen_ || tween_.Valid() || !riders) {
        carrying_ = false;
        return;
    }
    const Transform& anchor = holeCoverCloseTransform != nullptr ? *holeCoverCloseTransform : GetTransform();
    const glm::vec3 now = anchor.Position();
    // The first resting frame only records the anchor. Without this, a position left from an
    // earlier closing would throw the bodies across the ground in one step.
    if (!carrying_) {
        carrying_ = true;
        carriedFrom_ = now;
        return;
    }
    glm::vec3 moved = now - carriedFrom_;
    moved.y = 0.0f;
    // Bodies are tested against where the lid was last frame, because they have not been moved
    // yet.
    const glm::vec3 centre = carriedFrom_;
    carriedFrom_ = now;
    if (moved == glm::vec3(0.0f)) return;
    const std::vector<Ref<GameObject>>* bodies = riders();
    if (bodies == nullptr) return;
    const float scale = GetTransform().LossyScale().x;
    // With radius 1 and scale 2, a body within 2 units across and no more than 0.5 below the
    // anchor rides along.
    const float reach = radius * scale;
    const float below = 0.25f * scale;  // a body this far under the lid's place went through before it shut
    for (const Ref<GameObject>& ref : *bodies) {
        GameObject* body = ref.Get();
        if (body == nullptr || !body->ActiveInHierarchy()) continue;
        Transform& t = body->GetTransform();
        const glm::vec3 at = t.Position();
        const glm::vec2 across(at.x - centre.x, at.z - centre.z);
        if (glm::dot(across, across) > reach * reach || at.y < centre.y - below) continue;
        t.SetPosition(at + moved);
        ++ridesGiven_;
    }
}

void HoleCover::FinishSlide() {
    if (!tween_.Valid()) return;
    tween_.Complete();
    tween_.Kill();
}

void HoleCover::Slide(Transform& to, bool hideAtEnd) {
    const glm::vec3 target = to.LocalPosition();
    tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld());
    // With no tween there is no completion callback, so the lid jumps to its place and the hiding
    // is done here.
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
    // A close asked for while selling is dropped, not remembered: isOpen_ stays true and the
    // caller has to ask again.
    if (!isOpen_ || IsSelling) return;
    // An opening slide hides the renderers when it completes, so it is ended before they are
    // shown; the other order could leave the closing lid invisible.
    FinishSlide();
    ShowRenderer(true);
    if (holeCoverCloseTransform != nullptr) Slide(*holeCoverCloseTransform, false);
    isOpen_ = false;
}

}  // namespace sinkhole
