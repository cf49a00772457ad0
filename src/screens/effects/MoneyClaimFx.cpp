// MoneyClaimFx.cpp: the spawning routine, each icon's flight, and the credit when it lands.
#include "screens/effects/MoneyClaimFx.h"

#include <algorithm>

#include "feedback/QFVibrate.h"
#include "game/MoneyInPlay.h"
#include "platform/core/Require.h"
#include "platform/log/Log.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/time/Random.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {
namespace {

// Pays out an amount as a stream of icons, each with its share held as a ticket in the money
// owner. ClaimMoney starts the SpawnIcons routine, which calls SpawnIcon for each icon; that
// animates the icon out and into the counter, and Arrive credits the ticket and disposes of the
// icon. Arrive lowers inFlight_, so both paths to it must raise the count first.
float Between(Random& random, float a, float b) {
    return random.Range(a, b);
}

}  // namespace

void MoneyClaimFx::OnStart() {
    // The corners are copied here, so moving them later does not shift the scatter box; an unset
    // one stays at the origin.
    if (maxRdTrans != nullptr) maxRdPos_ = maxRdTrans->Position();
    if (minRdTrans != nullptr) minRdPos_ = minRdTrans->Position();
    cornersTaken_ = true;
}

void MoneyClaimFx::ClaimMoney(int value, Transform* spawn, int loops, float interval) {
    // A claim may come before OnStart has run, and the corners must be known before the first icon
    // scatters.
    if (!cornersTaken_) OnStart();
    glm::vec3 offset(0.0f);
    if (spawn != nullptr && spawnTrans != nullptr) offset = spawn->Position() - spawnTrans->Position();
    // Fewer than one icon would leave the money nowhere: it all goes in one.
    StartRoutine(SpawnIcons(value, offset, std::max(1, loops), interval));
}

Routine MoneyClaimFx::SpawnIcons(int value, glm::vec3 offset, int loops, float interval) {
    // 10 over 3 icons gives 3, 3 and 4; 2 over 5 gives four icons worth 0 and a last one worth 2,
    // so the shares add up to value.
    const int each = value / loops;
    const int rest = value % loops;
    for (int i = 0; i < loops; ++i) {
        SpawnIcon(i == loops - 1 ? each + rest : each, offset);
        co_await WaitSeconds{interval};
    }
}

void MoneyClaimFx::SpawnIcon(int worth, glm::vec3 offset) {
    World& world = GetWorld();
    const auto source = world.Templates().Find(moneyIconTemplate);
    tween::TweenManager* tweens = tween::TweenSystem::Find(world);
    const glm::vec3 from =
        (spawnTrans != nullptr ? spawnTrans->Position() : GetTransform().Position()) + offset;
    if (source == nullptr || tweens == nullptr) {
        if (source == nullptr) log::Error("effects", "no money icon template \"", moneyIconTemplate, "\"");
        // With no template or no tweens nothing can fly, so the amount is credited at once. Arrive
        // still needs an object to dispose of and a raised count.
        ++inFlight_;
        GameObject& stand = world.CreateObject("MoneyIcon", &GetTransform());
        Arrive(stand, Wait(worth));
        return;
    }
    GameObject& icon = world.Instantiate(*source, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    icon.GetTransform().SetLocalScale(glm::vec3(0.0f));
    Random& random = random_;
    const glm::vec3 scatter(Between(random, minRdPos_.x, maxRdPos_.x),
                            Between(random, minRdPos_.y, maxRdPos_.y),
                            Between(random, minRdPos_.z, maxRdPos_.z));
    const glm::vec3 target = moneyIcon != nullptr ? moneyIcon->Position() : from;
    ++inFlight_;
    tween::SequenceHandle sequence = tweens->NewSequence();
    // The icon grows for 0.3 s while it scatters for 0.5 s, rests 0.1 s and flies to the target in
    // 0.3 s: 0.9 s in all.
    sequence.Append(tween::Scale(*tweens, icon, 1.0f, 0.3f).Ease(tween::EasingType::OutExpo));
    sequence.Join(tween::Move(*tweens, icon, scatter + offset, 0.5f).Ease(tween::EasingType::OutExpo));
    sequence.AppendInterval(0.1f);
    sequence.Append(tween::Move(*tweens, icon, target, 0.3f).Ease(tween::EasingType::InExpo));
    Ref<GameObject> iconRef = RefOf(icon);
    const MoneyTicket ticket = Wait(worth);
    sequence.AppendCallback([this, iconRef, ticket] {
        if (GameObject* flying = iconRef.Get()) Arrive(*flying, ticket);
    });
    tween::BindTo(sequence, *this);
}

MoneyTicket MoneyClaimFx::Wait(int worth) {
    MoneyInPlay& money =
        Require(MoneyInPlay::Of(GetWorld()), "MoneyClaimFx", "the money owner (a MoneyInPlay world service)");
    return money.Enter(MoneyState::ToCounter, worth);
}

void MoneyClaimFx::Arrive(GameObject& icon, MoneyTicket ticket) {
    --inFlight_;
    World& world = GetWorld();
    QFVibrate::Haptic(world, QfHapticTypes::LightImpact);
    // The credit comes before the tween check, so it does not depend on an animation.
    if (MoneyInPlay* money = MoneyInPlay::Of(world)) money->Credit(ticket, MoneySource::Reward);
    tween::TweenManager* tweens = tween::TweenSystem::Find(world);
    if (tweens == nullptr) {
        world.Destroy(icon);
        return;
    }
    if (moneyIcon != nullptr) {
        GameObject& counter = moneyIcon->Object();
        // Icons can land less than 0.1 s apart; ending the earlier bump keeps two tweens from
        // driving the counter's scale at once.
        tweens->KillByTarget(tween::TargetKey(counter));
        tween::SequenceHandle bump = tweens->NewSequence();
        bump.Append(tween::Scale(*tweens, counter, 1.1f, 0.05f));
        bump.Append(tween::Scale(*tweens, counter, 1.0f, 0.05f));
        tween::BindTo(bump, counter);
    }
    Ref<GameObject> iconRef = RefOf(icon);
    tween::Scale(*tweens, icon, 0.0f, 0.1f).OnComplete([iconRef] {
        if (GameObject* flying = iconRef.Get()) flying->GetWorld().Destroy(*flying);
    });
}

// The transforms may stay null: SpawnIcon then starts from this object's position and uses the
// start as the target.
void RegisterMoneyClaimFx(ComponentRegistry& registry) {
    registry.Register<MoneyClaimFx>("MoneyClaimFx")
        .ObjectField("moneyIcon", &MoneyClaimFx::moneyIcon, false)
        .ObjectField("spawnTrans", &MoneyClaimFx::spawnTrans, false)
        .ObjectField("maxRdTrans", &MoneyClaimFx::maxRdTrans, false)
        .ObjectField("minRdTrans", &MoneyClaimFx::minRdTrans, false)
        .Optional("moneyIconTemplate", &MoneyClaimFx::moneyIconTemplate);
}

}  // namespace sinkhole
