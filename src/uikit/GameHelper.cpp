// GameHelper.cpp: the panel-kind rule and object switches.
#include "uikit/GameHelper.h"

#include "platform/runtime/GameObject.h"

namespace sinkhole {

// Sorts panels into kinds by their names and switches groups of objects. The tests run in order,
// so a name holding both "Popup" and "Noti" counts as a popup.
PanelType GameHelper::GetPanelType(std::string_view key) {
    if (key.find("Screen") != std::string_view::npos) return PanelType::Screen;
    if (key.find("Popup") != std::string_view::npos) return PanelType::Popup;
    if (key.find("Noti") != std::string_view::npos) return PanelType::Notification;
    return PanelType::None;
}

void GameHelper::SetActive(const std::vector<GameObject*>& objects, bool on) {
    for (GameObject* object : objects) {
        if (object != nullptr) object->SetActive(on);
    }
}

// An `exception` outside the child range, such as -1, matches no child, so they all get `on`.
void GameHelper::SetChildActive(Transform* parent, bool on, int exception) {
    if (parent == nullptr) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        parent->Child(i)->Object().SetActive(i == exception ? !on : on);
}

}  // namespace sinkhole
