// CameraDirector.cpp: live camera choice and eased blends between the outgoing and the incoming pose.
#include "platform/render/CameraDirector.h"

#include <algorithm>

namespace sinkhole::render {

// Keeps the virtual cameras and turns them into one output pose per update. Update stamps newly
// enabled cameras, advances every camera, lets PickLive choose, then cuts or blends towards the
// chosen pose. Entries hold cameras by pointer, so references from Create survive growth of the
// list.
VirtualCamera& CameraDirector::Create(std::string name) {
    cameras_.push_back({std::make_unique<VirtualCamera>(std::move(name))});
    return *cameras_.back().camera;
}

void CameraDirector::Remove(const VirtualCamera& camera) {
    // Cleared before the erase so that live_ never dangles; the next Update then blends from the
    // last output.
    if (live_ == &camera) live_ = nullptr;
    std::erase_if(cameras_, [&](const Entry& e) { return e.camera.get() == &camera; });
}

VirtualCamera* CameraDirector::Find(std::string_view name) {
    for (Entry& e : cameras_) {
        if (e.camera->Name() == name) return e.camera.get();
    }
    return nullptr;
}

const VirtualCamera* CameraDirector::PickLive() const {
    const Entry* best = nullptr;
    for (const Entry& e : cameras_) {
        if (!e.camera->Enabled()) continue;
        if (!best || e.camera->priority > best->camera->priority ||
            (e.camera->priority == best->camera->priority && e.enabledStamp > best->enabledStamp)) {
            best = &e;
        }
    }
    return best ? best->camera.get() : nullptr;
}

void CameraDirector::Update(float dt) {
    for (Entry& e : cameras_) {
        const bool enabled = e.camera->Enabled();
        // Only the change from off to on takes a new stamp, so staying enabled does not win ties.
        if (enabled && !e.wasEnabled) e.enabledStamp = ++stamp_;
        e.wasEnabled = enabled;
        e.camera->Update(dt);
    }
    const VirtualCamera* next = PickLive();
    if (next != live_ && next) {
        if (hasOutput_ && blendSeconds > 0.0f) {
            // Starting from the output, not the old camera's pose, avoids a jump when the choice
            // changes in mid-blend.
            blendFrom_ = output_;
            blendElapsed_ = 0.0f;
            blendTotal_ = blendSeconds;
        } else {
            blendElapsed_ = blendTotal_ = 0.0f;
        }
    }
    live_ = next;
    if (!live_) return;
    const CameraPose target = live_->Pose();
    if (Blending()) {
        blendElapsed_ = std::min(blendElapsed_ + dt, blendTotal_);
        const float t = blendElapsed_ / blendTotal_;
        // Smoothstep: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the way.
        const float eased = t * t * (3.0f - 2.0f * t);
        output_ = CameraPose::Blend(blendFrom_, target, eased);
    } else {
        output_ = target;
    }
    hasOutput_ = true;
}

}  // namespace sinkhole::render
