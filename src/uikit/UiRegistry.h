// UiRegistry.h: registers the widgets and the interface's components (manager, panels, animators, sound
// player) by name.
#pragma once

namespace sinkhole {

class ComponentRegistry;

// Names: the widget names, then "GUIManager", "UILoading", "AudioAssistant", "QFButton", "ButtonAnim",
// "PanelAnim", "TweenDriver" and the sample panels "DemoPopup" and "ScreenDemoShop".
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace sinkhole
