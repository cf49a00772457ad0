// MoneyHole.h: a money spout of the bonus map: it opens, throws 20 bundles of 50 and closes again.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"
#include "platform/time/Random.h"

namespace sinkhole {

// Its bundles have no pile and no pool: each is destroyed when swallowed.
class MoneyHole : public Component {
public:
    static constexpr int kBundlesPerThrow = 20;
    static constexpr double kBundleValue = 50.0;
    static constexpr double kBundleEverySeconds = 0.1;
    static constexpr float kVisualSeconds = 0.7f;

    TemplateRef moneyTemplate;
    GameObject* holeVisual = nullptr;
    Transform* moneySpawnPoint = nullptr;

    // Starts one throw.
    void SpawnMoney();
    Routine SpawnMoneyRoutine();
    int Thrown() const { return thrown_; }

private:
    void ThrowOne();
    void ScaleVisual(float to, bool opening);

    Random random_{0x0b01};
    int thrown_ = 0;
};

}  // namespace sinkhole
