// DevOverlay.h: the developer overlay (F1): frame time, fixed steps per frame, object counts.
#pragma once

#include <array>

#include "platform/app/Game.h"

struct ImFont;

namespace sinkhole {

class DevOverlay {
public:
    void Toggle() { visible_ = !visible_; }
    bool Visible() const { return visible_; }
    void Record(double updateMs, int fixedSteps, const GameDebugStats& stats);
    void Draw(ImFont* font);

private:
    static constexpr int kHistory = 120;
    bool visible_ = false;
    std::array<float, kHistory> frameMs_{};
    int next_ = 0;
    int fixedSteps_ = 0;
    double lastFrameStart_ = -1;
    GameDebugStats stats_;
    double updateMs_ = 0;
};

}  // namespace sinkhole
