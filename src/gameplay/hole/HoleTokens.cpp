// HoleTokens.cpp: the hole collecting a seasonal event token.
#include "game/RuntimeData.h"
#include "gameplay/HalloweenTokens.h"
#include "gameplay/hole/HoleBehavior.h"

namespace sinkhole {

void HoleBehavior::CollectHalloweenToken(HalloweenTokenType type) {
    if (runtimeData_ == nullptr) return;
    ObservableValue<int>& count = TokenCount(*runtimeData_, type);
    count.Set(count.Value() + 1);
    if (onTokenCollected) onTokenCollected(type);
}

}  // namespace sinkhole
