// PanelOpening.cpp: panels by id through the current world's panel manager.
#include "screens/PanelOpening.h"

#include "uikit/GUIManager.h"

namespace sinkhole {

UIPanel* OpenPanelById(UiPanelType id) {
    UIPanel* panel = NewPanelInCurrentWorld(id);
    if (panel != nullptr) panel->OnAppear();
    return panel;
}

}  // namespace sinkhole
