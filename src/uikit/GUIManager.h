// GUIManager.h: owns every panel: one instance per id under its layer, the screen stack, the showing popups,
// the popup queue, the loading cover.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Signal.h"
#include "platform/reactive/SubscriptionBag.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Template.h"
#include "uikit/UIPanel.h"
#include "uikit/UiPanelType.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui
class UILoading;

// One per world, on the UI root; it makes itself the world's GUIManager service when created and then
// clears whatever panel objects sit under its screen, popup and notification layers. Panels are copied
// from the world's templates named after their id ("PopupSetting") on first use and kept for good.
class GUIManager final : public Component {
public:
    using PopupAction = std::function<void()>;
    using Formatter = std::function<std::string(std::int64_t)>;

    static GUIManager* Of(const World& world);
    // The manager of the current world, or null.
    static GUIManager* Instance();

    // The four layers (found as children named LayerLoading, LayerNotify, LayerPopup and LayerScreen
    // when not set), the UI root and the loading cover.
    GameObject* layerLoading = nullptr;
    GameObject* layerNotify = nullptr;
    GameObject* layerPopup = nullptr;
    GameObject* layerScreen = nullptr;
    GameObject* root = nullptr;
    UILoading* loadingUi = nullptr;

    // Once, from the start-up: the loading cover follows the two scene-load signals (either may be null).
    void Init(Signal<>* onStartLoadScene, Signal<>* onFinishLoadScene);
    // Our UI root is drawn over the frame directly and needs no camera; kept so the start-up order reads
    // the same, and as the place to hook one in.
    void ReloadCamera() {}

    // Creates or reuses the panel of `id`, files it as screen, popup or notification, moves it to the
    // front of its layer and switches it on; the caller runs OnAppear. Null (logged once per id) for an
    // id of kind None or without a template.
    UIPanel* NewPanel(UiPanelType id);
    UIPanel* GetCurrentScreen() const;
    // Closes the current screen and shows the one below it again (the main screen when that is what is
    // below, or when nothing is).
    void GoBackLastScreen();
    // Hides every panel and destroys whatever sits under the screen, popup and notification layers
    // (the loading layer is left alone); destroyed panels are dropped from the manager's lists.
    void ClearGui();
    // Closes every panel made so far, showing or not.
    void CloseGui();
    // Closes the panels that are showing with the base close steps alone (no panel's own close action,
    // such as an advertisement on the way out); panels already hidden are left alone.
    void CloseShowingPanels();
    void Dismiss(UIPanel& panel);
    void DismissTopPopup();
    void DismissPanelById(UiPanelType id);
    UIPanel* GetPanel(UiPanelType id) const;
    UIPanel* GetTopPopup() const;
    std::shared_ptr<const Template> GetPanelTemplate(UiPanelType id) const;
    GameObject* GetRootByType(PanelType type) const;
    void StartLoading();
    void FinishLoading();
    void AddPopupQueue(PopupAction action);
    void CheckPopupQueue();
    void ShowGui();
    void HideGui();

    // How going back reaches the main screen (its panel class sets this to its own Show).
    void SetMainScreenOpener(std::function<void()> open) { openMainScreen_ = std::move(open); }

    // Counts a label from one amount to another on fixed steps: about half the way in 0.3 s, then the
    // final amount. Start it on a component (the label's own): label.StartRoutine(TextAnim(...)).
    static Routine TextAnim(Ref<ui::Label> label, std::int64_t oldValue, std::int64_t newValue,
                            Formatter format = nullptr);
    // Moves a fill bar from one value to another over 1 s of fixed steps, ending exactly on `newValue`.
    static Routine ProgressAnim(Ref<ui::Image> bar, float oldValue, float newValue);
    // 1234567 -> "1,234,567".
    static std::string GroupThousands(std::int64_t value);
    static void DestroyChildren(Transform& parent);
    // `stack` bottom first; the result has `top` last (on top), the others in their order.
    static std::vector<UIPanel*> MakeElementToTopStack(UIPanel* top, const std::vector<UIPanel*>& stack);

    // State, for tests and the developer overlay. The screen stack is bottom first.
    const std::vector<UIPanel*>& ScreenStack() const { return screenStack_; }
    const std::vector<UIPanel*>& ShowingPopups() const { return showingPopups_; }
    const std::vector<UIPanel*>& ShowingNotifications() const { return showingNotifications_; }
    std::size_t QueuedPopups() const { return queuePopup_.size(); }
    const std::map<UiPanelType, UIPanel*>& Panels() const { return initiedPanels_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    GameObject* FindLayer(const char* name) const;

    std::map<UiPanelType, UIPanel*> initiedPanels_;
    std::deque<PopupAction> queuePopup_;
    std::vector<UIPanel*> showingNotifications_;
    std::vector<UIPanel*> showingPopups_;
    std::vector<UIPanel*> screenStack_;
    std::vector<UiPanelType> reportedMissing_;
    std::function<void()> openMainScreen_;
    SubscriptionBag signals_;
};

}  // namespace sinkhole
