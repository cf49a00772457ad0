// PhysicsTestContext.h: a small physics scene for tests (floor, boxes, triggers, N steps) and a recording
// listener.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace sinkhole::physics::testing {

// Records every trigger event in order; Contains() does not care which body of the pair came first.
class RecordingListener : public TriggerListener {
public:
    enum class Kind { Enter, Exit };
    struct Event {
        Kind kind;
        BodyId a;
        BodyId b;
    };

    void OnTriggerEnter(BodyId trigger, BodyId other) override { Record(Kind::Enter, trigger, other); }
    void OnTriggerExit(BodyId trigger, BodyId other) override { Record(Kind::Exit, trigger, other); }

    int Count(Kind kind, BodyId a, BodyId b) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
            return e.kind == kind && ((e.a == a && e.b == b) || (e.a == b && e.b == a));
        }));
    }
    bool Contains(Kind kind, BodyId a, BodyId b) const { return Count(kind, a, b) > 0; }
    int Count(Kind kind) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.kind == kind; }));
    }

    std::vector<Event> events;
    // Runs after an event is recorded; tests use it to destroy or disable bodies from inside a callback.
    std::function<void(Kind, BodyId, BodyId)> then;

private:
    void Record(Kind kind, BodyId a, BodyId b) {
        events.push_back({kind, a, b});
        if (then) then(kind, a, b);
    }
};

inline constexpr auto kEnter = RecordingListener::Kind::Enter;
inline constexpr auto kExit = RecordingListener::Kind::Exit;

class PhysicsTestContext {
public:
    PhysicsTestContext() { world.SetListener(&listener); }

    // A 40 x 1 x 40 static slab whose top is at y = 0.
    BodyId CreateFloor(int layer = 0) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.shape = Shape::Box(glm::vec3(20.0f, 0.5f, 20.0f));
        d.position = glm::vec3(0.0f, -0.5f, 0.0f);
        d.layer = layer;
        d.tag = "Ground";
        return world.CreateBody(d);
    }

    BodyId CreateBox(glm::vec3 position, glm::vec3 halfExtents = glm::vec3(0.5f),
                     BodyType type = BodyType::Dynamic, int layer = 0) {
        BodyDesc d;
        d.type = type;
        d.shape = Shape::Box(halfExtents);
        d.position = position;
        d.layer = layer;
        return world.CreateBody(d);
    }

    // A box resting on the floor: dropped from just above and settled.
    BodyId CreateRestingBox(glm::vec3 xz = glm::vec3(0.0f)) {
        BodyId box = CreateBox(glm::vec3(xz.x, 0.5f, xz.z));
        Simulate(30);
        return box;
    }

    BodyId CreateTrigger(glm::vec3 position, glm::vec3 halfExtents, BodyType type = BodyType::Static) {
        BodyDesc d;
        d.type = type;
        d.shape = Shape::Box(halfExtents);
        d.position = position;
        d.trigger = true;
        return world.CreateBody(d);
    }

    void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) world.Step();
    }

    PhysicsWorld world;
    RecordingListener listener;
};

}  // namespace sinkhole::physics::testing
