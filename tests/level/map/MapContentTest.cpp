// MapContentTest.cpp: every designed map and layout loads, holds what a level needs and keeps its props
// apart.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "base/config/PropDescription.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/EndgameObstacleBehavior.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/HalloweenUpgradingSiteBehavior.h"
#include "gameplay/MapController.h"
#include "gameplay/MoneyBehavior.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/ParticleController.h"
#include "gameplay/SellingSiteBehavior.h"
#include "gameplay/ShoppingSiteBehavior.h"
#include "gameplay/UpgradingSiteBehavior.h"
#include "level/map/MapFixture.h"
#include "level/map/MapLayoutRules.h"
#include "level/map/PropFactory.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/scene/GroundPatch.h"
#include "platform/scene/MeshLibrary.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {
namespace {

using testing::MapWorld;
using testing::ShippedConfig;

// Builds the shipped maps and layouts in a MapWorld and compares what stands there with the level
// records, the placement rules and the height below which the hole's opening cuts. AllMaps names
// the maps to walk through, while Footprints supplies prop radii for the spacing check. The loops
// over maps destroy each one and flush before building the next, so a map's props and walls are
// gone when its successor is examined.
struct Footprints {
    std::map<std::string, float> radius;
    // Loads a prop's description on first request and keeps the radius by name, so a layout that
    // repeats a prop reads its description once.
    float Of(const std::string& prop) {
        auto it = radius.find(prop);
        if (it != radius.end()) return it->second;
        const float r = map::FootprintRadius(PropDescription::Load(testing::DataDir() / "props", prop));
        radius[prop] = r;
        return r;
    }
};

// Every map the configuration names, normal, bonus and seasonal.
std::vector<std::string> AllMaps() {
    // The bonus and seasonal names are appended to a copy, which leaves the shared configuration
    // as it was.
    const MapConfig& m = ShippedConfig().Map;
    std::vector<std::string> names = m.mapTemplates;
    names.insert(names.end(), m.bonusMapTemplates.begin(), m.bonusMapTemplates.end());
    names.insert(names.end(), m.halloweenMapTemplates.begin(), m.halloweenMapTemplates.end());
    return names;
}

TEST(MapContent, EveryMapHoldsWhatALevelNeeds) {
    MapWorld w;
    for (const std::string& name : AllMaps()) {
        SCOPED_TRACE(name);
        MapController& map = w.builder.BuildMap(name);
        // These pointers are checked with EXPECT, so one run reports each that is missing. The
        // ones checked with ASSERT further down are dereferenced right after, where going on with
        // a null would crash.
        for (Transform* point :
             {map.obstacleHolderTransform, map.startPoint, map.endPoint, map.levelTransitionStartPoint,
              map.levelTransitionEndPoint, map.sellingPad, map.upgradePad}) {
            EXPECT_NE(point, nullptr);
        }
        ASSERT_NE(map.groundCollider, nullptr);
        EXPECT_NE(map.groundCollider->GetComponent<Collider>(), nullptr);
        EXPECT_NE(map.sellingSite, nullptr);
        ASSERT_NE(map.platformMesh, nullptr);
        EXPECT_NE(map.platformMesh->GetComponent<scene::GroundPatch>(), nullptr);
        EXPECT_EQ(map.sellingSite->moneyStacks.size(), static_cast<std::size_t>(map::kMoneyPiles));
        EXPECT_NE(map.upgradePad->Object().GetComponent<UpgradingSiteBehavior>(), nullptr);
        // rfind with start position 0 can match only at the front of the name, so it is a prefix
        // test. The seasonal upgrade behaviour must be there on maps whose name begins with
        // halloween and absent on the others.
        EXPECT_EQ(map.upgradePad->Object().GetComponent<HalloweenUpgradingSiteBehavior>() != nullptr,
                  name.rfind("halloween", 0) == 0);
        EXPECT_EQ(map.GetComponentInChildren<ShoppingSiteBehavior>() != nullptr, true);
        EXPECT_EQ(map.GetComponentInChildren<ConsumedObstacleHolder>(), nullptr)
            << "the holder is the hole's";
        EXPECT_EQ(map.sellingSite->moneyObject.name, "money_bundle");
        EXPECT_NE(map.sellingSite->particleController, nullptr);
        // The start point's z is taken from both sides, so what is compared is the end point
        // against the transition end point plus kExitInset: the transition must end exactly that
        // far short of the map's end.
        EXPECT_EQ(map.endPoint->Position().z - map.startPoint->Position().z,
                  map.levelTransitionEndPoint->Position().z + map::kExitInset - map.startPoint->Position().z);
        // Walls on all four edges, each a collider.
        int walls = 0;
        // The tag search covers the whole world, so a wall counts only if it hangs somewhere below
        // this map.
        for (GameObject* o : w.world.FindAllWithTag("Wall"))
            walls += o->GetTransform().IsChildOf(map.GetTransform()) ? 1 : 0;
        EXPECT_EQ(walls, 6) << "two side walls and a start and an end wall either side of the gate";
        // The pads are trigger volumes; what never moves (walls, the pads' markings, the decoration) is one
        // renderer of merged parts, cut by the hole's opening near the ground as the pads' markings must be.
        for (const char* pad : {"SellingSite", "UpgradingSite", "ShopSite"}) {
            Transform* t = map.GetTransform().Find(pad);
            ASSERT_NE(t, nullptr) << pad;
            EXPECT_TRUE(t->Object().GetComponent<Collider>()->IsTrigger()) << pad;
        }
        Transform* scenery = map.GetTransform().Find("Scenery");
        ASSERT_NE(scenery, nullptr);
        const auto* drawn = scenery->Object().GetComponent<scene::MeshRenderer>();
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(drawn->Parts(), nullptr);
        // The merged parts replace separate renderers, so a low count would mean that walls,
        // markings or decoration were left out of the merge.
        EXPECT_GT(drawn->Parts()->parts.size(), 30u);
        EXPECT_EQ(drawn->MaterialName(), "scenery");
        for (const char* fixed : {"Walls", "SellingSite", "UpgradingSite", "ShopSite"}) {
            // A renderer left under one of these objects would draw the same piece a second time,
            // over the merged scenery.
            EXPECT_EQ(map.GetTransform().Find(fixed)->Object().GetComponentInChildren<scene::MeshRenderer>(),
                      nullptr)
                << fixed << " is drawn with the scenery";
        }
        w.world.Destroy(map.Object());
        // Destroy alone leaves the removal pending; the flush carries it out before the next map
        // is built.
        w.world.FlushDestroyed();
    }
}

TEST(MapContent, LayoutTierCountsEqualTheirLevelRecords) {
    MapWorld w;
    const ConfigManager& config = ShippedConfig();
    // Ties a map and its layout to the record that states how many props of each tier the level
    // has. The pointer stays valid because the configuration is a static that lives as long as the
    // program.
    struct Case {
        std::string map, layout;
        const LevelConfigurationDetailed* level;
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < config.Map.mapObstacleTemplates.size(); ++i) {
        cases.push_back({config.Map.mapTemplates[i], config.Map.mapObstacleTemplates[i],
                         &config.Game.LevelConfigList[i]});
    }
    // The three lists have the same length, so they cycle together.
    EXPECT_EQ(config.Map.mapTemplates.size(), config.Game.LevelConfigList.size());
    // With equal lengths, one index picks a map, a layout and a record that belong together.
    EXPECT_EQ(config.Map.mapObstacleTemplates.size(), config.Game.LevelConfigList.size());
    cases.push_back({config.Map.halloweenMapTemplates[0], config.Map.halloweenMapObstacleTemplates[0],
                     &config.HalloweenGame.LevelConfigList[0]});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        MapController& map = w.builder.BuildMap(c.map);
        w.builder.SpawnLayout(map, c.layout);
        // Starts again from zero for each layout, and is indexed by the tier's numeric value, 0 to
        // 2.
        int counts[3] = {0, 0, 0};
        for (ObstacleBehavior* prop : map.Object().GetComponentsInChildren<ObstacleBehavior>()) {
            ++counts[static_cast<int>(prop->itemTier)];
            EXPECT_TRUE(prop->Object().CompareTag("Obstacles"));
        }
        // The counts come from the props actually spawned under the map, so a layout entry that
        // was dropped or given another tier shows up here as a difference.
        EXPECT_EQ(counts[0], c.level->tierOneObstacleCount);
        EXPECT_EQ(counts[1], c.level->tierTwoObstacleCount);
        EXPECT_EQ(counts[2], c.level->tierThreeObstacleCount);
        w.world.Destroy(map.Object());
        w.world.FlushDestroyed();
    }
}

