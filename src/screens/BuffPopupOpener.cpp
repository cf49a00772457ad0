// BuffPopupOpener.cpp: which popup each kind of pick-up opens and closes.
#include "screens/BuffPopupOpener.h"

#include "platform/runtime/World.h"
#include "screens/PopupBuffs.h"
#include "screens/PopupSpecialBuff.h"

namespace sinkhole {

// Routes pick-ups to their popups through a world service. While registered, the component is
// found as IBuffPopups, and Show and UnShow pick the popup class by the pick-up's type.
void BuffPopupOpener::OnCreate() {
    GetWorld().SetService<IBuffPopups>(this);
}

void BuffPopupOpener::OnDestroy() {
    // Clears the service only if it is still this object, so an opener registered later is not
    // removed by the end of an earlier one.
    if (GetWorld().GetService<IBuffPopups>() == this) GetWorld().SetService<IBuffPopups>(nullptr);
}

// The callback is moved into the one popup chosen. A type outside the four cases opens nothing,
// and its callback is not run.
void BuffPopupOpener::Show(MapBuffType type, std::function<void()> afterGrant) {
    switch (type) {
        case MapBuffType::SPEEDBUFF:
            PopupSpeedBuff::Show(std::move(afterGrant));
            break;
        case MapBuffType::SCALEBUFF:
            PopupScaleBuff::Show(std::move(afterGrant));
            break;
        case MapBuffType::CAPACITYBUFF:
            PopupCapacityBuff::Show(std::move(afterGrant));
            break;
        case MapBuffType::SPECIALBUFF:
            PopupSpecialBuff::Show(std::move(afterGrant));  // either claim hands back to the pick-up
            break;
    }
}

void BuffPopupOpener::UnShow(MapBuffType type) {
    switch (type) {
        case MapBuffType::SPEEDBUFF:
            PopupSpeedBuff::UnShow();
            break;
        case MapBuffType::SCALEBUFF:
            PopupScaleBuff::UnShow();
            break;
        case MapBuffType::CAPACITYBUFF:
            PopupCapacityBuff::UnShow();
            break;
        case MapBuffType::SPECIALBUFF:
            PopupSpecialBuff::UnShow();
            break;
    }
}

}  // namespace sinkhole
