// PhysicsStepBench.cpp: the physics world's step, and the physics system's, against bare Bullet stepping the
// same box props.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace {

using sinkhole::physics::BodyDesc;
using sinkhole::physics::BodyType;
using sinkhole::physics::PhysicsWorld;
using sinkhole::physics::Shape;

constexpr float kStep = PhysicsWorld::kStepSeconds;
constexpr int kSettleSteps = 200;  // long enough for props that may sleep to fall asleep

// Box props of 0.6 units on a grid with gaps, resting on a large floor: where the i-th one stands.
btVector3 PropPosition(int i, int count) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    float x = (i % side - side * 0.5f) * 1.0f;
    float z = (i / side - side * 0.5f) * 1.0f;
    return btVector3(x, 0.3f, z);
}

// The same scene built straight on Bullet, as a game without our layer would.
class BareWorld {
public:
    BareWorld(int count, bool canSleep)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity(btVector3(0, PhysicsWorld::kDefaultGravity, 0));
        Add(std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100)), btVector3(0, -0.5f, 0), 0.0f, true);
        for (int i = 0; i < count; ++i) {
            Add(std::make_unique<btBoxShape>(btVector3(0.3f, 0.3f, 0.3f)), PropPosition(i, count), 1.0f,
                canSleep);
        }
    }
    ~BareWorld() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }
    void Step() { world_.stepSimulation(kStep, 0, kStep); }

private:
    void Add(std::unique_ptr<btBoxShape> shape, const btVector3& at, float mass, bool canSleep) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(at);
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        world_.addRigidBody(body.get());
        if (!canSleep) body->forceActivationState(DISABLE_DEACTIVATION);
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BuildOurs(PhysicsWorld& world, int count, bool canSleep) {
    BodyDesc floor;
    floor.type = BodyType::Static;
    floor.shape = Shape::Box(glm::vec3(100.0f, 0.5f, 100.0f));
    floor.position = glm::vec3(0.0f, -0.5f, 0.0f);
    world.CreateBody(floor);
    for (int i = 0; i < count; ++i) {
        BodyDesc prop;
        prop.shape = Shape::Box(glm::vec3(0.3f));
        btVector3 at = PropPosition(i, count);
        prop.position = glm::vec3(at.x(), at.y(), at.z());
        prop.canSleep = canSleep;
        prop.angularDrag = 0.0f;  // the bare world has no damping either
        world.CreateBody(prop);
    }
}

template <typename F>
double Seconds(F&& step) {
    auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both worlds step once per iteration, alternately, so drift of the machine hits both alike. The time
// reported is ours; the counters give both and their ratio (goal: at most 1.1).
void BM_StepOursAgainstBare(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool canSleep = state.range(1) != 0;
    PhysicsWorld ours;
    BuildOurs(ours, count, canSleep);
    BareWorld bare(count, canSleep);
    for (int i = 0; i < kSettleSteps; ++i) {
        ours.Step();
        bare.Step();
    }
    double oursTotal = 0.0;
    double bareTotal = 0.0;
    for (auto _ : state) {
        double o = Seconds([&] { ours.Step(); });
        double b = Seconds([&] { bare.Step(); });
        oursTotal += o;
        bareTotal += b;
        state.SetIterationTime(o);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursTotal / n * 1e3;
    state.counters["bare_ms"] = bareTotal / n * 1e3;
    state.counters["ratio"] = bareTotal > 0.0 ? oursTotal / bareTotal : 0.0;
    state.SetLabel(canSleep ? "asleep" : "awake");
}

// The same props as game objects with a Collider and a Rigidbody: the whole fixed step of the physics
// system (moved-by-code checks, the step, poses written back) against the bare world.
void BM_SystemStepAgainstBare(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool canSleep = state.range(1) != 0;
    sinkhole::World world;
    sinkhole::PhysicsSystem system(world);
    sinkhole::GameObject& floor = world.CreateObject("floor");
    floor.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<sinkhole::Collider>(Shape::Box(glm::vec3(100.0f, 0.5f, 100.0f)));
    for (int i = 0; i < count; ++i) {
        sinkhole::GameObject& prop = world.CreateObject("prop");
        btVector3 at = PropPosition(i, count);
        prop.GetTransform().SetPosition(glm::vec3(at.x(), at.y(), at.z()));
        prop.AddComponent<sinkhole::Collider>(Shape::Box(glm::vec3(0.3f)));
        auto& body = prop.AddComponent<sinkhole::Rigidbody>();
        body.SetAngularDrag(0.0f);
        if (!canSleep) system.Physics().SetCanSleep(prop.GetComponent<sinkhole::Collider>()->Body(), false);
    }
    BareWorld bare(count, canSleep);
    for (int i = 0; i < kSettleSteps; ++i) {
        world.FixedStep(kStep);
        bare.Step();
    }
    double oursTotal = 0.0;
    double bareTotal = 0.0;
    for (auto _ : state) {
        double o = Seconds([&] { world.FixedStep(kStep); });
        double b = Seconds([&] { bare.Step(); });
        oursTotal += o;
        bareTotal += b;
        state.SetIterationTime(o);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursTotal / n * 1e3;
    state.counters["bare_ms"] = bareTotal / n * 1e3;
    state.counters["ratio"] = bareTotal > 0.0 ? oursTotal / bareTotal : 0.0;
    state.SetLabel(canSleep ? "asleep" : "awake");
}

BENCHMARK(BM_StepOursAgainstBare)
    ->ArgNames({"props", "sleep"})
    ->ArgsProduct({{300, 1000, 3000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SystemStepAgainstBare)
    ->ArgNames({"props", "sleep"})
    ->ArgsProduct({{300, 1000, 3000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
