// BuffOnMapBehavior.cpp: the pick-up's fall, its spin, and its popup.
#include "gameplay/BuffOnMapBehavior.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "feedback/AudioAssistant.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {
// The default ease of a tween: fast first, settling gently.
float EaseOutQuad(float t) {
    // Half the time gives 0.75, so three quarters of the way is already covered; 0 and 1 map to
    // themselves.
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

void BuffOnMapBehavior::OnCreate() {
    if (boxCollider == nullptr) boxCollider = GetComponent<Collider>();
}

void BuffOnMapBehavior::OnStart() {
    // Kept off until OnFrame has counted kFallSeconds, so a pick-up still falling cannot be
    // touched.
    if (boxCollider != nullptr) boxCollider->SetEnabled(false);
    if (buffVisualTransform == nullptr) return;
    glm::vec3 p = buffVisualTransform->LocalPosition();
    // A SPECIALBUFF starts from the height it was placed at, the other types from kFallFrom;
    // OnFrame eases both to kRestHeight.
    if (type != MapBuffType::SPECIALBUFF) p.y = kFallFrom;
    fallFrom_ = p.y;
    buffVisualTransform->SetLocalPosition(p);
}

bool BuffOnMapBehavior::Touchable() const {
    return boxCollider != nullptr && boxCollider->Enabled();
}

// A collider with no ISiteVisitor above it gives false, so false means "not known to be out of
// play", not that a hole is there.
bool BuffOnMapBehavior::HoleOutOfPlay(const Collider& other) {
    const ISiteVisitor* hole = other.GetComponentInParent<ISiteVisitor>();
    return hole != nullptr && !hole->IsPlaying();
}

void BuffOnMapBehavior::OnFrame(double dt) {
    age_ += dt;
    // Closes the popup without waiting for a trigger exit when the visitor's collider is gone or
    // its hole has stopped playing.
    if (popupOpen_) {
        const Collider* visitor = visitor_.Get();
        if (visitor == nullptr || HoleOutOfPlay(*visitor)) {
            if (IBuffPopups* popups = Popups()) popups->UnShow(type);
            popupOpen_ = false;
            visitor_ = nullptr;
        }
    }
    if (age_ >= kFallSeconds && boxCollider != nullptr && !boxCollider->Enabled())
        boxCollider->SetEnabled(true);
    if (buffVisualTransform == nullptr) return;
    const float t = static_cast<float>(std::min(age_ / kFallSeconds, 1.0));
    float y = fallFrom_ + (kRestHeight - fallFrom_) * EaseOutQuad(t);
    // The sine starts from 0 as the fall ends at kRestHeight, so the bob takes over without a jump
    // in height.
    if (t >= 1.0f) y += kBobHeight * std::sin(static_cast<float>(age_ - kFallSeconds) * 2.2f);
    glm::vec3 p = buffVisualTransform->LocalPosition();
    p.y = y;
    buffVisualTransform->SetLocalPosition(p);
    // Computed from the total age rather than added up per frame, so the spin speed does not
    // depend on the frame rate.
    const float angle = glm::radians(kSpinDegreesPerSecond * static_cast<float>(age_));
    buffVisualTransform->SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)));
}

IBuffPopups* BuffOnMapBehavior::Popups() const {
    return GetWorld().GetService<IBuffPopups>();
}

void BuffOnMapBehavior::OnTriggerEnter(Collider& other) {
    // Which bodies reach this trigger is the layers' business: only the hole's mover does.
    if (HoleOutOfPlay(other)) return;
    AudioAssistant::Shot(TypeSound::OPENBUFF);
    IBuffPopups* popups = Popups();
    // Without a popup service the sound has played but nothing is granted, and the pick-up stays
    // on the map.
    if (popups == nullptr) return;
    popupOpen_ = true;
    visitor_ = Ref<Collider>(&other);
    const Ref<BuffOnMapBehavior> self(this);
    // The popup may answer after this pick-up is gone, so the callback goes through the Ref
    // instead of a raw pointer.
    popups->Show(type, [self] {
        if (BuffOnMapBehavior* pickup = self.Get()) pickup->OnGranted();
    });
}

void BuffOnMapBehavior::OnTriggerExit(Collider& /*other*/) {
    if (IBuffPopups* popups = Popups()) popups->UnShow(type);
    popupOpen_ = false;
    visitor_ = nullptr;
}

void BuffOnMapBehavior::OnGranted() {
    World& world = GetWorld();
    // Cleared before the removal, so a frame that still runs does not call UnShow for a popup that
    // has already granted.
    popupOpen_ = false;
    if (type == MapBuffType::SPECIALBUFF) {
        AudioAssistant::Shot(TypeSound::FIREWORK);
        // The confetti is an object of its own with its own delayed removal, so it outlasts the
        // pick-up destroyed below; when no template has that name, the effect is skipped and the
        // removal still happens.
        if (const auto source = world.Templates().Find(confetti.name)) {
            GameObject& fx = world.Instantiate(*source);
            fx.GetTransform().SetPosition(GetTransform().Position());
            world.Destroy(fx, kConfettiSeconds);
        }
    }
    world.Destroy(Object());
}

}  // namespace sinkhole
