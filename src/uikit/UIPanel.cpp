// UIPanel.cpp: the appear, disappear, close and hide steps every panel shares.
#include "uikit/UIPanel.h"

#include "feedback/AudioAssistant.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "uikit/GUIManager.h"
#include "uikit/PanelAnim.h"

namespace sinkhole {

// Runs the steps a panel goes through as it opens and closes, and fetches panels from the current
// world's manager. OnCreate looks up the manager and the optional animator, which the later steps
// use when present. Close runs OnDisappear first, then hides the panel or leaves that to the
// animator, and tells the manager last.
UIPanel* NewPanelInCurrentWorld(UiPanelType id) {
    World* world = World::Current();
    GUIManager* gui = world ? GUIManager::Of(*world) : nullptr;
    return gui ? gui->NewPanel(id) : nullptr;
}

ui::RectTransform* UIPanel::RootRect() const {
    return ui::FindRect(Root());
}

void UIPanel::OnCreate() {
    gui_ = GUIManager::Of(GetWorld());
    panelAnimator_ = GetComponent<PanelAnim>();
    if (panelAnimator_ != nullptr) panelAnimator_->Setup(*this);
}

void UIPanel::OnAppear() {
    if (panelAnimator_ != nullptr) panelAnimator_->StartAnimIn();
    if (!registered_) {
        // Set before the virtual call, so an appear triggered from inside RegisterEvent does not
        // register again.
        registered_ = true;
        RegisterEvent();
    }
    AudioAssistant::Shot(openSound);
}

void UIPanel::OnDisappear() {
    if (panelAnimator_ != nullptr) panelAnimator_->StartAnimOut();
    if (registered_) {
        registered_ = false;
        UnregisterEvent();
    }
    AudioAssistant::Shot(closeSound);
}

void UIPanel::Close() {
    OnDisappear();
    // Hiding here while the out-animation is due to do it would switch the object off before the
    // animation could be seen.
    if (panelAnimator_ == nullptr || !panelAnimator_->HidesWhenOutEnds()) Hide();
    if (gui_ != nullptr) {
        gui_->Dismiss(*this);
        gui_->CheckPopupQueue();
    }
}

void UIPanel::Hide() {
    Object().SetActive(false);
}

}  // namespace sinkhole
