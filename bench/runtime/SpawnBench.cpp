// SpawnBench.cpp: what making a prop costs: a fresh copy of a template against a spawn from its pool.
#include <benchmark/benchmark.h>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/ObjectPool.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

// Compares two ways of getting a prop and giving it back: instantiating a template and destroying
// the copy, or spawning from a pool and despawning. Both use the template that Setup loads from
// kProp, after registering the component types it names.
struct Spin : Component {
    float speed = 0.0F;
    glm::vec3 axis{0.0F, 1.0F, 0.0F};
    void OnFrame(double dt) override { GetTransform().Rotate(axis * (speed * static_cast<float>(dt))); }
};

struct Value : Component {
    double price = 0.0;
    int tier = 1;
};

const char* kProp = R"({
  "name": "Prop", "tag": "Obstacles",
  "components": [ { "type": "Value", "price": 12.5, "tier": 2 } ],
  "children": [ { "name": "Body", "scale": [1, 2, 1], "components": [ { "type": "Spin", "speed": 90, "axis": [0, 1, 0] } ] },
                { "name": "Shadow" } ]
})";

std::shared_ptr<const Template> Setup(World& world) {
    // The type and field names must match the keys in kProp, and registration comes before Load,
    // which reads them.
    world.Registry().Register<Spin>("Spin").Field("speed", &Spin::speed).Optional("axis", &Spin::axis);
    world.Registry().Register<Value>("Value").Field("price", &Value::price).Field("tier", &Value::tier);
    return world.Templates().Load(Json::parse(kProp), "prop.json");
}

void InstantiateAndDestroy(benchmark::State& state) {
    World world;
    auto prop = Setup(world);
    for (auto _ : state) {
        GameObject& object = world.Instantiate(*prop);
        world.Destroy(object);
        // Flushed every round, so the removal is paid for in the iteration that asked for it and
        // destroyed objects do not pile up.
        world.FlushDestroyed();
    }
}
BENCHMARK(InstantiateAndDestroy);

void SpawnAndDespawn(benchmark::State& state) {
    World world;
    Pool& pool = world.Pools().Create("Prop", Setup(world));
    // One object is enough, since each iteration gives it back before the next one spawns.
    pool.Prewarm(1);
    for (auto _ : state) {
        GameObject& object = pool.Spawn(glm::vec3(1.0F, 0.0F, 2.0F));
        pool.Despawn(object);
    }
}
BENCHMARK(SpawnAndDespawn);

}  // namespace
}  // namespace sinkhole
