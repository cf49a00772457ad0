// HoleFixture.h: a world with real physics, tweens, the first level's map and a built hole standing on it.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "base/data/DateTime.h"
#include "base/data/GameData.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "gameplay/GameLedger.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/MapController.h"
#include "gameplay/hole/CameraController.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/HoleBuilder.h"
#include "gameplay/hole/HoleDetection.h"
#include "gameplay/hole/HoleGuide.h"
#include "gameplay/hole/HoleLayers.h"
#include "gameplay/hole/Movement.h"
#include "level/map/MapFixture.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/physics/Collider.h"
#include "platform/render/CameraDirector.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole::testing {

struct HoleWorld : MapWorld {
    tween::TweenSystem tweens{world};
    render::CameraDirector cameras;
    CameraController camera{cameras.Create("PlayerFollow"), cameras.Create("ShoppingSite"), tweens.Manager()};
    GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
    RuntimeData runtime{data, nullptr, DateTime::FromUnixSeconds(1'700'000'000)};
    FloatingJoystick joystick;
    MapController* map = nullptr;
    Collider* ground = nullptr;
    HoleParts hole;
    // What the collectibles, the holder and the pads read from the game; the ledger checks the books.
    GameLedger ledger;
    MoneyInPlay money;  // every amount on its way to the player, as the game manager owns it in play
    Random random{7};
    GameplayContext context;

    explicit HoleWorld(const std::string& mapTemplate = "map_01") {
        context.game = &ShippedConfig().Game;
        context.halloweenGame = &ShippedConfig().HalloweenGame;
        context.runtime = &runtime;
        context.savedLevel = [this] { return data.User.Level; };
        context.ledger = &ledger;
        context.random = &random;
        world.SetService<GameplayContext>(&context);
        money.Bind(&runtime);
        world.SetService<MoneyInPlay>(&money);
        ledger.money = &money;
        map = &builder.BuildMap(mapTemplate);
        ground = map->groundCollider->GetComponent<Collider>();
        hole = BuildHole(world, map->levelTransitionStartPoint->Position());
        hole.behavior->Init(runtime, ShippedConfig().Game);
        hole.movement->joystick = &joystick;
        hole.mouth->groundCollider = Ref<Collider>(ground);
        context.holeBorder = hole.rim;
        context.hole = hole.behavior;
        // The guide points at whatever `map` is, and hides its upgrade arrow on the record's bonus levels.
        hole.guide->currentMap = [this] { return map; };
        hole.guide->isBonusLevel = [this] { return data.User.IsBonusLevel; };
    }
    ~HoleWorld() {
        world.SetService<GameplayContext>(nullptr);
        world.SetService<MoneyInPlay>(nullptr);
    }

    // Puts one prop on the map and makes it a body the hole can swallow.
    GameObject& Prop(const std::string& propTemplate, glm::vec3 position) {
        GameObject& prop =
            builder.SpawnObstacle(*map, propTemplate, position, glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
        hole_layers::MarkCollectibles(prop);
        HoleDetection::IgnoreRimForCollectibles(prop, *hole.rim);
        return prop;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.FixedStep(0.02);
            world.Update(0.02, 0.02);
        }
    }

    void Steer(float x, float y) {
        InputFrame input;
        input.stickX = x;
        input.stickY = y;
        joystick.Feed(input);
    }

    glm::vec3 HolePosition() const { return hole.behavior->GetTransform().Position(); }
};

}  // namespace sinkhole::testing
