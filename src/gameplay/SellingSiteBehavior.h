// SellingSiteBehavior.h: a map's selling pad: where sold props land and where their money piles up.
#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"

namespace sinkhole {

class MoneyStack;

// Selling the held props and turning them into money bundles come with the holder and selling work.
class SellingSiteBehavior : public Component {
public:
    Transform* obstacleToTarget = nullptr;
    Transform* moneyFromTarget = nullptr;
    Transform* moneyToTarget = nullptr;
    Transform* moneyPoolTransform = nullptr;
    TemplateRef moneyObject;
    // The pad's money piles: the MoneyStack components among its children, found when it is made.
    std::vector<MoneyStack*> moneyStacks;

    void OnCreate() override;
};

}  // namespace sinkhole
