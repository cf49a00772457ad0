// QFVibrate.cpp: each haptic kind as motor strengths and a length, played through the world's haptics.
#include "feedback/QFVibrate.h"

#include "feedback/SettingSource.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Turns a haptic kind into a pulse of fixed strengths and length and plays it on the world's
// haptics service. The overload without a world looks up the current one and forwards to the
// other, which checks the kind and the switch before it asks PulseOf for the values.
HapticPulse QFVibrate::PulseOf(QfHapticTypes type) {
    switch (type) {
        case QfHapticTypes::Selection:
            return {0.10f, 0.20f, 15};
        case QfHapticTypes::Success:
            return {0.30f, 0.60f, 60};
        case QfHapticTypes::Warning:
            return {0.50f, 0.50f, 80};
        case QfHapticTypes::Failure:
            return {0.80f, 0.40f, 120};
        case QfHapticTypes::LightImpact:
            return {0.15f, 0.35f, 20};
        case QfHapticTypes::MediumImpact:
            return {0.35f, 0.55f, 30};
        case QfHapticTypes::HeavyImpact:
            return {0.70f, 0.80f, 40};
        case QfHapticTypes::RigidImpact:
            return {0.20f, 0.90f, 15};
        case QfHapticTypes::SoftImpact:
            return {0.40f, 0.15f, 35};
        case QfHapticTypes::None:
            break;
    }
    return {};
}

// With no current world the request is dropped.
void QFVibrate::Haptic(QfHapticTypes type) {
    if (World* world = World::Current()) Haptic(*world, type);
}

void QFVibrate::Haptic(World& world, QfHapticTypes type) {
    if (type == QfHapticTypes::None) return;
    // A missing settings service counts as switched on; only a service that answers exactly 0
    // stops the pulse.
    if (const ISettingSource* settings = world.GetService<ISettingSource>();
        settings && settings->Haptic() == 0)
        return;
    if (Haptics* haptics = world.GetService<Haptics>()) haptics->Play(PulseOf(type));
}

}  // namespace sinkhole
