// OverlayFixture.h: a world with the interface and the effect overlay built from the project's data, a
// runtime data to credit, a simple camera view and a hole to fly tokens from.
#pragma once

#include <glm/common.hpp>

#include "base/data/GameData.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "platform/ui/RectTransform.h"
#include "screens/effects/AddEffectOverlay.h"
#include "screens/effects/EffectOverlay.h"
#include "uikit/UiFixture.h"

namespace sinkhole::testing {

// The camera of these tests looks down -z from z = 10 over a 20 x 20 unit window of the x-y plane:
// viewport = (0.5 + x / 20, 0.5 + y / 20), depth 10 - z.
inline glm::vec3 TestWorldToViewport(glm::vec3 w) {
    return {0.5f + w.x / 20.0f, 0.5f + w.y / 20.0f, 10.0f - w.z};
}
inline glm::vec3 TestViewportToWorld(glm::vec3 v) {
    return {(v.x - 0.5f) * 20.0f, (v.y - 0.5f) * 20.0f, 10.0f - v.z};
}

struct OverlayFixture {
    UiFixture ui{false};  // the panels are not needed; the overlay reads its own templates
    World& world = ui.world;
    GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
    RuntimeData runtime{data, nullptr, DateTime::FromUnixSeconds(1'700'000'000)};
    MoneyInPlay money;  // where the coins' credits wait while they fly
    GameObject* hole = nullptr;
    EffectOverlay* overlay = nullptr;
    bool halloween = false;

    explicit OverlayFixture(bool withView = true) {
        money.Bind(&runtime);
        world.SetService<MoneyInPlay>(&money);
        hole = &world.CreateObject("Hole");
        EffectOverlaySetup setup;
        setup.assetsDir = SourceDir() / "data";
        setup.hooks.runtime = [this] { return &runtime; };
        setup.hooks.isHalloween = [this] { return halloween; };
        if (withView) {
            setup.hooks.view.worldToViewport = TestWorldToViewport;
            setup.hooks.view.viewportToWorld = TestViewportToWorld;
            setup.hooks.view.hole = [this] { return &hole->GetTransform(); };
        }
        overlay = &AddEffectOverlay(world, setup);
    }
    ~OverlayFixture() { world.SetService<MoneyInPlay>(nullptr); }

    void Seconds(double seconds, double dt = 1.0 / 60.0) {
        ui.Frames(static_cast<int>(seconds / dt + 0.5), dt);
    }
    // Where a world point of the test camera lands on the canvas.
    glm::vec2 Canvas(glm::vec3 world) const {
        return glm::vec2(TestWorldToViewport(world)) * overlay->CanvasSize();
    }
    glm::vec2 CounterCentre() const {
        return EffectOverlay::CanvasPositionOf(*overlay->currentMoneyTransform);
    }
};

}  // namespace sinkhole::testing
