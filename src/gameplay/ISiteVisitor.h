// ISiteVisitor.h: what a map's pads tell the hole that drove onto them; the hole component implements it.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

namespace sinkhole {

class ObstacleBehavior;

// A pad finds this on the object of the "Player" collider that entered its trigger. Each call comes in
// pairs: true when the hole arrives, false when it leaves.
class ISiteVisitor {
public:
    using SoldCallback = std::function<void(ObstacleBehavior&)>;

    virtual ~ISiteVisitor() = default;
    // Whether the hole is in play: the pads that open a popup leave a hole alone before the first tap and
    // between maps (a restored, grown hole can stand on the shop pad under the start screen).
    virtual bool IsPlaying() const { return true; }
    virtual void EnterSellingSite(bool enter) = 0;
    virtual void EnterShoppingSite(bool enter) = 0;
    virtual void EnterUpgradingSite(bool enter) = 0;
    // The shop shows a skin on the hole (a preview, or the worn skin back); a hole without skins ignores it.
    virtual void ChangeSkin(int /*skinIndex*/) {}
    // The selling pad: hand the held props one by one to `target`; `sold` hears each one as it lands.
    virtual void StartSellObstacleRoutine(glm::vec3 /*target*/, SoldCallback /*sold*/) {}
};

}  // namespace sinkhole
