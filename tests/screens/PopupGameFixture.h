// PopupGameFixture.h: the game on the shipped data over a data folder of its own, launched again and again (a
// quit, a new start), driven by frames and taps to reach its popups: the chest, the shop, the gift, the
// offers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "platform/ui/WidgetSystem.h"
#include "uikit/QFButton.h"

namespace sinkhole::test {

struct PopupGame {
    std::filesystem::path dir;
    std::unique_ptr<GameHarness> game;

    explicit PopupGame(const std::string& name) : dir(MakeTempDir(name)) {}
    ~PopupGame() {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    PopupGame(const PopupGame&) = delete;
    PopupGame& operator=(const PopupGame&) = delete;

    // Starts the game on the data folder and runs it past the loading cover, to the initial screen;
    // `ready` sees the game before its first frame.
    void Launch(const std::function<void(GameHarness&)>& ready = {}) {
        game.reset();
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.dataDir = dir;
        game = std::make_unique<GameHarness>(std::move(setup));
        if (ready) ready(*game);
        Frames(7.0);
    }
    // The first tap on the initial screen starts play.
    void StartPlay() {
        TapAt({270.0f, 700.0f});
        Frames(0.5);
    }
    void Quit() { game->app->OnAppEvent(AppEvent::Quit); }

    World& GetWorld() { return game->GetWorld(); }
    GameManager& Gm() { return game->Gm(); }
    UserData& User() { return game->Gm().data->User; }

    void Frame(const InputFrame& input = {}) {
        game->app->OnInput(input);
        game->app->FixedStep(0.02);
        game->app->Update(0.02, 0.02);
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) Frame();
    }
    // A press and a release a frame apart, at a point of the content (y down).
    void TapAt(glm::vec2 at) {
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            InputFrame input;
            input.pointers.push_back({phase, -1, at.x, at.y});
            Frame(input);
        }
    }
    glm::vec2 Centre(const QFButton& button) {
        ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(GetWorld());
        widgets.Layout();
        return widgets.ScreenCentre(button);
    }
    // A tap on the button's centre, which must not be covered by another.
    void Tap(QFButton& button) {
        const glm::vec2 at = Centre(button);
        ASSERT_EQ(ui::WidgetSystem::Of(GetWorld())->ButtonAt(at), &button)
            << button.Object().Name() << " is covered";
        TapAt(at);
    }
};

}  // namespace sinkhole::test
