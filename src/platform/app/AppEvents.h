// AppEvents.h: what the platform tells the game about the application and the player's input.
#pragma once

#include <cstdint>
#include <vector>

namespace sinkhole {

// Application events, each delivered once to the game in the frame it happened.
enum class AppEvent {
    FocusLost,
    FocusGained,
    Pause,   // about to go to the background
    Resume,  // back in the foreground
    Quit,    // window closed, SIGINT or SIGTERM: the game saves; the loop ends after this frame
};

const char* AppEventName(AppEvent event);

enum class PointerPhase { Down, Move, Up };

// One press of a finger or the mouse, in content pixels of the portrait view (origin top left).
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    std::int64_t id = 0;  // finger id; the mouse is id -1
    float x = 0;
    float y = 0;
};

// Keys the game reads as held state.
struct KeyState {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

// Everything the platform gathered for one frame.
struct InputFrame {
    std::vector<PointerEvent> pointers;
    KeyState keys;
    float stickX = 0;  // game controller left stick, [-1, 1]
    float stickY = 0;
    float contentWidth = 540;
    float contentHeight = 960;
    void ClearEvents() { pointers.clear(); }
};

}  // namespace sinkhole
