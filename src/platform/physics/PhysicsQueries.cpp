// PhysicsQueries.cpp: raycasts and overlap queries of the physics world.
#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldImpl.h"

namespace sinkhole::physics {

namespace {

// Answers raycasts and overlap queries from Bullet's collision world without adding anything to
// it. Both callbacks filter in needsCollision, before the exact shape test, by handing the
// object's record and the caller's filter to QueryAccepts. Raycast keeps the closest accepted hit,
// while the overlap queries build a temporary shape and let Overlap turn its contacts into a
// sorted list of distinct ids. The callbacks hold references, so they must not outlive the query
// call.
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const WorldImpl& world, const QueryFilter& filter, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), world_(world), filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return world_.QueryAccepts(WorldImpl::RecordOf(object), filter_);
    }

private:
    const WorldImpl& world_;
    const QueryFilter& filter_;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const WorldImpl& world, const QueryFilter& filter, const btCollisionObject& query,
                    std::vector<BodyId>& out)
        : world_(world), filter_(filter), query_(query), out_(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != &query_ && world_.QueryAccepts(WorldImpl::RecordOf(object), filter_);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        // Bullet can also report points that are near but still apart. A distance of 0.01 is
        // skipped, while 0 (touching) and -0.02 (overlapping) count.
        if (point.getDistance() > 0.0f) return 0;
        // The query object may come as either side of the pair, so the other body is found by
        // comparing addresses.
        const btCollisionObject* other = wrap0->getCollisionObject() == &query_ ? wrap1->getCollisionObject()
                                                                                : wrap0->getCollisionObject();
        // Runs once per contact point, so one body can be added several times; Overlap removes the
        // repeats.
        if (const BodyRecord* r = WorldImpl::RecordOf(other)) out_.push_back(r->id);
        return 0;
    }

private:
    const WorldImpl& world_;
    const QueryFilter& filter_;
    const btCollisionObject& query_;
    std::vector<BodyId>& out_;
};

int Overlap(WorldImpl& world, btCollisionShape& shape, const btTransform& pose, std::vector<BodyId>& out,
            const QueryFilter& filter) {
    // Results replace what the caller's vector held; they are not appended.
    out.clear();
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCallback callback(world, filter, query, out);
    world.Bullet().contactTest(&query, callback);
    // unique drops only neighbouring repeats, so the ids are sorted first: {7, 3, 7} becomes {3,
    // 7}.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return static_cast<int>(out.size());
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                const QueryFilter& filter) const {
    float length = glm::length(direction);
    // A zero direction cannot be normalized, and the division below would fail on it.
    if (length <= 0.0f || maxDistance <= 0.0f) return std::nullopt;
    // With a unit direction maxDistance is a world length: (0, 0, 5) with 10 ends 10 units away,
    // not 50.
    glm::vec3 dir = direction / length;
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * maxDistance);
    RayCallback callback(*impl_, filter, from, to);
    impl_->Bullet().rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    const BodyRecord* r = WorldImpl::RecordOf(callback.m_collisionObject);
    if (!r) return std::nullopt;
    RaycastHit hit;
    hit.body = r->id;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction runs along the whole ray, so 0.25 of a 10 unit ray is a distance of 2.5.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return hit;
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::vector<BodyId>& out,
                                const QueryFilter& filter) const {
    // A zero or negative radius becomes a tiny sphere, so the query still works as a point test.
    btSphereShape sphere(std::max(radius, 0.001f));
    return Overlap(*impl_, sphere, ToBt(center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), out, filter);
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                             std::vector<BodyId>& out, const QueryFilter& filter) const {
    // The minimum applies to each axis separately: (2, 0, 1) becomes (2, 0.001, 1).
    btBoxShape box(ToBt(glm::max(halfExtents, glm::vec3(0.001f))));
    return Overlap(*impl_, box, ToBt(center, rotation), out, filter);
}

}  // namespace sinkhole::physics
