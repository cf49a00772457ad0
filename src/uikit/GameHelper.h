// GameHelper.h: the panel-kind rule and helpers that switch groups of objects on and off.
#pragma once

#include <string_view>
#include <vector>

#include "uikit/UiPanelType.h"

namespace sinkhole {

class GameObject;
class Transform;

class GameHelper {
public:
    // "Screen" in the name gives Screen, else "Popup" gives Popup, else "Noti" gives Notification,
    // otherwise None (case-sensitive). Loading is never returned.
    static PanelType GetPanelType(std::string_view key);
    static PanelType GetPanelType(UiPanelType id) { return GetPanelType(UiPanelTypeName(id)); }
    // Switches every object on or off; null entries are skipped, an empty list does nothing.
    static void SetActive(const std::vector<GameObject*>& objects, bool on);
    // Every child of `parent` gets `on`, except the child at `exception`, which gets the opposite.
    static void SetChildActive(Transform* parent, bool on, int exception);
};

}  // namespace sinkhole
