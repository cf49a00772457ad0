// HoleEffect.h: the particle bursts that mark an upgrade or a buff on the hole.
#pragma once

#include <array>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class Transform;

class HoleEffect : public Component {
public:
    enum class FXType { SCALE = 0, SPEED = 1, CAPACITY = 2, MONEY = 3 };
    static constexpr int kFxTypeCount = 4;
    static constexpr double kBurstSeconds = 1.6;

    // Where the bursts rise and how large they are (the hole's scaler); the own object when unset.
    Transform* anchor = nullptr;

    // Clears the type's burst and plays it again; a value outside the four types does nothing.
    void ShowFX(FXType type);
    // How often each type was played (the run's figures and tests).
    int Shown(FXType type) const;
    // The preset each type's burst uses.
    static const char* PresetOf(FXType type);

private:
    std::array<Ref<GameObject>, kFxTypeCount> bursts_{};
    std::array<int, kFxTypeCount> shown_{};
};

// What the buff pieces ask of the hole that owns a collider: play one of its bursts.
class IHoleEffects {
public:
    virtual ~IHoleEffects() = default;
    virtual void ShowUpgradeFX(HoleEffect::FXType type) = 0;
};

}  // namespace sinkhole
