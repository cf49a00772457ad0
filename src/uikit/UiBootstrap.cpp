// UiBootstrap.cpp: the UI root, its layers and managers.
#include "uikit/UiBootstrap.h"

#include "feedback/AudioAssistant.h"
#include "platform/log/Log.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/WidgetSystem.h"
#include "uikit/GUIManager.h"
#include "uikit/TweenDriver.h"
#include "uikit/UILoading.h"
#include "uikit/UiRegistry.h"

namespace sinkhole {
namespace {

// Builds a world's interface in a fixed order: component types, templates, the root with its
// layers, the manager, the loading cover and the sound player. Each step relies on earlier ones:
// templates name registered components, and the cover is copied from a template into a layer. The
// manager is returned with its layers already assigned.
GameObject& MakeLayer(World& world, Transform& parent, const char* name, int order) {
    GameObject& layer = world.CreateObject(name, &parent);
    layer.AddComponent<ui::RectTransform>().Stretch();
    layer.AddComponent<ui::UiCanvas>().SetSortOrder(order);
    return layer;
}

}  // namespace

GUIManager& BuildUi(World& world, const UiSetup& setup) {
    // The GUIManager entry stands for the whole set: once it is registered, a further call on the
    // same world skips the extra registrars too.
    if (world.Registry().Find("GUIManager") == nullptr) {
        RegisterUiComponents(world.Registry());
        for (auto registrar : setup.extraComponents) registrar(world.Registry());
    }
    if (!setup.assetsDir.empty()) {
        const int count = world.Templates().LoadFolder(setup.assetsDir / "ui", setup.assetsDir);
        log::Info("ui", count, " panel templates from ", (setup.assetsDir / "ui").string());
        // Without these the game would wait for ever on a screen that never comes.
        for (const char* panel : {"ScreenInitialScreen", "MainScreen", "VictoryScreen", "PopupUpgrade"}) {
            // Checked before any object is created, so a missing template stops the build with no
            // UIRoot left in the world. With an empty assetsDir the check does not run.
            if (world.Templates().Find(panel) == nullptr)
                throw TemplateError(
                    (setup.assetsDir / "ui" / (std::string(panel) + ".json")).generic_string(), "",
                    "the panel template is missing; play cannot go on without it");
        }
    }

    GameObject& root = world.CreateObject("UIRoot");
    world.KeepAcrossLoads(root);
    // Added ahead of the manager and the cover, so a world without a tween manager gets its driver
    // before they are created.
    if (world.GetService<tween::TweenManager>() == nullptr) root.AddComponent<TweenDriver>();
    root.AddComponent<ui::WidgetSystem>();
    // The orders are ten apart, which leaves room between layers: a canvas sorted at 15 falls
    // between LayerPopup at 10 and LayerNotify at 20.
    GameObject& screen = MakeLayer(world, root.GetTransform(), "LayerScreen", 0);
    GameObject& popup = MakeLayer(world, root.GetTransform(), "LayerPopup", 10);
    GameObject& notify = MakeLayer(world, root.GetTransform(), "LayerNotify", 20);
    GameObject& loading = MakeLayer(world, root.GetTransform(), "LayerLoading", 30);

    GUIManager& gui = root.AddComponent<GUIManager>();
    // The layers are assigned before FinishLoading is called on the manager below.
    gui.layerScreen = &screen;
    gui.layerPopup = &popup;
    gui.layerNotify = &notify;
    gui.layerLoading = &loading;

    if (auto cover = world.Templates().Find("UILoading")) {
        GameObject& copy = world.Instantiate(*cover, &loading.GetTransform());
        // Stays null when the copied object itself has no UILoading, and FinishLoading is then
        // skipped.
        gui.loadingUi = copy.GetComponent<UILoading>();
        if (gui.loadingUi != nullptr) gui.FinishLoading();
    }

    if (setup.withSoundPlayer) {
        AudioAssistant& player = root.AddComponent<AudioAssistant>();
        if (setup.sounds != nullptr) player.SetSoundTable(SoundTable::FromConfig(*setup.sounds));
        player.UpdateSoundSetting();
    }
    return gui;
}

}  // namespace sinkhole
