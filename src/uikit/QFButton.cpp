// QFButton.cpp: show and hide through the button's animator.
#include "uikit/QFButton.h"

#include "platform/runtime/GameObject.h"
#include "uikit/ButtonAnim.h"

namespace sinkhole {

// Shows and hides a button by switching its object on and off, and lets the animator found at
// creation play the change when there is one.
void QFButton::Setup() {
    buttonAnim = GetComponent<ButtonAnim>();
}

void QFButton::OnCreate() {
    ui::Button::OnCreate();
    Setup();
}

void QFButton::Show(bool instant) {
    Object().SetActive(true);
    if (!instant && buttonAnim != nullptr) buttonAnim->ShowAnim(nullptr);
}

void QFButton::Hide(bool instant) {
    if (instant || buttonAnim == nullptr) {
        Object().SetActive(false);
        return;
    }
    // The callback captures the object itself, so it needs nothing from this button.
    GameObject* object = &Object();
    buttonAnim->HideAnim([object] { object->SetActive(false); });
}

}  // namespace sinkhole
