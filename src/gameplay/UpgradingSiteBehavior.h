// UpgradingSiteBehavior.h: a map's upgrading pad, a trigger volume the hole drives onto: it opens the upgrade
// popup and tells the hole.
#pragma once

#include "platform/runtime/Component.h"
#include "uikit/UiPanelType.h"

namespace sinkhole {

class Collider;
class ISiteVisitor;

// What every pad does with the body that crossed it: only the hole's own collider (tagged "Player")
// counts; props, money bundles and anything else pass unnoticed.
namespace pads {
inline constexpr const char* kHoleTag = "Player";
// The hole behind a collider tagged "Player" (on its object or a parent), else null.
ISiteVisitor* HoleOf(const Collider& other);
// Opens a popup by id (a missing template is logged once by the panel manager); true when it opened.
bool OpenPopup(UiPanelType id);
// Closes the popup of `id` when it is showing.
void ClosePopup(UiPanelType id);
}  // namespace pads

// The hole in play enters: the upgrade popup opens, then the hole hears EnterUpgradingSite(true); it leaves:
// the popup closes, however the player left it, then EnterUpgradingSite(false). A hole that came onto the pad
// out of play is left alone until it drives off and comes back.
class UpgradingSiteBehavior : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    bool visited_ = false;  // the hole on the pad was let in (the seasonal pad keeps it too)
};

}  // namespace sinkhole
