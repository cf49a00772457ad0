// AddEffectOverlay.cpp: templates, pictures and the overlay object of a gameplay scene.
#include "screens/effects/AddEffectOverlay.h"

#include "platform/core/DataFileError.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/effects/EffectIcons.h"
#include "screens/effects/RegisterEffectComponents.h"

namespace sinkhole {

// Prepares a world for the effect overlay and then builds one. The loading half checks what the
// world already holds before each step, so calling it again costs a few lookups. Components are
// registered before the templates are read. AddEffectOverlay runs that half first, then
// instantiates the template and hands over the hooks.
void LoadEffectOverlayTemplates(World& world, const std::filesystem::path& assetsDir) {
    if (world.Registry().Find("EffectOverlay") == nullptr) RegisterEffectComponents(world.Registry());
    if (auto* system = ui::WidgetSystem::Of(world)) AddEffectIcons(system->Icons());
    // An empty folder path returns quietly here; if the library has no template either,
    // AddEffectOverlay reports it.
    if (world.Templates().Find("EffectOverlay") != nullptr || assetsDir.empty()) return;
    const std::filesystem::path folder = assetsDir / "ui" / "EffectOverlay";
    if (!std::filesystem::is_directory(folder)) {
        throw DataFileError(folder.string(), "", "the effect overlay's template folder is missing");
    }
    world.Templates().LoadFolder(folder);
}

EffectOverlay& AddEffectOverlay(World& world, const EffectOverlaySetup& setup) {
    LoadEffectOverlayTemplates(world, setup.assetsDir);
    const auto source = world.Templates().Find("EffectOverlay");
    if (source == nullptr)
        throw DataFileError("ui/EffectOverlay/EffectOverlay.json", "", "no template \"EffectOverlay\"");
    GameObject& object = world.Instantiate(*source);
    auto* overlay = object.GetComponent<EffectOverlay>();
    if (overlay == nullptr) {
        throw DataFileError(source->File(), "/components", "the template has no EffectOverlay component");
    }
    if (auto* canvas = object.GetComponent<ui::UiCanvas>()) canvas->SetSortOrder(kEffectOverlaySortOrder);
    // The hooks are set before the reference is returned, so the caller receives an overlay that
    // already has them.
    overlay->Setup(setup.hooks);
    return *overlay;
}

}  // namespace sinkhole
