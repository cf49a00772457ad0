// HoleEffect.cpp: restarting one of the four bursts at the hole.
#include "gameplay/HoleEffect.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/scene/ParticleBurst.h"

namespace sinkhole {
namespace {
// Plays one of four particle bursts at the hole and counts how often each type was shown. ShowFX
// removes the type's previous burst, builds a new object at the anchor and keeps a Ref to it in
// that type's slot, so a repeat replaces only its own type.
constexpr int kBurstCount = 48;
constexpr float kRise = 0.3f;
}  // namespace

const char* HoleEffect::PresetOf(FXType type) {
    switch (type) {
        case FXType::SCALE:
            return "buff_scale";
        case FXType::SPEED:
            return "buff_speed";
        case FXType::CAPACITY:
            return "buff_capacity";
        case FXType::MONEY:
            return "buff_money";
    }
    // Reached only by a value outside the four names; ShowFX turns those away before asking.
    return "sparks";
}

void HoleEffect::ShowFX(FXType type) {
    const int index = static_cast<int>(type);
    // An enum class can hold other values after a cast, and the index goes straight into two
    // arrays.
    if (index < 0 || index >= kFxTypeCount) return;
    World& world = GetWorld();
    // The timed removal below does not clear the slot, so the earlier burst may already be gone
    // and Get is tested first.
    if (GameObject* old = bursts_[static_cast<std::size_t>(index)].Get()) world.Destroy(*old);
    const Transform& at = anchor != nullptr ? *anchor : GetTransform();
    GameObject& fx = world.CreateObject(PresetOf(type));
    fx.GetTransform().SetPosition(at.Position() + glm::vec3(0.0f, kRise, 0.0f));
    // Only the anchor's x scale is used, on all three axes: an anchor scaled (2, 1, 2) gives a
    // burst scaled 2 throughout.
    fx.GetTransform().SetLocalScale(glm::vec3(at.LocalScale().x));
    scene::ParticleBurst& burst = fx.AddComponent<scene::ParticleBurst>();
    burst.preset = PresetOf(type);
    burst.count = kBurstCount;
    // The seed depends on the type alone, from 1 for SCALE to 4 for MONEY, so a type gets the same
    // seed each time.
    burst.seed = static_cast<std::uint32_t>(index + 1);
    world.Destroy(fx, kBurstSeconds);
    bursts_[static_cast<std::size_t>(index)] = Ref<GameObject>(&fx);
    ++shown_[static_cast<std::size_t>(index)];
}

int HoleEffect::Shown(FXType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kFxTypeCount) return 0;
    return shown_[static_cast<std::size_t>(index)];
}

}  // namespace sinkhole
