// UIPanel.h: the base of every screen and popup: appear, disappear, close and hide, and the static Show /
// UnShow / Instance pattern.
#pragma once

#include "feedback/SoundTypes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/StaticReset.h"
#include "uikit/UiPanelType.h"

namespace sinkhole {

class GUIManager;
class PanelAnim;

namespace ui {
class RectTransform;
}

// A panel is copied once from its template (data/ui/<PanelName>.json) and then only switched on and off.
// Appear: in-animation, event registration, open sound. Disappear: out-animation, event removal, close
// sound. A panel shown again while it shows runs its appear steps again but keeps one registration of
// its handlers: RegisterEvent runs only when the handlers are not registered, UnregisterEvent only when
// they are.
class UIPanel : public Component {
public:
    // The panel's own layer (by default its own object); the animations move and scale it.
    GameObject* root = nullptr;
    TypeSound openSound = TypeSound::OpenPopup;
    TypeSound closeSound = TypeSound::ClosePopup;

    virtual UiPanelType GetId() const { return UiPanelType::None; }
    virtual void OnAppear();
    virtual void OnDisappear();
    virtual void Close();
    virtual void Hide();

    GUIManager* Gui() const { return gui_; }
    PanelAnim* Animator() const { return panelAnimator_; }
    GameObject& Root() const { return root ? *root : Object(); }
    ui::RectTransform* RootRect() const;
    bool EventsRegistered() const { return registered_; }

    void OnCreate() override;

protected:
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

private:
    GUIManager* gui_ = nullptr;
    PanelAnim* panelAnimator_ = nullptr;
    bool registered_ = false;
};

// The static side of a panel class: `class PopupSetting : public Panel<PopupSetting,
// UiPanelType::PopupSetting>`. Show takes the panel from the manager, stores it in Instance and runs
// OnAppear; OnDisappear clears Instance. When the panel's template is not there yet, Show logs it once and
// returns null.
template <class T, UiPanelType Id>
class Panel : public UIPanel {
public:
    static constexpr UiPanelType kId = Id;
    UiPanelType GetId() const override { return Id; }

    static T* Instance() { return Slot().Get(); }

    // `setUp` runs on the panel before OnAppear (copy the Show arguments into it there).
    template <class SetUp>
    static T* Show(SetUp&& setUp);
    static T* Show() {
        return Show([](T&) {});
    }
    static void UnShow() {
        if (T* panel = Instance()) panel->Close();
    }

    void OnDisappear() override {
        UIPanel::OnDisappear();
        if (Instance() == this) Slot().Reset();
    }

private:
    static Ref<T>& Slot() {
        static Ref<T> instance = [] {
            RegisterStaticReset([] { Slot().Reset(); });
            return Ref<T>();
        }();
        return instance;
    }
};

// Opens a panel through the manager of the current world; null when there is no manager, no template
// or the panel is of another class.
UIPanel* NewPanelInCurrentWorld(UiPanelType id);

template <class T, UiPanelType Id>
template <class SetUp>
T* Panel<T, Id>::Show(SetUp&& setUp) {
    T* panel = dynamic_cast<T*>(NewPanelInCurrentWorld(Id));
    if (panel == nullptr) return nullptr;
    Slot() = RefOf(panel);
    setUp(*panel);
    panel->OnAppear();
    return panel;
}

}  // namespace sinkhole
