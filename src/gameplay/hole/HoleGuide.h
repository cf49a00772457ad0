// HoleGuide.h: the arrows around the hole that point across the map: to the selling pad when the hole is
// full, to the upgrading pad when an upgrade is affordable, to the exit near the level's end.
#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class MapController;

// Rides on the hole, under its scaler (so it grows with the hole and reads the same at every size). The
// hole raises and clears the flags; every frame while ShouldUpdate is set the guide shows or hides each
// arrow when its state changes and turns every shown arrow towards its target, taken from the current map
// (`currentMap`) the first time it is needed and again whenever it is gone or the map changed.
// An arrow's object is a pivot at the hole's centre whose right axis (+x) points at the target; its model
// lies flat beyond the rim. Shown arrows and the full sign pulse gently.
class HoleGuide : public Component {
public:
    static constexpr float kPulseHertz = 1.4f;
    static constexpr float kPulseGrowth = 0.08f;  // the arrows' and the sign's size swings by this much
    static constexpr float kPulseReach = 0.12f;  // and the arrows nudge this far towards their targets

    enum class Arrow { SellingPad = 0, UpgradePad = 1, Exit = 2 };

    Transform* isFullIndicatorTransform = nullptr;  // the arrow to the selling pad
    Transform* canUpgradeIndicatorTransform = nullptr;  // the arrow to the upgrading pad
    Transform* canProgressNextLevelIndicatorTransform = nullptr;  // the arrow to the map's exit
    GameObject* fullCharacters = nullptr;  // the "FULL" sign, shown with the selling-pad arrow

    // Set by the hole.
    bool ShouldUpdate = false;
    bool IsFull = false;
    bool IsInSellingSite = false;
    bool CanUpgrade = false;
    bool IsInUpgradeSite = false;
    bool CanProgressNextLevel = false;

    // Where the targets come from: the level flow's current map (null: no arrow is turned). And whether the
    // level being played is a bonus level (the user record's IsBonusLevel; null: never).
    std::function<MapController*()> currentMap;
    std::function<bool()> isBonusLevel;

    bool IsShowing(Arrow arrow) const { return showing_[static_cast<int>(arrow)]; }
    Transform* Indicator(Arrow arrow) const;
    // The target the arrow points at now (null until it was first needed, or when the map has none).
    Transform* Target(Arrow arrow) const;

    // Clears every flag but ShouldUpdate, hides the three arrows and the sign.
    void ResetForNewLevel();

    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    struct Remembered {
        Ref<GameObject> target;
        Ref<MapController> map;  // the map it was taken from
    };

    void Handle(Arrow arrow, bool wanted);
    void Show(Arrow arrow, bool shown);
    Transform* FindTarget(Arrow arrow);
    void Turn(Transform& indicator, const Transform& target) const;
    void Pulse(Transform& indicator) const;

    bool showing_[3] = {false, false, false};
    Remembered targets_[3];
    double clock_ = 0.0;
};

}  // namespace sinkhole
