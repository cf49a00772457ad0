// PopupFixture.h: the running game (a GameApp on a test clock, recording sound, haptics, advertisements and
// analytics) with the end-of-level screens and popups registered and their templates read from data/ui.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/config/ConfigManager.h"
#include "feedback/AudioAssistant.h"
#include "game/GameFixture.h"
#include "game/SceneIndex.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/popups/RegisterPopupComponents.h"

namespace sinkhole::testing {

inline const std::vector<std::string>& PopupTemplateNames() {
    static const std::vector<std::string> names = {"VictoryScreen", "DefeatScreen", "PopupSetting",
                                                   "PopupNoInternet", "PopupNotification"};
    return names;
}

inline std::filesystem::path DataDir() {
    return std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
}

// The shipped sound table (the harness's game runs without a data folder).
inline const AudioConfig& ShippedSounds() {
    static const ConfigManager config = ConfigManager::Load(DataDir());
    return config.Audio;
}

// Every event with its parameters; `journal`, when set, also gets "event:<name>".
class RecordingAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name;
        nlohmann::json parameters;
    };
    std::vector<Event> events;
    std::vector<std::string>* journal = nullptr;

    void LogEvent(std::string_view name, const nlohmann::json& parameters) override {
        events.push_back({std::string(name), parameters});
        if (journal != nullptr) journal->push_back("event:" + std::string(name));
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    int Count(std::string_view name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name;
        return n;
    }
};

struct PopupFixture {
    RecordingAudioBackend audio;
    RecordingHaptics haptics;
    RecordingAnalytics* analytics = nullptr;
    std::unique_ptr<test::GameHarness> harness;

    PopupFixture() {
        GameAppSetup setup;
        setup.audio = &audio;
        setup.haptics = &haptics;
        setup.adjustServices = [this](GameServiceSet& services) {
            auto recording = std::make_unique<RecordingAnalytics>();
            analytics = recording.get();
            services.analytics = std::move(recording);
        };
        harness = std::make_unique<test::GameHarness>(std::move(setup));
        World& world = harness->GetWorld();
        RegisterPopupComponents(world.Registry());
        for (const std::string& name : PopupTemplateNames())
            world.Templates().LoadFile(DataDir() / "ui" / (name + ".json"));
        Sound().SetSoundTable(SoundTable::FromConfig(ShippedSounds()));
        // Past the start-up's load of the playable scene, so nothing a test adds goes with the first scene.
        for (int i = 0; i < 1000 && world.Scenes().ActiveIndex() != static_cast<int>(SceneIndex::Gameplay);
             ++i)
            harness->Run(0.02);
        harness->Run(0.1);
    }

    World& GetWorld() { return harness->GetWorld(); }
    GameManager& Gm() { return harness->Gm(); }
    test::RecordingAds& Ads() { return *harness->ads; }
    AudioAssistant& Sound() { return *AudioAssistant::Instance(); }
    ui::WidgetSystem& Widgets() { return *ui::WidgetSystem::Of(GetWorld()); }
    void Run(double seconds) { harness->Run(seconds); }

    // A press and release at the centre of this very button, through hit testing; false when something
    // else is on top there.
    bool Tap(ui::Button& button) {
        ui::WidgetSystem& system = Widgets();
        system.Layout();
        const glm::vec2 at = system.ScreenCentre(button);
        if (system.ButtonAt(at) != &button) return false;
        system.PointerDown(at);
        system.PointerUp(at);
        return true;
    }
    // A press and release at a screen point.
    void TapAt(glm::vec2 at) {
        Widgets().Layout();
        Widgets().PointerDown(at);
        Widgets().PointerUp(at);
    }
    // Audible one-shots played since the history was last cleared, by clip name.
    int ShotsOf(const std::string& clip) const {
        int n = 0;
        for (const auto& played : audio.History())
            n += played.oneShot && played.volume > 0.0f && audio.ClipName(played.clip) == clip;
        return n;
    }
};

}  // namespace sinkhole::testing
