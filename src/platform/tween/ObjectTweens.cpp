// ObjectTweens.cpp: getters and setters on transforms, wrapped in tweens bound to their object.
#include "platform/tween/ObjectTweens.h"

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace sinkhole::tween {
namespace {

// The getters and setters hold a raw pointer: the tween checks the object's handle before every step
// and dies once it reads null, so they never run on a destroyed object.
Transform* Of(GameObject& object) {
    return &object.GetTransform();
}

// Takes the start value from `get` only through the tween, so the object may still move between
// this call and the beginning. BindTo hands back a reference to the local handle; returning by
// value copies it before the local goes away.
template <typename T>
TweenHandle Bound(TweenManager& tweens, GameObject& object, std::function<T()> get,
                  std::function<void(const T&)> set, const T& to, float duration) {
    TweenHandle handle = tweens.To<T>(std::move(get), std::move(set), to, duration);
    return BindTo(handle, object);
}

// Keeps the index valid for glm's operator[], which does not accept an axis outside 0..2: -1
// becomes 0 (x) and 7 becomes 2 (z).
int ClampAxis(int axis) {
    return axis < 0 ? 0 : (axis > 2 ? 2 : axis);
}

// Shakes and punches of a rotation work on an Euler offset from the rotation the object has when the
// tween begins: the getter (asked once, at the beginning) remembers that rotation and answers zero.
struct RotationOffset {
    // Has to run before `set`, which multiplies onto the rotation stored here. Asking it again in
    // mid-effect would take the shaken rotation as the new base.
    Vec3Getter get;
    Vec3Setter set;
};
// Both lambdas hold the same shared quaternion, so it lives as long as either of them and what the
// getter stores is what the setter reads. Since the getter answers zero, the effect's start value
// is zero and the setter receives the bare offset in degrees.
RotationOffset LocalRotationOffset(GameObject& object) {
    // glm's constructor takes w first, so this is the identity rotation.
    auto base = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    Transform* t = Of(object);
    return {[t, base] {
                *base = t->LocalRotation();
                return glm::vec3(0.0f);
            },
            [t, base](const glm::vec3& degrees) {
                // Builds on the stored base and not on the current rotation, so offsets replace
                // one another instead of piling up; a zero offset gives the base back. The offset
                // stands on the right of the product, so it turns about the object's own axes as
                // they are in the base pose.
                t->SetLocalRotation(*base * Transform::EulerToQuat(degrees));
            }};
}

}  // namespace

// The address serves as the search key, while the liveness test goes through the Ref captured by
// value, so the test does not depend on the raw pointer still being valid. Returns the handle it
// was given, for chaining.
TweenHandle& BindTo(TweenHandle& tween, const GameObject& object) {
    return tween.Bind(&object, [ref = Ref<const GameObject>(&object)] { return ref.Get() != nullptr; });
}

// The key is the component's own address, so such a tween is found under TargetKey(component) and
// not under the key of its game object.
TweenHandle& BindTo(TweenHandle& tween, const Component& component) {
    return tween.Bind(&component, [ref = Ref<const Component>(&component)] { return ref.Get() != nullptr; });
}

// Writes a world position at every step, so a parent that moves meanwhile does not shift the path.
// The closures copy the pointer `t`, because they outlive this call.
TweenHandle Move(TweenManager& tweens, GameObject& object, glm::vec3 to, float duration) {
    Transform* t = Of(object);
    return Bound<glm::vec3>(
        tweens, object, [t] { return t->Position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, to,
        duration);
}

// Works relative to the parent, so the path travels along when the parent moves.
TweenHandle MoveLocal(TweenManager& tweens, GameObject& object, glm::vec3 to, float duration) {
    Transform* t = Of(object);
    return Bound<glm::vec3>(
        tweens, object, [t] { return t->LocalPosition(); },
        [t](const glm::vec3& p) { t->SetLocalPosition(p); }, to, duration);
}

// Tweens a single float; the setter merges it into the position the object has at that moment.
TweenHandle MoveAxis(TweenManager& tweens, GameObject& object, int axis, float to, float duration) {
    Transform* t = Of(object);
    const int a = ClampAxis(axis);
    return Bound<float>(
        tweens, object, [t, a] { return t->Position()[a]; },
        [t, a](const float& v) {
            // Reads the position afresh so that tweens on other axes keep their results: from (1,
            // 2, 3), an x step to 5 writes (5, 2, 3), and a y step to 7 after it writes (5, 7, 3).
            // A vector captured once would undo them.
            glm::vec3 p = t->Position();
            p[a] = v;
            t->SetPosition(p);
        },
        to, duration);
}

// The same merge as MoveAxis, along the parent's axes.
TweenHandle MoveLocalAxis(TweenManager& tweens, GameObject& object, int axis, float to, float duration) {
    Transform* t = Of(object);
    const int a = ClampAxis(axis);
    return Bound<float>(
        tweens, object, [t, a] { return t->LocalPosition()[a]; },
        [t, a](const float& v) {
            glm::vec3 p = t->LocalPosition();
            p[a] = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

TweenHandle Rotate(TweenManager& tweens, GameObject& object, glm::quat to, float duration) {
    Transform* t = Of(object);
    return Bound<glm::quat>(
        tweens, object, [t] { return t->Rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, to,
        duration);
}

TweenHandle RotateLocal(TweenManager& tweens, GameObject& object, glm::quat to, float duration) {
    Transform* t = Of(object);
    return Bound<glm::quat>(
        tweens, object, [t] { return t->LocalRotation(); },
        [t](const glm::quat& q) { t->SetLocalRotation(q); }, to, duration);
}

// Interpolates three plain numbers and not a rotation, so the path follows the angles as given:
// from 350 to 10 degrees it runs down through 340 degrees, not up through 20.
TweenHandle RotateEuler(TweenManager& tweens, GameObject& object, glm::vec3 degrees, float duration) {
    Transform* t = Of(object);
    return Bound<glm::vec3>(
        tweens, object, [t] { return t->EulerAngles(); }, [t](const glm::vec3& e) { t->SetEulerAngles(e); },
        degrees, duration);
}

TweenHandle RotateLocalEuler(TweenManager& tweens, GameObject& object, glm::vec3 degrees, float duration) {
    Transform* t = Of(object);
    return Bound<glm::vec3>(
        tweens, object, [t] { return t->LocalEulerAngles(); },
        [t](const glm::vec3& e) { t->SetLocalEulerAngles(e); }, degrees, duration);
}

TweenHandle Scale(TweenManager& tweens, GameObject& object, glm::vec3 to, float duration) {
    Transform* t = Of(object);
    return Bound<glm::vec3>(
        tweens, object, [t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, to,
        duration);
}

// Only the target is uniform: an object at (1, 2, 1) scaled to 3 heads for (3, 3, 3), each axis
// from its own start.
TweenHandle Scale(TweenManager& tweens, GameObject& object, float uniform, float duration) {
    return Scale(tweens, object, glm::vec3(uniform), duration);
}

TweenHandle ScaleAxis(TweenManager& tweens, GameObject& object, int axis, float to, float duration) {
    Transform* t = Of(object);
    const int a = ClampAxis(axis);
    return Bound<float>(
        tweens, object, [t, a] { return t->LocalScale()[a]; },
        [t, a](const float& v) {
            glm::vec3 s = t->LocalScale();
            s[a] = v;
            t->SetLocalScale(s);
        },
        to, duration);
}

// Calls BindTo itself because Bound only wraps plain value tweens. For a move from x = 0 to x = 4
// in 2 jumps of height 1, progress 0.25 is the middle of the first hop: x = 1, raised by 1.
TweenHandle Jump(TweenManager& tweens, GameObject& object, glm::vec3 to, float height, int jumps,
                 float duration) {
    Transform* t = Of(object);
    TweenHandle handle =
        tweens.Jump([t] { return t->Position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, to, height,
                    jumps, duration);
    return BindTo(handle, object);
}

// The arc is added to the local position, so its upward direction is the parent's and tilts with
// it.
TweenHandle JumpLocal(TweenManager& tweens, GameObject& object, glm::vec3 to, float height, int jumps,
                      float duration) {
    Transform* t = Of(object);
    TweenHandle handle =
        tweens.Jump([t] { return t->LocalPosition(); }, [t](const glm::vec3& p) { t->SetLocalPosition(p); },
                    to, height, jumps, duration);
    return BindTo(handle, object);
}

// Shakes the local position, so the object can still be carried by its parent. With vibrato 10, a
// shake of 0.5 s visits 5 points.
TweenHandle ShakePosition(TweenManager& tweens, GameObject& object, float duration, glm::vec3 strength,
                          float vibrato, bool fade) {
    Transform* t = Of(object);
    TweenHandle handle =
        tweens.Shake([t] { return t->LocalPosition(); }, [t](const glm::vec3& p) { t->SetLocalPosition(p); },
                     duration, strength, vibrato, fade);
    return BindTo(handle, object);
}

// `degrees` bounds the Euler offset per axis, and the setter turns each offset into a rotation on
// top of the remembered one.
TweenHandle ShakeRotation(TweenManager& tweens, GameObject& object, float duration, glm::vec3 degrees,
                          float vibrato, bool fade) {
    RotationOffset offset = LocalRotationOffset(object);
    TweenHandle handle =
        tweens.Shake(std::move(offset.get), std::move(offset.set), duration, degrees, vibrato, fade);
    return BindTo(handle, object);
}

// The offset is added, not multiplied: a scale of 1 with strength 0.2 stays between 0.8 and 1.2,
// while a strength above the scale can make it negative.
TweenHandle ShakeScale(TweenManager& tweens, GameObject& object, float duration, glm::vec3 strength,
                       float vibrato, bool fade) {
    Transform* t = Of(object);
    TweenHandle handle =
        tweens.Shake([t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); },
                     duration, strength, vibrato, fade);
    return BindTo(handle, object);
}

// With vibrato 10 and elasticity 1, the first swing reaches 0.95 of `punch` at progress 0.05 and
// the second -0.85 at 0.15. Elasticity 0 keeps the object from swinging past its start.
TweenHandle PunchPosition(TweenManager& tweens, GameObject& object, glm::vec3 punch, float duration,
                          int vibrato, float elasticity) {
    Transform* t = Of(object);
    TweenHandle handle =
        tweens.Punch([t] { return t->LocalPosition(); }, [t](const glm::vec3& p) { t->SetLocalPosition(p); },
                     punch, duration, vibrato, elasticity);
    return BindTo(handle, object);
}

// Kicks from the rotation remembered at the beginning; the offset is zero again at progress 1,
// which restores that rotation.
TweenHandle PunchRotation(TweenManager& tweens, GameObject& object, glm::vec3 degrees, float duration,
                          int vibrato, float elasticity) {
    RotationOffset offset = LocalRotationOffset(object);
    TweenHandle handle =
        tweens.Punch(std::move(offset.get), std::move(offset.set), degrees, duration, vibrato, elasticity);
    return BindTo(handle, object);
}

// Adds to the local scale: at scale 1, a punch of 0.5 with the default vibrato and elasticity
// peaks near 1.475, then dips to about 0.575.
TweenHandle PunchScale(TweenManager& tweens, GameObject& object, glm::vec3 punch, float duration, int vibrato,
                       float elasticity) {
    Transform* t = Of(object);
    TweenHandle handle =
        tweens.Punch([t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, punch,
                     duration, vibrato, elasticity);
    return BindTo(handle, object);
}

}  // namespace sinkhole::tween
