// GameDriver.h: the whole game on the shipped data over a fresh data folder, driven frame by frame by the
// tests of the game in play: frames (with the stick held), taps, and where a widget lies on the screen.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"

namespace sinkhole::testing {

// How a frame's time is given: always 0.02 s, or (as a full-screen ad stops the game's time) the frame's
// time on the game's time scale with the fixed steps going on.
enum class FrameClock { Fixed, ScaledFrame };

struct GameDriver {
    std::filesystem::path dataDir;
    std::unique_ptr<GameApp> app;
    FrameClock clock = FrameClock::Fixed;

    // The data folder is named after `name` and this process, made empty.
    explicit GameDriver(const std::string& name, FrameClock frameClock = FrameClock::Fixed)
        : clock(frameClock) {
        static int made = 0;
        dataDir = std::filesystem::temp_directory_path() /
                  ("sinkhole-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    ~GameDriver() {
        app.reset();
        std::filesystem::remove_all(dataDir);
    }
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // The shipped data over the data folder.
    GameAppSetup Setup() const {
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.dataDir = dataDir;
        return setup;
    }
    void Launch(GameAppSetup setup) { app = std::make_unique<GameApp>(std::move(setup)); }

    void Frame(const InputFrame& input = {}) {
        app->OnInput(input);
        app->FixedStep(0.02);
        app->Update(clock == FrameClock::Fixed ? 0.02 : 0.02 * app->TimeScale(), 0.02);
    }
    // Frames for `seconds`, the stick held at (stickX, stickY) throughout.
    void Frames(double seconds, float stickX = 0, float stickY = 0) {
        InputFrame input;
        input.stickX = stickX;
        input.stickY = stickY;
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) Frame(input);
    }
    // A press and a release a frame apart, at a point of the 540x960 content (y down).
    void Tap(glm::vec2 at) {
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            InputFrame input;
            input.pointers.push_back({phase, -1, at.x, at.y});
            Frame(input);
        }
    }
    void Tap(const ui::Button& button) { Tap(ui::WidgetSystem::Of(app->GetWorld())->ScreenCentre(button)); }
    // The screen rectangle of a widget (y down, content pixels).
    ui::Rect ScreenRect(GameObject& object) {
        ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(app->GetWorld());
        widgets.Layout();
        return widgets.Map().ToScreen(ui::FindRect(object)->CanvasRect());
    }
};

}  // namespace sinkhole::testing