// Treats each prop as a circle on the ground, with its position as centre and its footprint as
// radius, and holds these circles against the layout rules and against each other. It gathers the
// spots first because the pair check needs the whole list.
TEST(MapContent, PropsStandInsideTheWallsClearOfPadsExitAndEachOther) {
    MapWorld w;
    Footprints footprints;
    const ConfigManager& config = ShippedConfig();
    std::vector<std::pair<std::string, std::string>> levels;
    for (std::size_t i = 0; i < config.Map.mapTemplates.size(); ++i)
        levels.emplace_back(config.Map.mapTemplates[i], config.Map.mapObstacleTemplates[i]);
    levels.emplace_back(config.Map.halloweenMapTemplates[0], config.Map.halloweenMapObstacleTemplates[0]);

    for (const auto& [mapName, layoutName] : levels) {
        SCOPED_TRACE(layoutName);
        MapController& map = w.builder.BuildMap(mapName);
        w.builder.SpawnLayout(map, layoutName);
        // The end point's z serves as the map's length, which the wall and exit rules need to know
        // where the far end is.
        const float length = map.endPoint->Position().z;
        struct Spot {
            glm::vec3 at;
            float r;
            int tier;
        };
        std::vector<Spot> spots;
        // itemIndex counts within one of two separate prop lists, so the map's kind decides which
        // list turns it back into a name. The wrong list would give another prop's radius.
        const bool seasonal = mapName.rfind("halloween", 0) == 0;
        for (ObstacleBehavior* prop : map.Object().GetComponentsInChildren<ObstacleBehavior>()) {
            const std::string& name = seasonal ? config.Obstacle.GetHalloweenObstacleByIndex(prop->itemIndex)
                                               : config.Obstacle.GetObstacleByIndex(prop->itemIndex);
            spots.push_back(
                {prop->GetTransform().Position(), footprints.Of(name), static_cast<int>(prop->itemTier)});
        }
        float meanZ[3] = {0, 0, 0};
        int perTier[3] = {0, 0, 0};
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const Spot& s = spots[i];
            EXPECT_TRUE(map::InsideWalls(s.at.x, s.at.z, s.r, length))
                << "prop " << i << " at " << s.at.x << ", " << s.at.z;
            EXPECT_TRUE(map::ClearOfPads(s.at.x, s.at.z, s.r)) << "prop " << i;
            EXPECT_TRUE(map::ClearOfExit(s.at.x, s.at.z, s.r, length)) << "prop " << i;
            // Starting at i + 1 looks at each pair once and never holds a prop against itself.
            for (std::size_t j = i + 1; j < spots.size(); ++j) {
                const float apart = std::hypot(s.at.x - spots[j].at.x, s.at.z - spots[j].at.z);
                // Circles of radius 0.5 and 0.7 need their centres at least 1.2 apart; touching
                // exactly is allowed.
                EXPECT_GE(apart, s.r + spots[j].r) << "props " << i << " and " << j << " overlap";
            }
            meanZ[s.tier] += s.at.z;
            ++perTier[s.tier];
        }
        // Dividing by at least 1 keeps a tier without props at a mean of 0 instead of dividing by
        // zero.
        for (int t = 0; t < 3; ++t) meanZ[t] /= static_cast<float>(std::max(1, perTier[t]));
        // Means are compared, not single props, so tiers may overlap along z as long as each lies
        // deeper than the one before on average.
        EXPECT_LT(meanZ[0], meanZ[1]) << "small props nearest the start";
        EXPECT_LT(meanZ[1], meanZ[2]) << "the biggest deepest in";
        w.world.Destroy(map.Object());
        w.world.FlushDestroyed();
    }
}

