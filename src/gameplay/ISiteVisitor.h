// ISiteVisitor.h: what a map's pads tell the hole that drove onto them; the hole component implements it.
#pragma once

namespace sinkhole {

// A pad finds this on the object of the "Player" collider that entered its trigger. Each call comes in
// pairs: true when the hole arrives, false when it leaves.
class ISiteVisitor {
public:
    virtual ~ISiteVisitor() = default;
    virtual void EnterSellingSite(bool enter) = 0;
    virtual void EnterShoppingSite(bool enter) = 0;
    virtual void EnterUpgradingSite(bool enter) = 0;
};

}  // namespace sinkhole
