// BuffPopupOpener.h: the pick-ups' way to their popups, registered as the world's IBuffPopups.
#pragma once

#include "gameplay/BuffPopups.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

// Speed, scale and capacity open their buff popups; the special pick-up opens the chest popup.
class BuffPopupOpener final : public Component, public IBuffPopups {
public:
    void Show(MapBuffType type, std::function<void()> afterGrant) override;
    void UnShow(MapBuffType type) override;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace sinkhole
