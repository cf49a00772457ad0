// HoleGuide.cpp: which arrows show, where they point, and their pulse.
#include "gameplay/hole/HoleGuide.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "gameplay/MapController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace sinkhole {

namespace {
// Compares wanted and shown states for the guide's arrows each frame: the flags give the wanted
// state, showing_ holds the current one, and Handle toggles objects only where the two differ. A
// shown arrow is then aimed and pulsed. The aim comes from targets_, a cache that pairs each
// target with the map it was read from. An Arrow value serves as the index into showing_ and
// targets_, so the enum, this count and the arrays' size of 3 must change together.
constexpr int kArrows = 3;
}  // namespace

// showing_ starts all false and Handle acts only on a difference, so an arrow left active here
// would stay visible until it was first wanted and then unwanted.
void HoleGuide::OnCreate() {
    // Every arrow and the sign start hidden.
    for (int i = 0; i < kArrows; ++i) {
        if (Transform* indicator = Indicator(static_cast<Arrow>(i))) indicator->Object().SetActive(false);
    }
    if (fullCharacters != nullptr) fullCharacters->SetActive(false);
}

Transform* HoleGuide::Indicator(Arrow arrow) const {
    switch (arrow) {
        case Arrow::SellingPad:
            return isFullIndicatorTransform;
        case Arrow::UpgradePad:
            return canUpgradeIndicatorTransform;
        case Arrow::Exit:
            return canProgressNextLevelIndicatorTransform;
    }
    return nullptr;
}

// Reads the cache without refreshing it: after a map change the old target can still come back,
// while it exists, until FindTarget runs again for this arrow.
Transform* HoleGuide::Target(Arrow arrow) const {
    GameObject* target = targets_[static_cast<int>(arrow)].target.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

void HoleGuide::OnFrame(double dt) {
    clock_ += dt;
    // While this is off, arrows already showing stay visible but are neither turned nor pulsed.
    if (!ShouldUpdate) return;
    // Calling an empty std::function throws, hence the test before the call.
    const bool bonus = isBonusLevel && isBonusLevel();
    Handle(Arrow::SellingPad, IsFull && !IsInSellingSite);
    Handle(Arrow::UpgradePad, !bonus && CanUpgrade && !IsInUpgradeSite);
    Handle(Arrow::Exit, CanProgressNextLevel);
    if (fullCharacters != nullptr && IsShowing(Arrow::SellingPad)) {
        // The wave runs from 0 to 1, so the sign swings between 1 and 1 + 0.08 * 0.6 = 1.048 of
        // its size, in step with the arrows through the shared clock_.
        const float wave =
            0.5f + 0.5f * std::sin(glm::two_pi<float>() * kPulseHertz * static_cast<float>(clock_));
        fullCharacters->GetTransform().SetLocalScale(glm::vec3(1.0f + kPulseGrowth * 0.6f * wave));
    }
}

void HoleGuide::Handle(Arrow arrow, bool wanted) {
    if (wanted != IsShowing(arrow)) Show(arrow, wanted);
    if (!wanted) return;
    Transform* indicator = Indicator(arrow);
    if (indicator == nullptr) return;
    // With no target the arrow keeps its last heading and still pulses.
    if (Transform* target = FindTarget(arrow)) Turn(*indicator, *target);
    Pulse(*indicator);
}

void HoleGuide::Show(Arrow arrow, bool shown) {
    showing_[static_cast<int>(arrow)] = shown;
    if (Transform* indicator = Indicator(arrow)) indicator->Object().SetActive(shown);
    if (arrow == Arrow::SellingPad && fullCharacters != nullptr) fullCharacters->SetActive(shown);
}

Transform* HoleGuide::FindTarget(Arrow arrow) {
    Remembered& remembered = targets_[static_cast<int>(arrow)];
    MapController* map = currentMap ? currentMap() : nullptr;
    // Kept while it exists and its map is still the one played; taken again otherwise.
    if (remembered.target.Get() != nullptr && remembered.map.Get() == map)
        return &remembered.target->GetTransform();
    // Emptied before the lookups, so a missing map or target leaves nothing stale behind and the
    // search is repeated on the next frame the arrow is wanted.
    remembered = {};
    if (map == nullptr) return nullptr;
    Transform* target = arrow == Arrow::SellingPad   ? map->sellingPad
                        : arrow == Arrow::UpgradePad ? map->upgradePad
                                                     : map->levelTransitionEndPoint;
    if (target == nullptr) return nullptr;
    remembered.target = Ref<GameObject>(&target->Object());
    remembered.map = Ref<MapController>(map);
    return target;
}

void HoleGuide::Turn(Transform& indicator, const Transform& target) const {
    // Heights ignored: the signed angle about world up from world right to the offset, as a pure turn about
    // the vertical, leaves the arrow flat with its right axis on the target.
    glm::vec3 offset = target.Position() - indicator.Position();
    offset.y = 0.0f;
    // Normalising a zero offset would give NaN; this close to the target (0.0001 units) the arrow
    // keeps its heading.
    if (glm::dot(offset, offset) < 1e-8f) return;
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 towards = glm::normalize(offset);
    // For a target along +z the cross product is (0, -1, 0), so the angle is atan2(-1, 0) = -90
    // degrees, and that turn about up carries +x onto +z.
    const float angle = std::atan2(glm::dot(up, glm::cross(right, towards)), glm::dot(right, towards));
    indicator.SetRotation(glm::angleAxis(angle, up));
}

void HoleGuide::Pulse(Transform& indicator) const {
    if (indicator.ChildCount() == 0) return;
    const float wave =
        0.5f + 0.5f * std::sin(glm::two_pi<float>() * kPulseHertz * static_cast<float>(clock_));
    // The swing goes on the child, leaving the pivot's own placement alone; the child's local +x
    // already points at the target. At the wave's peak it sits 0.12 out, 1.08 times as long and
    // wide, its height unchanged.
    Transform& model = *indicator.Child(0);
    model.SetLocalPosition(glm::vec3(kPulseReach * wave, 0.0f, 0.0f));
    model.SetLocalScale(glm::vec3(1.0f + kPulseGrowth * wave, 1.0f, 1.0f + kPulseGrowth * wave));
}

void HoleGuide::ResetForNewLevel() {
    CanProgressNextLevel = false;
    IsFull = false;
    IsInSellingSite = false;
    CanUpgrade = false;
    IsInUpgradeSite = false;
    // Show is called directly, not through Handle, so the objects are hidden whatever showing_
    // says. The cached targets stay, as FindTarget checks them against the current map.
    for (int i = 0; i < kArrows; ++i) Show(static_cast<Arrow>(i), false);
}

}  // namespace sinkhole
