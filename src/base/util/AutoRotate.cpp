// AutoRotate.cpp: constant rotation about one axis.
#include "base/util/AutoRotate.h"

#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"

namespace sinkhole {

void AutoRotate::OnStart() {
    startAngles_ = GetTransform().LocalEulerAngles();
}

void AutoRotate::OnFrame(double dt) {
    // Kept within one turn so the angle never loses precision on a long run.
    newValue_ = std::fmod(newValue_ + static_cast<float>(dt) * speed, 360.0f);
    glm::vec3 angles = startAngles_;
    angles[static_cast<int>(axis)] = newValue_;
    GetTransform().SetLocalEulerAngles(angles);
}

void AutoRotate::Register(ComponentRegistry& registry) {
    registry.Register<AutoRotate>("AutoRotate")
        .EnumField("axis", &AutoRotate::axis,
                   {{"X", RotateAxis::X}, {"Y", RotateAxis::Y}, {"Z", RotateAxis::Z}}, false)
        .Optional("speed", &AutoRotate::speed);
}

}  // namespace sinkhole
