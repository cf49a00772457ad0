// SdlInput.cpp: one press is one input: mouse events SDL synthesises from touches are dropped.
#include "platform/app/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace sinkhole {

// Gathers input for one frame at a time in frame_. Handle takes SDL events as they come and,
// through Push, queues presses and drags in content coordinates; SampleHeldState overwrites the
// keys and stick with what is held at that moment. Nothing here empties the pointer list, which is
// reached through Frame(). At most one controller is open, owned by this object and closed on
// removal or destruction.
SdlInput::~SdlInput() {
    if (controller_) SDL_GameControllerClose(controller_);
}

// Maps window coordinates to content coordinates: with the area at x 100 and 270 wide, and a
// content width of 540, window x 235 becomes (235 - 100) * 540 / 270 = 270. Points outside the
// area are not clamped, so they come out negative or beyond the content size. An empty area drops
// the event, which also avoids dividing by zero.
void SdlInput::Push(PointerPhase phase, std::int64_t id, float windowX, float windowY, const ContentRect& content) {
    if (content.width <= 0 || content.height <= 0) return;
    PointerEvent e;
    e.phase = phase;
    e.id = id;
    e.x = (windowX - static_cast<float>(content.x)) * frame_.contentWidth / static_cast<float>(content.width);
    e.y = (windowY - static_cast<float>(content.y)) * frame_.contentHeight / static_cast<float>(content.height);
    frame_.pointers.push_back(e);
}

bool SdlInput::Handle(const SDL_Event& event, const ContentRect& content, int windowWidth, int windowHeight) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Dropped events still return true: the result says that the event was of an input
            // kind, not that it was used.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            Push(mouseDown_ ? PointerPhase::Down : PointerPhase::Up, -1, static_cast<float>(event.button.x),
                 static_cast<float>(event.button.y), content);
            return true;
        case SDL_MOUSEMOTION:
            // Motion counts only as a drag; hovering without the left button held queues nothing.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            Push(PointerPhase::Move, -1, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                 content);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            // Finger ids are never -1 in practice; keep them apart from the mouse all the same.
            const std::int64_t id = std::max<std::int64_t>(0, static_cast<std::int64_t>(event.tfinger.fingerId));
            // SDL gives finger positions as fractions of the window, so they are scaled up first:
            // 0.5 in a window 800 wide is 400.
            Push(phase, id, event.tfinger.x * static_cast<float>(windowWidth),
                 event.tfinger.y * static_cast<float>(windowHeight), content);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // The first controller to open is kept; others added while it is open are ignored.
            if (!controller_) {
                controller_ = SDL_GameControllerOpen(event.cdevice.which);
                if (controller_) log::Info("input", "game controller: ", SDL_GameControllerName(controller_));
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal `which` is an instance id, whereas on adding it is a device index, so the
            // open controller's instance id has to be looked up to compare.
            if (controller_ &&
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
                SDL_GameControllerClose(controller_);
                // Null lets the next added controller take its place and keeps the destructor from
                // closing this one twice.
                controller_ = nullptr;
            }
            return true;
        default: return false;
    }
}

void SdlInput::SampleHeldState() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Scancodes name physical keys, so the WASD block keeps its place on other keyboard layouts.
    frame_.keys.left = keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A];
    frame_.keys.right = keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D];
    frame_.keys.up = keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W];
    frame_.keys.down = keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S];
    // Reset first, so that a controller unplugged mid-tilt does not leave the stick held over.
    frame_.stickX = frame_.stickY = 0;
    if (controller_) {
        auto axis = [&](SDL_GameControllerAxis a) {
            // The axis reaches -32768, which divided by 32767 falls just below -1; the clamp
            // brings it back.
            return std::clamp(SDL_GameControllerGetAxis(controller_, a) / 32767.0f, -1.0f, 1.0f);
        };
        frame_.stickX = axis(SDL_CONTROLLER_AXIS_LEFTX);
        frame_.stickY = -axis(SDL_CONTROLLER_AXIS_LEFTY);  // up is positive for the game
    }
}

}  // namespace sinkhole
