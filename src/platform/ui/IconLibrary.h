// IconLibrary.h: pictures drawn in code from vector shapes, looked up by name ("coin", "star", "close", ...).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/WidgetTypes.h"

namespace sinkhole {
class Canvas2D;
}

namespace sinkhole::ui {

// Icons keep their own palette and are tinted by the image colour (white shows them as drawn). They
// draw into the largest square centred in the rectangle. An unknown name draws a magenta square, so a
// typo shows on screen.
class IconLibrary {
public:
    using Painter = std::function<void(Canvas2D&, const Rect& square, glm::vec4 tint)>;

    IconLibrary();  // with the built-in icons
    void Add(std::string name, Painter painter);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Draw(std::string_view name, Canvas2D& canvas, const Rect& screen, glm::vec4 tint) const;

private:
    struct Entry {
        std::string name;
        Painter painter;
    };
    std::vector<Entry> icons_;
};

}  // namespace sinkhole::ui
