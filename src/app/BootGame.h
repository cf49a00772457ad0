// BootGame.h: the stand-in game the drivers run until the game world lands: a hole on a small lot of props.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/app/Game.h"
#include "platform/input/FloatingJoystick.h"

namespace sinkhole {

class BootGame final : public IGame {
public:
    explicit BootGame(std::uint64_t seed);

    void OnAppEvent(AppEvent event) override;
    void OnInput(const InputFrame& input) override;
    void FixedStep(double fixedSeconds) override;
    void Update(double dt, double unscaledDt) override;
    void Draw(DrawContext& draw) override;
    GameDebugStats DebugStats() const override;
    void AddToReport(nlohmann::json& report) const override;

private:
    struct Prop {
        glm::vec2 position;  // lot coordinates, 0..1 across, 0..1 down
        float size;
        int colour;
        float sink = 0;  // 0 standing, 1 gone
    };
    std::vector<Prop> props_;
    glm::vec2 hole_{0.5f, 0.62f};
    FloatingJoystick joystick_;
    int swallowed_ = 0;
    int fixedSteps_ = 0;
    double gameSeconds_ = 0;
};

}  // namespace sinkhole
