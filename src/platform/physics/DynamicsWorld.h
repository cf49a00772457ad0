// DynamicsWorld.h: Bullet's dynamics world with two per-step walks kept to what the game needs; physics
// sources only.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace sinkhole::physics {

// Bullet looks through every collision object each step for the kinematic ones, because a body may be made
// kinematic in place after it was added. Ours change type only out of the world (WorldImpl, PhysicsWorld),
// so every kinematic body is among the moving ones, and a map of thousands of resting (static) props costs
// nothing there. What each body does is Bullet's own, in the same order.
// A body's motion state only notes that the step moved it (MoveNotice, which reads the body's own pose
// afterwards): Bullet's interpolated pose, worked out for every awake body each step, is never read, so
// the body's pose is handed over instead.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void synchronizeMotionStates() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isActive() && body->getMotionState() != nullptr && !body->isStaticOrKinematicObject())
                body->getMotionState()->setWorldTransform(body->getWorldTransform());
        }
    }

protected:
    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
                body->saveKinematicState(timeStep);
        }
    }
};

}  // namespace sinkhole::physics