TEST(MapContent, TheBundleAndTheEndOfLevelPropsAreSwallowableBodies) {
    MapWorld w;
    GameObject& bundle = w.world.Instantiate(*w.world.Templates().Find("money_bundle"));
    EXPECT_TRUE(bundle.CompareTag("Money"));
    // The bundle must be on the same layer as the end-of-level props checked below.
    EXPECT_EQ(bundle.Layer(), 8);
    EXPECT_NE(bundle.GetComponent<MoneyBehavior>(), nullptr);
    EXPECT_NE(bundle.GetComponent<Collider>(), nullptr);

    const std::string& name = ShippedConfig().Game.endgameObstacles;
    ASSERT_NE(w.world.Templates().Find(name), nullptr) << name;
    GameObject& group = w.world.Instantiate(*w.world.Templates().Find(name));
    auto* counter = group.GetComponent<EndgameObstacleGroup>();
    ASSERT_NE(counter, nullptr);
    const auto props = group.GetComponentsInChildren<EndgameObstacleBehavior>();
    // The group carries its count as a stored number, which must agree with the props really found
    // under it. A count that is too high would wait for props that do not exist.
    EXPECT_EQ(counter->obstacleCount, static_cast<int>(props.size()));
    // Without a lower bound, an empty group with a count of 0 would pass everything here.
    EXPECT_GE(props.size(), 3u);
    for (EndgameObstacleBehavior* prop : props) {
        EXPECT_EQ(prop->Object().Layer(), 8);
        EXPECT_NE(prop->GetComponent<Collider>(), nullptr);
        // The local position is measured from the prop's parent, so this bounds how far a prop's
        // centre is spread around it, not where the group stands in the world.
        EXPECT_LT(glm::length(prop->GetTransform().LocalPosition()), map::kExitClearRadius);
    }
}

