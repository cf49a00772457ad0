// AutoRotate.h: a component that turns its object steadily about one local axis.
#pragma once

#include "base/util/QFBehavior.h"
#include "base/util/UtilEnums.h"

#include <glm/vec3.hpp>

namespace sinkhole {

class ComponentRegistry;

// Every frame the angle grows by frame time times `speed` (degrees per second) and becomes the local
// Euler angle of `axis`; the other two angles stay as they are.
class AutoRotate : public QFBehavior {
public:
    void OnStart() override;
    void OnFrame(double dt) override;

    // Registers "AutoRotate" with the fields "axis" ("X", "Y" or "Z") and "speed" (both optional).
    static void Register(ComponentRegistry& registry);

    RotateAxis axis = RotateAxis::Y;
    float speed = 90.0f;
    float Angle() const { return newValue_; }

private:
    float newValue_ = 0.0f;
    // The object's local angles when it started: the two axes not turned keep these exact values
    // (reading angles back from a rotation could give an equivalent but different triple).
    glm::vec3 startAngles_{0.0f};
};

}  // namespace sinkhole
