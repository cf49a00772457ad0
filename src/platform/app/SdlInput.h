// SdlInput.h: turns SDL's mouse, touch, keyboard and controller events into the game's InputFrame.
#pragma once

#include <SDL.h>

#include "platform/app/AppEvents.h"
#include "platform/app/Letterbox.h"

namespace sinkhole {

class SdlInput {
public:
    ~SdlInput();
    // Handles one input event; returns false if the event is not an input event.
    bool Handle(const SDL_Event& event, const ContentRect& content, int windowWidth, int windowHeight);
    // Samples held keys and the controller's stick into `frame_` before the frame runs.
    void SampleHeldState();
    InputFrame& Frame() { return frame_; }

private:
    void Push(PointerPhase phase, std::int64_t id, float windowX, float windowY, const ContentRect& content);
    InputFrame frame_;
    SDL_GameController* controller_ = nullptr;
    bool mouseDown_ = false;
};

}  // namespace sinkhole
