// SkinGiftPicture.h: the small picture of a hole skin that the chest shows and flies when it gives a skin.
#pragma once

#include <string>

namespace sinkhole::ui {
class IconLibrary;
}

namespace sinkhole {

// The icon library's name of skin `skin`'s gift picture ("skin-gift-<n>").
std::string SkinGiftPicture(int skin);

// Draws every skin's gift picture in code: a dark hole in a rim of the skin's own colour, with a star.
// These pictures stand in for the skin shop's own icons until the two are joined.
void AddSkinGiftPictures(ui::IconLibrary& icons);

}  // namespace sinkhole
