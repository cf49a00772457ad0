// QFButton.h: the game's button: a widget button that shows and hides through its animator when it has one.
#pragma once

#include "platform/ui/Button.h"

namespace sinkhole {

class ButtonAnim;

class QFButton final : public ui::Button {
public:
    ButtonAnim* buttonAnim = nullptr;

    // Switches the object on and plays the show animation (unless `instant` or there is no animator).
    void Show(bool instant = false);
    // With `instant` or no animator the object goes off at once; otherwise when the hide animation ends.
    void Hide(bool instant = false);
    // Takes the animator from the same object.
    void Setup();

    void OnCreate() override;
};

}  // namespace sinkhole
