// GUIManager.cpp: opening panels, the screen stack, the popup queue, dismissing and the loading cover.
#include "uikit/GUIManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/ui/UiCanvas.h"
#include "uikit/GameHelper.h"
#include "uikit/UILoading.h"

namespace sinkhole {
namespace {

// Keeps one panel per id and tracks which ones are up. NewPanel finds or copies the panel, files
// it by kind in the screen stack, the popup list or the notification list, brings it to the front
// and switches it on. Dismiss takes panels off the popup and notification lists, and queued popup
// actions wait until the popup list is empty. The lists hold raw pointers, so ClearGui prunes them
// after destroying panel objects.
bool Contains(const std::vector<UIPanel*>& list, const UIPanel* panel) {
    return std::find(list.begin(), list.end(), panel) != list.end();
}

}  // namespace

GUIManager* GUIManager::Of(const World& world) {
    return world.GetService<GUIManager>();
}

GUIManager* GUIManager::Instance() {
    World* world = World::Current();
    return world ? Of(*world) : nullptr;
}

GameObject* GUIManager::FindLayer(const char* name) const {
    Transform* found = GetTransform().Find(name);
    return found ? &found->Object() : nullptr;
}

void GUIManager::OnCreate() {
    GetWorld().SetService<GUIManager>(this);
    if (root == nullptr) root = &Object();
    if (layerLoading == nullptr) layerLoading = FindLayer("LayerLoading");
    if (layerNotify == nullptr) layerNotify = FindLayer("LayerNotify");
    if (layerPopup == nullptr) layerPopup = FindLayer("LayerPopup");
    if (layerScreen == nullptr) layerScreen = FindLayer("LayerScreen");
    // Has to follow the layer lookups, because ClearGui skips a layer that is still null.
    ClearGui();
}

void GUIManager::OnDestroy() {
    signals_.Clear();
    // Gives up the service only if it is still this manager, so another one that has taken over
    // stays registered.
    if (Of(GetWorld()) == this) GetWorld().SetService<GUIManager>(nullptr);
}

void GUIManager::Init(Signal<>* onStartLoadScene, Signal<>* onFinishLoadScene) {
    ReloadCamera();
    if (onStartLoadScene != nullptr) signals_ += onStartLoadScene->Add([this] { StartLoading(); });
    if (onFinishLoadScene != nullptr) {
        signals_ += onFinishLoadScene->Add([this] { FinishLoading(); });
        signals_ += onFinishLoadScene->Add([this] { ReloadCamera(); });
    }
}

std::shared_ptr<const Template> GUIManager::GetPanelTemplate(UiPanelType id) const {
    const std::string_view name = UiPanelTypeName(id);
    return name.empty() ? nullptr : GetWorld().Templates().Find(name);
}

GameObject* GUIManager::GetRootByType(PanelType type) const {
    switch (type) {
        case PanelType::Screen:
            return layerScreen;
        case PanelType::Popup:
            return layerPopup;
        case PanelType::Notification:
            return layerNotify;
        case PanelType::Loading:
            return layerLoading;
        case PanelType::None:
            break;
    }
    return nullptr;
}

UIPanel* GUIManager::NewPanel(UiPanelType id) {
    const PanelType kind = GameHelper::GetPanelType(id);
    UIPanel* panel = GetPanel(id);
    if (panel == nullptr) {
        auto source = GetPanelTemplate(id);
        GameObject* layer = GetRootByType(kind);
        if (source == nullptr || layer == nullptr) {
            if (std::find(reportedMissing_.begin(), reportedMissing_.end(), id) == reportedMissing_.end()) {
                reportedMissing_.push_back(id);
                log::Warn("ui", "panel ", UiPanelTypeName(id), " has no template yet; not shown");
            }
            return nullptr;
        }
        GameObject& copy = GetWorld().Instantiate(*source, &layer->GetTransform());
        // The copy may carry several panel components; the one whose GetId matches is taken, or
        // the last such one if more than one does.
        for (UIPanel* candidate : copy.GetComponents<UIPanel>()) {
            if (candidate->GetId() == id) panel = candidate;
        }
        if (panel == nullptr) {
            log::Error("ui", "template ", source->Name(), " has no panel answering ", UiPanelTypeName(id));
            // The useless copy is removed and nothing is stored under the id, so a later call
            // tries again from the template.
            GetWorld().Destroy(copy);
            return nullptr;
        }
        initiedPanels_[id] = panel;
    }

    if (kind == PanelType::Notification) {
        if (!Contains(showingNotifications_, panel)) showingNotifications_.push_back(panel);
    } else if (kind == PanelType::Popup) {
        // Erasing before pushing moves a popup that is already listed to the top without listing
        // it twice. A notification keeps its old place instead.
        std::erase(showingPopups_, panel);
        showingPopups_.push_back(panel);
    } else {
        // Only screens get this far: GetPanelType never gives Loading, and None has no layer, so
        // no panel of that kind is ever made.
        UIPanel* current = GetCurrentScreen();
        // The outgoing screen is closed but not taken off the stack here, which lets
        // GoBackLastScreen return to it. Asking for the screen that is already current does not
        // close it.
        if (current != nullptr && current->GetId() != id && current->Object().ActiveSelf()) current->Close();
        if (!Contains(screenStack_, panel)) {
            screenStack_.push_back(panel);
        } else {
            screenStack_ = MakeElementToTopStack(panel, screenStack_);
        }
    }
    panel->Object().GetTransform().SetAsLastSibling();
    panel->Object().SetActive(true);
    return panel;
}

UIPanel* GUIManager::GetCurrentScreen() const {
    return screenStack_.empty() ? nullptr : screenStack_.back();
}

// With a stack of main, A, B, the first call closes B and shows A again; the second closes A and
// goes to the main screen through openMainScreen_, or through NewPanel when no opener is set.
void GUIManager::GoBackLastScreen() {
    if (!screenStack_.empty()) {
        UIPanel* top = screenStack_.back();
        // Popped before Close, so that GetCurrentScreen already gives the screen below while this
        // one closes.
        screenStack_.pop_back();
        top->Close();
    }
    UIPanel* below = GetCurrentScreen();
    if (below != nullptr && below->GetId() != UiPanelType::MainScreen) {
        // NewPanel only files the panel and switches it on, so OnAppear has to be called here.
        if (UIPanel* again = NewPanel(below->GetId())) again->OnAppear();
        return;
    }
    log::Info("ui", "Go back last screne");
    if (openMainScreen_) {
        openMainScreen_();
    } else if (UIPanel* main = NewPanel(UiPanelType::MainScreen)) {
        main->OnAppear();
    }
}

void GUIManager::ClearGui() {
    // Copies: a panel's Hide may open or close others.
    std::vector<UIPanel*> panels;
    for (const auto& [id, panel] : initiedPanels_) panels.push_back(panel);
    for (UIPanel* panel : panels) panel->Hide();
    for (GameObject* layer : {layerScreen, layerPopup, layerNotify}) {
        if (layer != nullptr) DestroyChildren(layer->GetTransform());
    }
    // Panels destroyed with their layer's children are forgotten, so nothing keeps pointing at them
    // (a later NewPanel copies a fresh one from the template).
    auto gone = [](const UIPanel* panel) { return panel->Object().Destroyed(); };
    std::erase_if(initiedPanels_, [&](const auto& entry) { return gone(entry.second); });
    std::erase_if(showingPopups_, gone);
    std::erase_if(showingNotifications_, gone);
    std::erase_if(screenStack_, gone);
}

void GUIManager::CloseGui() {
    std::vector<UIPanel*> panels;
    for (const auto& [id, panel] : initiedPanels_) panels.push_back(panel);
    for (UIPanel* panel : panels) panel->Close();
}

void GUIManager::CloseShowingPanels() {
    std::vector<UIPanel*> panels;
    for (const auto& [id, panel] : initiedPanels_) {
        if (panel->Object().ActiveSelf()) panels.push_back(panel);
    }
    // The qualified name picks the base Close even where a panel class overrides it.
    for (UIPanel* panel : panels) panel->UIPanel::Close();
}

// Only edits the two lists: it does not hide the panel, touch the screen stack or start the next
// queued popup. A panel that is not listed changes nothing.
void GUIManager::Dismiss(UIPanel& panel) {
    std::erase(showingPopups_, &panel);
    std::erase(showingNotifications_, &panel);
}

void GUIManager::DismissTopPopup() {
    if (UIPanel* top = GetTopPopup()) {
        top->Close();
        Dismiss(*top);
    }
}

void GUIManager::DismissPanelById(UiPanelType id) {
    if (UIPanel* panel = GetPanel(id)) {
        panel->Close();
        Dismiss(*panel);
    }
}

UIPanel* GUIManager::GetPanel(UiPanelType id) const {
    const auto it = initiedPanels_.find(id);
    return it == initiedPanels_.end() ? nullptr : it->second;
}

UIPanel* GUIManager::GetTopPopup() const {
    return showingPopups_.empty() ? nullptr : showingPopups_.back();
}

void GUIManager::StartLoading() {
    if (loadingUi != nullptr) loadingUi->Root().SetActive(true);
}

void GUIManager::FinishLoading() {
    if (loadingUi != nullptr) loadingUi->Root().SetActive(false);
}

void GUIManager::AddPopupQueue(PopupAction action) {
    queuePopup_.push_back(std::move(action));
    CheckPopupQueue();
}

// Starts at most one action per call, and none while a popup is listed; the rest wait for a later
// call.
void GUIManager::CheckPopupQueue() {
    if (!showingPopups_.empty() || queuePopup_.empty()) return;
    if (!queuePopup_.front()) return;
    // Taken off the queue before it runs, because the action may queue another popup and so come
    // back into this method.
    PopupAction next = std::move(queuePopup_.front());
    queuePopup_.pop_front();
    next();
}

void GUIManager::ShowGui() {
    if (layerPopup == nullptr) return;
    if (auto* canvas = layerPopup->GetComponent<ui::UiCanvas>()) canvas->drawEnabled = true;
}

// Stops the drawing of the popup layer alone; its objects stay active and the lists are unchanged,
// so ShowGui only has to set the flag back.
void GUIManager::HideGui() {
    if (layerPopup == nullptr) return;
    if (auto* canvas = layerPopup->GetComponent<ui::UiCanvas>()) canvas->drawEnabled = false;
}

void GUIManager::DestroyChildren(Transform& parent) {
    // Counts down so the remaining indices stay valid even if a destroyed child leaves its parent
    // at once.
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        parent.Object().GetWorld().Destroy(parent.Child(i)->Object());
}

// Bottom to top, A, B, C with A as `top` becomes B, C, A. A panel that is not in the stack is not
// added.
std::vector<UIPanel*> GUIManager::MakeElementToTopStack(UIPanel* top, const std::vector<UIPanel*>& stack) {
    std::vector<UIPanel*> result;
    result.reserve(stack.size());
    bool found = false;
    for (UIPanel* panel : stack) {
        if (panel == top) {
            found = true;
        } else {
            result.push_back(panel);
        }
    }
    if (found) result.push_back(top);
    return result;
}

}  // namespace sinkhole
