// BonusContentCheckTest.cpp: the shipped bonus maps' stages, and the load check that refuses one that
// cannot run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "gameplay/MapController.h"
#include "gameplay/MobController.h"
#include "level/BonusLevelMapController.h"
#include "level/map/BonusContentCheck.h"
#include "level/map/MapFixture.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

using testing::MapWorld;
using testing::ShippedConfig;

nlohmann::json ShippedBonusMap(const std::string& name) {
    std::ifstream in(testing::DataDir() / "maps" / (name + ".json"));
    return nlohmann::json::parse(in);
}

nlohmann::json& StageOf(nlohmann::json& map) {
    for (auto& child : map["children"]) {
        if (child.value("name", "") != "Stage") continue;
        for (auto& component : child["components"])
            if (component.value("type", "") == "MobController") return component;
    }
    throw std::runtime_error("no stage");
}

// Each bonus map: twenty creatures to spawn from at least twenty points, wander and pick-up points, four
// spouts and its indicator.
TEST(BonusContent, EveryBonusMapCarriesAStageThatCanRun) {
    MapWorld w;
    EXPECT_NO_THROW(CheckBonusMaps(w.world.Templates(), ShippedConfig()));
    for (const std::string& name : ShippedConfig().Map.bonusMapTemplates) {
        SCOPED_TRACE(name);
        MapController& map = w.builder.BuildMap(name);
        auto* stage = map.Object().GetComponentInChildren<MobController>(true);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->WhyNotPlayable(), "");
        EXPECT_EQ(stage->mobsCount, 20);
        EXPECT_EQ(stage->buffsCount, 2);
        EXPECT_GE(stage->mobSpawnPoints.size(), 20u);
        EXPECT_EQ(stage->wanderPoints.size(), 6u);
        EXPECT_EQ(stage->buffSpawnPoints.size(), 3u);
        ASSERT_EQ(stage->moneyHoles.size(), 4u);
        for (const MoneyHole* spout : stage->moneyHoles) EXPECT_NE(spout, nullptr);
        EXPECT_NE(map.GetTransform().Find(BonusLevelMapController::kIndicatorName), nullptr);
        w.world.Destroy(map.Object());
        w.world.FlushDestroyed();
    }
}

// A stage that could not run stops the load with a message naming the map's file and what is wrong; 30 or
// more creatures would leave the reward (30 - mobsCount creatures' worth) at nothing or less.
TEST(BonusContent, TheLoadRefusesAStageThatCannotRun) {
    const struct Case {
        const char* what;
        void (*change)(nlohmann::json& stage);
        const char* message;
    } cases[] = {
        {"30 creatures", [](nlohmann::json& s) { s["mobsCount"] = 30; }, "mobsCount 30"},
        {"no creatures", [](nlohmann::json& s) { s["mobsCount"] = 0; }, "mobsCount 0"},
        {"too few spawn points",
         [](nlohmann::json& s) {
             auto& points = s["mobSpawnPoints"];
             points.erase(points.begin() + 10, points.end());
         },
         "10 spawn points for 20 creatures"},
        {"three spouts", [](nlohmann::json& s) { s["moneyHoles"].erase(s["moneyHoles"].begin()); },
         "4 spouts"},
        {"an unknown creature", [](nlohmann::json& s) { s["mobs"][0] = "mob_nobody"; }, "mob_nobody"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapWorld w;
        const std::string name = ShippedConfig().Map.bonusMapTemplates[1];
        nlohmann::json map = ShippedBonusMap(name);
        c.change(StageOf(map));
        w.world.Templates().Load(map, name + ".json");
        try {
            CheckBonusMaps(w.world.Templates(), ShippedConfig());
            ADD_FAILURE() << "accepted";
        } catch (const TemplateError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(name), std::string::npos) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace sinkhole
