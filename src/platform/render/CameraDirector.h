// CameraDirector.h: owns the virtual cameras, picks the live one by priority and blends between them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/VirtualCamera.h"

namespace sinkhole::render {

class CameraDirector {
public:
    // Seconds a change of live camera takes, eased in and out; 0 cuts.
    float blendSeconds = 1.0f;

    VirtualCamera& Create(std::string name);
    // Forgets the camera; references to it become invalid.
    void Remove(const VirtualCamera& camera);
    VirtualCamera* Find(std::string_view name);

    // Updates the enabled cameras, then the live choice and the blend. Call once per frame.
    void Update(float dt);

    // The enabled camera with the highest priority (ties: the latest enabled), or null when none is.
    const VirtualCamera* Live() const { return live_; }
    bool Blending() const { return blendElapsed_ < blendTotal_; }
    // The camera to draw with: the live camera's pose, or a blend towards it; the last pose if none is live.
    Camera Output() const { return output_.ToCamera(); }
    const CameraPose& OutputPose() const { return output_; }

private:
    struct Entry {
        std::unique_ptr<VirtualCamera> camera;
        bool wasEnabled = false;
        unsigned long enabledStamp = 0;  // among equal priorities the latest enabled camera wins
    };
    const VirtualCamera* PickLive() const;

    std::vector<Entry> cameras_;
    const VirtualCamera* live_ = nullptr;
    CameraPose output_;
    CameraPose blendFrom_;
    float blendElapsed_ = 0.0f;
    float blendTotal_ = 0.0f;
    bool hasOutput_ = false;
    unsigned long stamp_ = 0;
};

}  // namespace sinkhole::render
