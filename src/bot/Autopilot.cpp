// Autopilot.cpp: the autopilot's choices, frame by frame.
#include "bot/Autopilot.h"
