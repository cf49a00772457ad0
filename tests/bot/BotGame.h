// BotGame.h: the real game on the shipped data, in process and headless, with the autopilot at the stick.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "bot/Autopilot.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Ticks.h"
#include "play/GameApp.h"

namespace sinkhole::test {

struct BotGame {
    Autopilot bot{1};
    // Wraps each of the autopilot's turns (the allocation test counts heap blocks around it).
    std::function<void(const std::function<void()>&)> aroundTurn;
    std::unique_ptr<GameApp> game;
    std::unique_ptr<FrameLoop> loop;
    InputFrame input;

    BotGame() {
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.render = false;
        setup.autopilot = [this](GameApp& app, InputFrame& frame) {
            if (aroundTurn) {
                aroundTurn([&] { bot.Drive(app, frame); });
            } else {
                bot.Drive(app, frame);
            }
        };
        game = std::make_unique<GameApp>(std::move(setup));
        loop = std::make_unique<FrameLoop>(*game);
    }

    // Runs frames of 1/60 s until `done` or `seconds` of game time passed; true when `done` came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done && done()) return true;
            loop->RunFrame(SecondsToTicks(1.0 / 60.0), input);
        }
        return done && done();
    }

    nlohmann::json Report() const {
        nlohmann::json report;
        bot.AddToReport(*game, report);
        return report;
    }
};

}  // namespace sinkhole::test
