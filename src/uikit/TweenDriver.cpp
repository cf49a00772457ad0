// TweenDriver.cpp: owns the tween system for as long as the UI root lives.
#include "uikit/TweenDriver.h"

#include "platform/runtime/World.h"

namespace sinkhole {

void TweenDriver::OnCreate() {
    if (tween::TweenSystem::Find(GetWorld()) == nullptr)
        system_ = std::make_unique<tween::TweenSystem>(GetWorld());
}

void TweenDriver::OnDestroy() {
    system_.reset();
}

}  // namespace sinkhole
