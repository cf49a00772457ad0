// SkinIcons.h: the pictures of the 27 hole skins, drawn in code from the skins' own descriptions, for the
// shop, the special offer and any other popup that shows a skin.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/ui/WidgetTypes.h"

namespace sinkhole {

class Canvas2D;
namespace ui {
class IconLibrary;
}

// The icon library's name of skin `skin`'s picture ("skin07"); put it in an Image's `picture`. Outside
// 0..26 it names no picture (the library draws its magenta square).
std::string SkinIconName(int skin);
// Draws skin `skin` seen from above into the largest square centred in `square`, tinted by `tint`.
void DrawSkinIcon(Canvas2D& canvas, const ui::Rect& square, int skin, glm::vec4 tint = glm::vec4(1.0f));
// Adds the 27 pictures to the library (those it has already are kept).
void AddSkinIcons(ui::IconLibrary& icons);

}  // namespace sinkhole
