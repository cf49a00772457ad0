// Screenshot.h: reads back the drawn frame and writes it as a PNG.
#pragma once

#include <string>

#include "platform/app/Letterbox.h"

namespace sinkhole {

// Reads the given rectangle of the current GL framebuffer (window coordinates, y from the top of the window
// of height `windowHeight`) and writes it to `path`. Returns an error text, or empty on success.
std::string WriteFramebufferPng(const std::string& path, const ContentRect& rect, int windowHeight);

}  // namespace sinkhole
