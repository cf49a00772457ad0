// MobComponents.cpp: template fields of the creature, the stage controller and the navigation agent.
#include "gameplay/MobComponents.h"

#include "gameplay/MobBehavior.h"
#include "gameplay/MobController.h"
#include "gameplay/MoneyHole.h"
#include "gameplay/NavMeshAgent.h"
#include "gameplay/QFNavMeshAgent.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

namespace {

// A list of objects of the same template, written as an array of paths; `apply` keeps what it wants of
// each (its transform, one of its components).
template <class T, class Apply>
void PathList(ComponentRegistry& registry, const std::string& typeName, std::string field, bool required,
              Apply apply) {
    auto* type = const_cast<ComponentType*>(registry.Find(typeName));  // registered just before, never const
    type->AddField({std::move(field), "an array of paths to objects of this template", required,
                    [apply](Component& c, const Json& j, BindContext& context, const std::string& pointer) {
                        if (!j.is_array()) return false;
                        T* self = &static_cast<T&>(c);
                        for (std::size_t i = 0; i < j.size(); ++i) {
                            if (!j[i].is_string()) return false;
                        }
                        for (std::size_t i = 0; i < j.size(); ++i) {
                            context.Defer(j[i].get<std::string>(), pointer + "/" + std::to_string(i),
                                          [self, apply](GameObject& target) { apply(*self, target); });
                        }
                        return true;
                    }});
}

template <std::vector<Transform*> MobController::*Member>
void TransformList(ComponentRegistry& registry, const char* field) {
    PathList<MobController>(registry, "MobController", field, true, [](MobController& m, GameObject& target) {
        (m.*Member).push_back(&target.GetTransform());
    });
}

}  // namespace

void RegisterMobComponents(ComponentRegistry& registry) {
    registry.Register<MobBehavior>("MobBehavior");
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Optional("speed", &NavMeshAgent::speed)
        .Optional("stoppingDistance", &NavMeshAgent::stoppingDistance);
    registry.Register<QFNavMeshAgent>("QFNavMeshAgent")
        .Optional("disableAgentWhenIdle", &QFNavMeshAgent::disableAgentWhenIdle)
        .Optional("movingTarget", &QFNavMeshAgent::movingTarget);
    registry.Register<MobController>("MobController")
        .Field("mobs", &MobController::mobs)
        .Optional("buff", &MobController::buff)
        .Optional("mobSpawnFX", &MobController::mobSpawnFX)
        .Optional("buffSpawnFX", &MobController::buffSpawnFX)
        .Field("mobsCount", &MobController::mobsCount)
        .Field("buffsCount", &MobController::buffsCount);
    TransformList<&MobController::mobSpawnPoints>(registry, "mobSpawnPoints");
    TransformList<&MobController::wanderPoints>(registry, "wanderPoints");
    TransformList<&MobController::buffSpawnPoints>(registry, "buffSpawnPoints");
    PathList<MobController>(registry, "MobController", "moneyHoles", true,
                            [](MobController& m, GameObject& target) {
                                // A path to an object without a spout keeps its place, so the timeline's
                                // indices stay right; the content check names it.
                                m.moneyHoles.push_back(target.GetComponent<MoneyHole>());
                            });
}

}  // namespace sinkhole
