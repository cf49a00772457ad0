// PhysicsFigures.cpp: the physics system's fixed step against bare Bullet stepping the same bodies in the
// same process, Bullet configured as the game configures it (box updates only for moving bodies, the same
// shapes and sleeping), with the props awake and asleep.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/runtime/World.h"
#include "suite/BenchGame.h"
#include "suite/Parts.h"

namespace sinkhole::bench {
namespace {

using physics::BuiltShape;
using physics::Shape;

constexpr float kStep = physics::PhysicsWorld::kStepSeconds;
constexpr int kSettleSteps = 300;  // long enough for every prop to fall asleep
constexpr int kMeasuredSteps = 300;
constexpr int kBodies = 3000;

const Shape& FloorShape() {
    static const Shape floor = Shape::Box(glm::vec3(100.0f, 0.5f, 100.0f));
    return floor;
}
const Shape& PropShape() {
    static const Shape prop = Shape::Box(glm::vec3(0.3f));
    return prop;
}

// Props on a grid with gaps, resting on the floor.
glm::vec3 PropPosition(int i) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(kBodies))));
    return {static_cast<float>(i % side - side / 2) * 1.2f, 0.3f,
            static_cast<float>(i / side - side / 2) * 1.2f};
}

// The same bodies straight on Bullet, with the game's settings and the very shapes the game builds.
class BareWorld {
public:
    explicit BareWorld(bool canSleep)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity(btVector3(0, physics::PhysicsWorld::kDefaultGravity, 0));
        world_.setForceUpdateAllAabbs(false);
        Add(FloorShape(), glm::vec3(0.0f, -0.5f, 0.0f), 0.0f, true);
        for (int i = 0; i < kBodies; ++i) Add(PropShape(), PropPosition(i), 1.0f, canSleep);
    }
    ~BareWorld() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }
    void Step() { world_.stepSimulation(kStep, 0, kStep); }

private:
    void Add(const Shape& shape, glm::vec3 at, float mass, bool canSleep) {
        shapes_.push_back(BuiltShape::Build(shape));
        btCollisionShape* built = shapes_.back().Get();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) built->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, built, inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        // The game's default angular drag of 0.05 per second, as the physics world turns it into damping.
        body->setDamping(0.0f, 1.0f - std::pow(1.0f - 0.05f * kStep, 1.0f / kStep));
        world_.addRigidBody(body.get(), 1, -1);
        if (!canSleep) body->forceActivationState(DISABLE_DEACTIVATION);
        bodies_.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<BuiltShape> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

// One step of each, alternately, so the machine's drift hits both alike; the ratio of the sums.
Figure Compare(bool canSleep) {
    World world;
    PhysicsSystem system(world);
    GameObject& floor = world.CreateObject("floor");
    floor.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<Collider>(FloorShape());
    for (int i = 0; i < kBodies; ++i) {
        GameObject& prop = world.CreateObject("prop");
        prop.GetTransform().SetPosition(PropPosition(i));
        prop.AddComponent<Collider>(PropShape());
        prop.AddComponent<Rigidbody>();
        if (!canSleep) system.Physics().SetCanSleep(prop.GetComponent<Collider>()->Body(), false);
    }
    BareWorld bare(canSleep);
    for (int i = 0; i < kSettleSteps; ++i) {
        world.FixedStep(kStep);
        bare.Step();
    }
    double ours = 0;
    double theirs = 0;
    for (int i = 0; i < kMeasuredSteps; ++i) {
        auto start = Clock::now();
        world.FixedStep(kStep);
        ours += SecondsSince(start);
        start = Clock::now();
        bare.Step();
        theirs += SecondsSince(start);
    }
    Figure row = AtMost(std::string("physics system / bare Bullet, same ") + std::to_string(kBodies) +
                            " bodies, " + (canSleep ? "asleep" : "awake"),
                        ours / theirs, 1.05, "", 2);
    row.value += " (" + Format(ours / kMeasuredSteps * 1e3, 3) + " / " +
                 Format(theirs / kMeasuredSteps * 1e3, 3) + " ms per step)";
    return row;
}

}  // namespace

std::vector<Figure> MeasurePhysics() {
    return {Compare(false), Compare(true)};
}

}  // namespace sinkhole::bench
