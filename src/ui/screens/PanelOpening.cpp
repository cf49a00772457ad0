// PanelOpening.cpp: panels by id through the current world's panel manager.
#include "ui/screens/PanelOpening.h"

#include <algorithm>

#include "ui/GUIManager.h"

namespace sinkhole {

UIPanel* OpenPanelById(UiPanelType id) {
    UIPanel* panel = NewPanelInCurrentWorld(id);
    if (panel != nullptr) panel->OnAppear();
    return panel;
}

bool ClosePanelById(UiPanelType id) {
    GUIManager* gui = GUIManager::Instance();
    UIPanel* panel = gui != nullptr ? gui->GetPanel(id) : nullptr;
    if (panel == nullptr || !panel->Object().ActiveSelf()) return false;
    panel->Close();
    return true;
}

}  // namespace sinkhole
