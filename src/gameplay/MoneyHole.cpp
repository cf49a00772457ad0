// MoneyHole.cpp: the spout's throw: open, twenty bundles on random hops, close.
#include "gameplay/MoneyHole.h"

#include "gameplay/GameplayContext.h"
#include "gameplay/MoneyBehavior.h"
#include "platform/log/Log.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

// Each call starts an independent routine that opens the spout, throws its bundles one by one and
// closes it. ThrowOne gives a bundle its value while it is still a trigger, tweens it along a
// random hop and makes it a solid body on landing. Without a tween system the same steps happen at
// once, with no motion.
void MoneyHole::SpawnMoney() {
    StartRoutine(SpawnMoneyRoutine());
}

void MoneyHole::ScaleVisual(float to, bool opening) {
    if (holeVisual == nullptr) return;
    tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld());
    if (tweens == nullptr) {
        holeVisual->GetTransform().SetLocalScale(glm::vec3(to));
        return;
    }
    tween::Scale(*tweens, *holeVisual, to, kVisualSeconds)
        .Ease(opening ? tween::EasingType::OutBack : tween::EasingType::InBack);
}

// The 1 s wait outlasts the 0.7 s opening, so bundles leave an open spout. Twenty throws at 0.1 s
// take about 2 s, and closing begins roughly 3.5 s after the start.
Routine MoneyHole::SpawnMoneyRoutine() {
    ScaleVisual(1.0f, true);
    co_await WaitSeconds{1.0};
    for (int i = 0; i < kBundlesPerThrow; ++i) {
        ThrowOne();
        co_await WaitSeconds{kBundleEverySeconds};
    }
    co_await WaitSeconds{0.5};
    ScaleVisual(0.0f, false);
}

void MoneyHole::ThrowOne() {
    World& world = GetWorld();
    const auto source = world.Templates().Find(moneyTemplate.name);
    if (source == nullptr) {
        log::Warn("bonus", "money spout '", Object().Name(), "' has no bundle template '", moneyTemplate.name,
                  "'");
        // Only this bundle is skipped; the routine goes on, so a missing template warns on each of
        // the 20 throws.
        return;
    }
    Transform& spawn = moneySpawnPoint != nullptr ? *moneySpawnPoint : GetTransform();
    GameObject& object = world.Instantiate(*source, spawn.Position(), spawn.Rotation(), &spawn);
    auto* bundle = object.GetComponent<MoneyBehavior>();
    if (bundle == nullptr) {
        world.Destroy(object);
        return;
    }
    // No pile and no ticket: the 50 enters the money owner here, as the bundle is made.
    bundle->Init(kBundleValue, nullptr);
    ++thrown_;
    const float duration = random_.Range(0.7f, 1.5f);
    // The landing point is spread around the spout itself, not around moneySpawnPoint, and never
    // lies below the spout's height.
    const glm::vec3 to =
        GetTransform().Position() +
        glm::vec3(random_.Range(-1.0f, 1.0f), random_.Range(0.0f, 1.0f), random_.Range(-1.0f, 1.0f));
    const float height = random_.Range(1.5f, 4.0f);
    tween::TweenManager* tweens = tween::TweenSystem::Find(world);
    if (tweens == nullptr) {
        object.GetTransform().SetPosition(to);
        bundle->Active();
        return;
    }
    // A handle, since the bundle may be gone before its hop of up to 1.5 s completes.
    const Ref<MoneyBehavior> thrown(bundle);
    tween::Jump(*tweens, object, to, height, 1, duration)
        .Ease(tween::EasingType::Linear)
        .OnComplete([thrown] {
            if (MoneyBehavior* landed = thrown.Get()) landed->Active();
        });
    tween::RotateLocal(*tweens, object, Transform::EulerToQuat(random_.InsideUnitSphere() * 360.0f),
                       duration);
}

}  // namespace sinkhole
