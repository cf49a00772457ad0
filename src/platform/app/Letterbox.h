// Letterbox.h: fits the 9:16 portrait content into any window, centred, with bars on the long side.
#pragma once

namespace sinkhole {

struct ContentRect {
    int x = 0;
    int y = 0;  // from the top of the window
    int width = 0;
    int height = 0;
};

inline ContentRect FitPortrait(int windowWidth, int windowHeight) {
    ContentRect r;
    if (windowWidth <= 0 || windowHeight <= 0) return r;
    // Width/height of the content is 9/16; compare in integers to avoid rounding surprises.
    if (static_cast<long>(windowWidth) * 16 > static_cast<long>(windowHeight) * 9) {
        r.height = windowHeight;
        r.width = windowHeight * 9 / 16;
    } else {
        r.width = windowWidth;
        r.height = windowWidth * 16 / 9;
    }
    r.x = (windowWidth - r.width) / 2;
    r.y = (windowHeight - r.height) / 2;
    return r;
}

}  // namespace sinkhole
