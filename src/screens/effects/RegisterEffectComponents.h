// RegisterEffectComponents.h: registers this folder's panel and widget components by name.
#pragma once

namespace sinkhole {

class ComponentRegistry;

// Names: "EffectOverlay", "FloatingText", "FlyingCoin", "GiftFlight", "TokenFlight", "EffectBurst",
// "MoneyClaimFx".
void RegisterEffectComponents(ComponentRegistry& registry);

}  // namespace sinkhole
