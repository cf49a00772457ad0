// BulletMath.h: conversions between glm and Bullet's vector types (physics sources only).
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sinkhole::physics {

// Copies positions, rotations and poses between the two libraries component by component, with no
// change of axes or scale.
inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline glm::quat ToGlm(const btQuaternion& q) {
    // glm's constructor takes w first while Bullet's takes it last; the identity is (1, 0, 0, 0)
    // here and (0, 0, 0, 1) there.
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace sinkhole::physics
