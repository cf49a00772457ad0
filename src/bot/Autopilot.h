// Autopilot.h: plays the game as a player would, through joystick values and taps.
#pragma once

namespace sinkhole {

class Autopilot {};

}  // namespace sinkhole