// Where the hole's opening lies on a pad it cuts the pad away, but only below the marking height: any flat
// piece of a pad reaching above it would float in the open hole (the selling coin's mark did).
TEST(MapContent, EveryFlatPieceOfAPadLiesLowEnoughForTheOpeningToCut) {
    MapWorld w;
    render::RenderWorld target;
    scene::MeshLibrary library(target);
    // The scenery material has to be one that the opening cuts at all; the heights checked below
    // would mean nothing otherwise.
    EXPECT_TRUE(target.GetMaterial(library.Material("scenery")).cutByHole);
    // Gives the highest point of a part, taking its position as the middle of its height. A box at
    // y 0.02 with a size of 0.02 tops out at 0.03. A torus lying flat rises by its tube's radius,
    // and an unlisted shape is put a whole unit up so that it stands out as too high.
    const auto top = [](const scene::MeshPart& part) {
        const scene::MeshShape& shape = part.shape;
        const float y = part.position.y;
        switch (shape.kind) {
            case scene::MeshShape::Kind::Box:
                return y + shape.size.y * 0.5f;
            case scene::MeshShape::Kind::Cylinder:
                return y + shape.height * 0.5f;
            case scene::MeshShape::Kind::Torus:
                return y + shape.innerRadius;  // lies flat
            default:
                return y + 1.0f;  // no other shape is meant to lie on a pad
        }
    };
    for (const std::string& name : AllMaps()) {
        SCOPED_TRACE(name);
        MapController& map = w.builder.BuildMap(name);
        const auto* scenery =
            map.GetTransform().Find("Scenery")->Object().GetComponent<scene::MeshRenderer>();
        ASSERT_NE(scenery, nullptr);
        ASSERT_NE(scenery->Parts(), nullptr);
        for (const map::Pad& pad : map::Pads()) {
            int onPad = 0;
            for (const scene::MeshPart& part : scenery->Parts()->parts) {
                const glm::vec2 offset(part.position.x - pad.x, part.position.z - pad.z);
                // A part belongs to a pad by its centre: one centred outside the radius is skipped
                // even if its edge reaches over the pad.
                if (glm::length(offset) > pad.radius) continue;
                ++onPad;
                EXPECT_LT(top(part), render::kGroundMarkingHeight) << pad.x << ", " << pad.z;
            }
            // Guards the height check against passing for want of parts, as it would if the
            // markings were missing or placed away from the pad.
            EXPECT_GE(onPad, 3) << pad.x << ", " << pad.z;
        }
        w.world.Destroy(map.Object());
        w.world.FlushDestroyed();
    }
}

