// CapsuleMover.cpp: sweep-and-slide of the capsule mover.
#include "platform/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldImpl.h"

namespace sinkhole::physics {

namespace {

// Moves a kinematic capsule by sweeping it along the wanted displacement, stopping just short of
// the nearest blocking surface and spending what is left along that surface. Move() repeats this
// up to kMaxSlides times, with SweepCallback deciding which bodies and which faces count, and
// hands the final position to the world once. The capsule stays upright throughout. The world owns
// the body; the mover holds its id and must be destroyed before the world is.
constexpr int kMaxSlides = 4;
constexpr float kTinyMove = 1e-5f;

// The nearest solid the capsule would run into. Surfaces it moves along or away from (the floor under a
// sideways move) are passed by; so are bodies it may not meet and bodies it ignores.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // `from` and `to` must differ for the direction to be normalised; Move() ensures it by
    // sweeping only moves longer than kTinyMove.
    SweepCallback(const WorldImpl& world, const BodyRecord& self, const std::function<bool(BodyId)>& passes,
                  const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          world_(world),
          self_(self),
          passes_(passes),
          direction_((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BodyRecord* other =
            WorldImpl::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!other || other == &self_ || !other->inWorld || other->trigger) return false;
        if (other->type == BodyType::Dynamic) return false;
        // A tiled ground is a floor: moving along it, the capsule never meets the faces between its tiles.
        if (other->shape.Tiled() && std::abs(direction_.y()) < 1e-3f) return false;
        if (!world_.layers.Collides(self_.layer, other->layer)) return false;
        if (world_.ignored.Contains(self_.id.index, other->id.index)) return false;
        return !(passes_ && passes_(other->id));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // Only faces opposing the motion count. A floor's normal (0, 1, 0) against a move along
        // (1, 0, 0) gives 0, so it is skipped; returning without calling the base leaves the
        // closest hit as it was.
        if (normal.dot(direction_) > -1e-3f) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const WorldImpl& world_;
    const BodyRecord& self_;
    const std::function<bool(BodyId)>& passes_;
    btVector3 direction_;
};

}  // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world, const MoverDesc& desc)
    : world_(world), radius_(desc.radius), height_(desc.height) {
    BodyDesc body;
    body.type = BodyType::Kinematic;
    body.shape = Shape::Capsule(radius_, height_);
    body.position = desc.position;
    body.layer = desc.layer;
    body.tag = desc.tag;
    body.user = desc.user;
    body_ = world_.CreateBody(body);
}

CapsuleMover::~CapsuleMover() {
    world_.DestroyBody(body_);
}

glm::vec3 CapsuleMover::Position() const {
    return world_.Position(body_);
}

void CapsuleMover::Teleport(glm::vec3 position) {
    world_.SetPose(body_, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

MoveResult CapsuleMover::Move(glm::vec3 displacement) {
    MoveResult result;
    // With the body gone from the world nothing moves, and the result is zero and unblocked.
    BodyRecord* self = world_.Impl().Find(body_);
    if (!self) return result;
    const glm::vec3 start = Position();
    glm::vec3 position = start;
    glm::vec3 remaining = displacement;
    auto* capsule = static_cast<btConvexShape*>(self->shape.Get());
    const btQuaternion upright(0, 0, 0, 1);

    for (int slide = 0; slide < kMaxSlides && glm::length(remaining) > kTinyMove; ++slide) {
        btTransform from(upright, ToBt(position));
        btTransform to(upright, ToBt(position + remaining));
        SweepCallback callback(world_.Impl(), *self, passes_, from.getOrigin(), to.getOrigin());
        // Outside the simulation there is no sweep, so no hit is found and the whole displacement
        // is applied.
        if (self->inWorld) world_.Impl().Bullet().convexSweepTest(capsule, from, to, callback);
        if (!callback.hasHit()) {
            position += remaining;
            break;
        }
        result.blocked = true;
        float length = glm::length(remaining);
        glm::vec3 direction = remaining / length;
        glm::vec3 normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
        // Stop short of the wall by the skin, measured along the wall's normal.
        float approach = -glm::dot(direction, normal);
        // Head-on (approach 1), a move of 1 that hits at 0.5 travels 0.49; at 45 degrees the skin
        // costs about 0.014 along the path. The 0.05 floor limits that cost to 0.2 on grazing
        // hits, and the max keeps the capsule from stepping backwards.
        float travel =
            std::max(0.0f, callback.m_closestHitFraction * length - kSkin / std::max(approach, 0.05f));
        position += direction * travel;
        glm::vec3 rest = remaining - direction * travel;
        // Drops the part heading into the wall: a rest of (0.5, 0, 0.2) against normal (-1, 0, 0)
        // leaves (0, 0, 0.2) for the next sweep. Whatever remains after the last slide is
        // discarded.
        remaining = rest - normal * glm::dot(rest, normal);
    }

    world_.MoveKinematic(body_, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    result.moved = position - start;
    return result;
}

void CapsuleMover::SetRadius(float radius) {
    // An unchanged size skips building a new shape.
    if (radius == radius_) return;
    radius_ = radius;
    Rebuild();
}

void CapsuleMover::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    Rebuild();
}

// Replaces the shape on the same body, so the id from Body() stays valid. Nothing is swept, so a
// capsule that grows beside a wall may overlap it.
void CapsuleMover::Rebuild() {
    world_.SetShape(body_, Shape::Capsule(radius_, height_));
}

}  // namespace sinkhole::physics
