// ObjectTweens.h: tweens of a game object's transform (move, rotate, scale, jump, shake, punch), bound to the
// object.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/tween/TweenManager.h"

namespace sinkhole {
class Component;
class GameObject;
}  // namespace sinkhole

namespace sinkhole::tween {

// Every tween made here is filed under the object (TargetKey) and dies, untouched, when the object is
// destroyed; so "stop the object's tweens" is KillByTarget(TargetKey(object)). Settings chain on the
// returned handle as usual; the defaults are the manager's (OutQuad; Linear for jump, shake and punch).
inline const void* TargetKey(const GameObject& object) {
    return &object;
}
inline const void* TargetKey(const Component& component) {
    return &component;
}

// Binds any tween (an opacity fade, a value on a component) to an object or a component the same way.
TweenHandle& BindTo(TweenHandle& tween, const GameObject& object);
TweenHandle& BindTo(TweenHandle& tween, const Component& component);

// --- Position (world, or local = relative to the parent) ---
TweenHandle Move(TweenManager& tweens, GameObject& object, glm::vec3 to, float duration);
TweenHandle MoveLocal(TweenManager& tweens, GameObject& object, glm::vec3 to, float duration);
// One axis (0 = x, 1 = y, 2 = z); the other two stay free for other tweens.
TweenHandle MoveAxis(TweenManager& tweens, GameObject& object, int axis, float to, float duration);
TweenHandle MoveLocalAxis(TweenManager& tweens, GameObject& object, int axis, float to, float duration);

// --- Rotation: quaternions take the short way; Euler angles (degrees) can turn many times round, e.g.
// a relative (0, 720, 0) with incremental loops spins for ever. ---
TweenHandle Rotate(TweenManager& tweens, GameObject& object, glm::quat to, float duration);
TweenHandle RotateLocal(TweenManager& tweens, GameObject& object, glm::quat to, float duration);
TweenHandle RotateEuler(TweenManager& tweens, GameObject& object, glm::vec3 degrees, float duration);
TweenHandle RotateLocalEuler(TweenManager& tweens, GameObject& object, glm::vec3 degrees, float duration);

// --- Local scale ---
TweenHandle Scale(TweenManager& tweens, GameObject& object, glm::vec3 to, float duration);
TweenHandle Scale(TweenManager& tweens, GameObject& object, float uniform, float duration);
TweenHandle ScaleAxis(TweenManager& tweens, GameObject& object, int axis, float to, float duration);

// --- Effects ---
// Hops to a world (or local) position; see JumpTween.
TweenHandle Jump(TweenManager& tweens, GameObject& object, glm::vec3 to, float height, int jumps,
                 float duration);
TweenHandle JumpLocal(TweenManager& tweens, GameObject& object, glm::vec3 to, float height, int jumps,
                      float duration);
// Shakes around the pose the object has when the shake begins; strength in units, degrees or scale.
TweenHandle ShakePosition(TweenManager& tweens, GameObject& object, float duration, glm::vec3 strength,
                          float vibrato = 10.0f, bool fade = true);
TweenHandle ShakeRotation(TweenManager& tweens, GameObject& object, float duration, glm::vec3 degrees,
                          float vibrato = 10.0f, bool fade = true);
TweenHandle ShakeScale(TweenManager& tweens, GameObject& object, float duration, glm::vec3 strength,
                       float vibrato = 10.0f, bool fade = true);
// A springy kick of the local position, rotation (degrees) or scale; see PunchTween.
TweenHandle PunchPosition(TweenManager& tweens, GameObject& object, glm::vec3 punch, float duration,
                          int vibrato = 10, float elasticity = 1.0f);
TweenHandle PunchRotation(TweenManager& tweens, GameObject& object, glm::vec3 degrees, float duration,
                          int vibrato = 10, float elasticity = 1.0f);
TweenHandle PunchScale(TweenManager& tweens, GameObject& object, glm::vec3 punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);

}  // namespace sinkhole::tween
