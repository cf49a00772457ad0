// BuffOnMapBehavior.h: a buff pick-up on the map: it falls into place, then opens its popup when the hole
// drives onto it.
#pragma once

#include "gameplay/BuffPopups.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class Collider;

// For its first 2 s the visual sinks from 3 units up (a special one from where its template puts it) to
// 0.5 above the pick-up and the trigger is off; afterwards the visual spins and bobs slowly. Entering the
// trigger opens the popup of its type (through the world's IBuffPopups); leaving closes it. A pick-up drops
// where the hole stands, so the hole is often still on it when the trigger comes on: that counts as the
// hole entering, and the popup opens as the fall ends, the same for every kind. The popup's
// grant comes back through a checked handle, so a pick-up destroyed meanwhile (the level ended) is not
// touched: the grant then only closes the popup. A hole no longer in play (its level ended) opens nothing,
// and a popup it opened closes when its level ends, so no buff is sold for a level that is over.
class BuffOnMapBehavior : public Component {
public:
    static constexpr double kFallSeconds = 2.0;
    static constexpr float kFallFrom = 3.0f;
    static constexpr float kRestHeight = 0.5f;
    static constexpr float kSpinDegreesPerSecond = 80.0f;
    static constexpr float kBobHeight = 0.12f;
    static constexpr double kConfettiSeconds = 5.0;

    Collider* boxCollider = nullptr;  // its trigger; the own object's collider when unset
    TemplateRef confetti;  // the special pick-up's celebration
    Transform* buffVisualTransform = nullptr;
    MapBuffType type = MapBuffType::SPEEDBUFF;  // "buffType" in a template

    bool Touchable() const;
    bool PopupOpen() const { return popupOpen_; }
    // The popup granted its reward: the pick-up goes (a special one with a firework).
    void OnGranted();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(double dt) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    IBuffPopups* Popups() const;
    // Whether the body that touched it is a hole that is no longer in play.
    static bool HoleOutOfPlay(const Collider& other);

    double age_ = 0.0;
    float fallFrom_ = kFallFrom;
    bool popupOpen_ = false;
    Ref<Collider> visitor_;  // the body that opened the popup
};

}  // namespace sinkhole