// The hole rides over the bridge to the next map: the hole's opening must cut each slab as it cuts the pads,
// and a slab's top must stand clear of the ground it starts on (no fighting) yet low enough to be cut at the
// largest hole the bridge is scaled to.
TEST(MapContent, TheBridgeIsCutByTheHoleAndClearsTheGround) {
    MapWorld w;
    render::RenderWorld target;
    scene::MeshLibrary library(target);
    // A very high level stands in for the largest scale the hole reaches.
    const float largestHole = ShippedConfig().Game.GetPlayerScaleByLevel(1000);
    for (const std::string& name : AllMaps()) {
        SCOPED_TRACE(name);
        MapController& map = w.builder.BuildMap(name);
        // The bridge uses the material named by the map, so this is looked up for each map and not
        // once as for the scenery.
        EXPECT_TRUE(target.GetMaterial(library.Material(map.tmpMat)).cutByHole) << map.tmpMat;
        const auto source = w.world.Templates().Find(map.bridgePiece.name);
        ASSERT_NE(source, nullptr);
        GameObject& piece = w.world.Instantiate(*source);
        const auto renderers = piece.GetComponentsInChildren<scene::MeshRenderer>();
        // With a single renderer, the slab measured below is the whole visible piece.
        ASSERT_EQ(renderers.size(), 1u);
        const scene::MeshRenderer& slab = *renderers.front();
        // Half the thickness above the centre is the upper face, taken on a freshly made piece
        // before the bridge scales it.
        const float top = slab.GetTransform().Position().y + slab.Shape().size.y * 0.5f;
        EXPECT_GT(top, 0.005f);
        // Scaling raises the top in proportion: a top at 0.01 under a scale of 4 would lie at
        // 0.04, and that is the height the opening has to reach.
        EXPECT_LT(top * largestHole, render::kGroundMarkingHeight);
        w.world.Destroy(piece);
        w.world.Destroy(map.Object());
        w.world.FlushDestroyed();
    }
}

TEST(MapContent, UnknownTemplatesAreRefusedByName) {
    MapWorld w;
    // Covers both ways a name can be wrong: no template has it, or the template exists but is of
    // another kind.
    EXPECT_THROW(w.builder.BuildMap("map_99"), std::runtime_error);
    EXPECT_THROW(w.builder.BuildMap("car"), std::runtime_error) << "a prop is not a map";
    // A valid map is built first so that the two refusals below come from the layout and prop
    // names and not from the map.
    MapController& map = w.builder.BuildMap("map_01");
    EXPECT_THROW(w.builder.SpawnLayout(map, "layout_99"), std::runtime_error);
    EXPECT_THROW(w.builder.SpawnObstacle(map, "anvil", {}, {1, 0, 0, 0}, glm::vec3(1)), std::runtime_error);
}

}  // namespace
}  // namespace sinkhole
