// UILoading.h: the loading cover: background picture, a line of text and a progress bar.
#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui

class UILoading final : public Component {
public:
    ui::Image* loadingBg = nullptr;
    ui::Label* loadingLb = nullptr;
    ui::Image* progressBar = nullptr;
    // Showing and hiding the cover switches this object (by default the cover's own) on and off.
    GameObject* root = nullptr;

    GameObject& Root() const { return root ? *root : Object(); }
    void ChangeLoadingBackground(const std::string& picture);
    void Write(const std::string& text);
    // Tweens the bar towards `p` at 5 fill units a second (a full bar in 0.2 s), linear; a newer call
    // replaces the running tween.
    void Progress(float p);

    void OnDestroy() override { lifetime_.End(); }

private:
    Lifetime lifetime_;
};

}  // namespace sinkhole
