// UiFixture.h: a world with the interface built from the project's data, recording audio and haptics, and
// test panels.
#pragma once

#include <filesystem>
#include <string>

#include "base/config/ConfigManager.h"
#include "feedback/AudioAssistant.h"
#include "feedback/SettingSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/effects/RegisterEffectComponents.h"
#include "screens/popups/RegisterPopupComponents.h"
#include "uikit/GUIManager.h"
#include "uikit/UIPanel.h"
#include "uikit/UiBootstrap.h"
#include "uikit/UiFields.h"
#include "uikit/UiRegistry.h"

namespace sinkhole::testing {

inline std::filesystem::path SourceDir() {
    return SINKHOLE_SOURCE_DIR;
}

inline const ConfigManager& ShippedUiConfig() {
    // Loaded on first use and shared by later fixtures. It lives until the program ends, so the
    // pointer to its Audio part handed to the interface setup stays valid.
    static const ConfigManager config = ConfigManager::Load(SourceDir() / "data");
    return config;
}

// A panel of any id, counting its steps; its "Ok" child button closes it (or runs `onOk`).
class TestPanel final : public UIPanel {
public:
    UiPanelType id = UiPanelType::None;
    ui::Button* okButton = nullptr;
    // When set, it replaces Close(): the panel then stays open unless the callback closes it.
    std::function<void()> onOk;
    int appears = 0;
    int registers = 0;
    int unregisters = 0;

    UiPanelType GetId() const override { return id; }
    void OnAppear() override {
        // The base step runs first, so `appears` goes up after the panel's own appearing work.
        UIPanel::OnAppear();
        ++appears;
    }

protected:
    void RegisterEvent() override {
        ++registers;
        // The listener is tagged with this panel, and UnregisterEvent() removes it by that tag.
        // Comparing `registers` with `unregisters` shows whether the two steps stay paired.
        if (okButton) okButton->AddListener([this] { onOk ? onOk() : Close(); }, this);
    }
    void UnregisterEvent() override {
        ++unregisters;
        if (okButton) okButton->RemoveListenersOf(this);
    }
};

struct UiFixture {
    World world;
    RecordingAudioBackend audio;
    RecordingHaptics haptics;
    FixedSettings settings;
    GUIManager* gui = nullptr;

    explicit UiFixture(bool withData = true) {
        // The services and component types go in before BuildUi(), which may already need them
        // when it loads templates.
        world.SetService<AudioBackend>(&audio);
        world.SetService<Haptics>(&haptics);
        world.SetService<ISettingSource>(&settings);
        RegisterUiComponents(world.Registry());
        // The shipped templates name the components of every interface folder.
        RegisterScreenComponents(world.Registry());
        RegisterPopupComponents(world.Registry());
        RegisterEffectComponents(world.Registry());
        auto type = world.Registry().Register<TestPanel>("TestPanel");
        uifields::PanelFields(type);
        // Turns the id name in the template into the enum value. A value that is not a string, or
        // a name that is no panel id, returns false and leaves `id` as it was.
        type.Custom("id", "a panel id name", [](TestPanel& p, const Json& j) {
            if (!j.is_string()) return false;
            const auto id = UiPanelTypeFromName(j.get<std::string>());
            if (id) p.id = *id;
            return id.has_value();
        });
        uifields::ComponentRef(world.Registry(), "TestPanel", "okButton", &TestPanel::okButton, false);
        UiSetup setup;
        // Without data the setup keeps its defaults, so a test can supply just the templates it
        // adds itself.
        if (withData) {
            setup.assetsDir = SourceDir() / "data";
            setup.sounds = &ShippedUiConfig().Audio;
        }
        gui = &BuildUi(world, setup);
    }

    // A template for panel `id` made of a full-screen image with an "Ok" button in the middle.
    void AddTestPanel(UiPanelType id, const std::string& extraComponents = "") {
        const std::string name(UiPanelTypeName(id));
        const std::string text = R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform", "stretch": true}, {"type": "Image"},
            {"type": "TestPanel", "id": ")" +
                                 name + R"(", "okButton": "Ok"})" + extraComponents + R"(],
            "children": [{"name": "Ok", "components": [{"type": "RectTransform", "size": [200, 100]},
                          {"type": "Image"}, {"type": "Button"}]}]})";
        world.Templates().Load(Json::parse(text), name + ".json");
    }

    TestPanel* Open(UiPanelType id) {
        // Gives null both when no panel was made and when the panel is of another class;
        // OnAppear() is then not called.
        auto* panel = dynamic_cast<TestPanel*>(gui->NewPanel(id));
        if (panel) panel->OnAppear();
        return panel;
    }

    // A press and release at the centre of this very button, through hit testing.
    bool Tap(ui::Button& button) {
        auto* system = ui::WidgetSystem::Of(world);
        const glm::vec2 at = system->ScreenCentre(button);
        // If something else is hit at the button's centre, such as a button covering it, no
        // pointer event is sent and the result is false.
        if (system->ButtonAt(at) != &button) return false;
        system->PointerDown(at);
        system->PointerUp(at);
        return true;
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        // Passes the same value for both of Update()'s time arguments. Frames(30) advances 30 / 60
        // = 0.5 seconds.
        for (int i = 0; i < n; ++i) world.Update(dt, dt);
    }
    void FixedSteps(int n) {
        // Runs fixed steps alone, without Update(), so a test can advance the two separately.
        for (int i = 0; i < n; ++i) world.FixedStep(GameTime::kFixedStep);
    }
    std::string ClipOf(const RecordingAudioBackend::Played& played) const {
        return audio.ClipName(played.clip);
    }
};

}  // namespace sinkhole::testing
