// BonusMapContent.cpp: the bonus maps' stages and the creatures, made of primitive shapes.
#include "level/map/tools/BonusMapContent.h"

#include <cmath>

#include "gameplay/BuffPopups.h"
#include "gameplay/MobLayers.h"
#include "level/BonusLevelMapController.h"
#include "level/map/MapLayoutRules.h"
#include "platform/time/Random.h"

namespace sinkhole::bonus_content {

namespace {

// Composes JSON nodes from small shape helpers, in two groups tied together by names. AddStage
// appends to a finished map template a "Stage" node, whose MobController finds its points and
// spouts by path, and an indicator node. Templates returns the creature, pick-up and effect
// templates that the controller names. The constants here serve both sides, so a renamed template
// stays in step, while the "Stage/..." paths are spelled out and must follow the node names by
// hand. Random jitter is seeded from the map's index, so each run writes the same stage.
constexpr const char* kPickup = "bonus_buff";
constexpr const char* kMobFx = "mob_spawn_fx";
constexpr const char* kBuffFx = "bonus_buff_fx";
// Templates() does not make this one: the generator writes it with its own shared templates, under
// the same name.
constexpr const char* kMoney = "money_bundle";
// These names are both file stems and the choice of body in Creature, where a name other than the
// first two gets the frog's shape.
const char* const kCreatures[] = {"mob_blob", "mob_chick", "mob_frog"};

Json V(float x, float y, float z) {
    return Json::array({x, y, z});
}

// A null scale leaves the key out of the node instead of writing a scale of one.
Json Mesh(const std::string& name, Json mesh, const std::string& colour, Json position, Json scale = nullptr,
          const std::string& material = "default") {
    Json node{{"name", name}, {"position", std::move(position)}};
    if (!scale.is_null()) node["scale"] = std::move(scale);
    node["components"] = Json::array({Json{
        {"type", "MeshRenderer"}, {"mesh", std::move(mesh)}, {"color", colour}, {"material", material}}});
    return node;
}
Json Sphere(float r) {
    return Json{{"kind", "sphere"}, {"radius", r}};
}
Json Cylinder(float r, float h, int segments = 24) {
    return Json{{"kind", "cylinder"}, {"radius", r}, {"height", h}, {"segments", segments}};
}
Json Cone(float r, float h) {
    return Json{{"kind", "cone"}, {"radius", r}, {"height", h}, {"segments", 16}};
}
Json Box(float x, float y, float z) {
    return Json{{"kind", "box"}, {"size", V(x, y, z)}};
}
// A bare marker on the ground: it has no components and exists to be found by its path.
Json Point(const std::string& name, float x, float z) {
    return Json{{"name", name}, {"position", V(x, 0, z)}};
}

// Two big eyes with dark pupils and a glint, looking forward (+z) from the front of a body of radius r.
void Eyes(Json& parts, float r, float height, float apart) {
    // Each layer is set further forward so that it shows through the one behind. With r = 0.45 the
    // eye reaches z = 0.369 + 0.13 = 0.499, the pupil 0.449 + 0.075 = 0.524 and the glint 0.509 +
    // 0.025 = 0.534.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "L" : "R";
        const float x = side * apart;
        parts.push_back(Mesh("Eye" + s, Sphere(0.13f), "#ffffff", V(x, height, r * 0.82f)));
        parts.push_back(Mesh("Pupil" + s, Sphere(0.075f), "#1b1b2f", V(x, height, r * 0.82f + 0.08f)));
        // The glint is moved towards +x on both eyes, not mirrored, so that both seem lit from the
        // same side.
        parts.push_back(Mesh("Glint" + s, Sphere(0.025f), "#ffffff",
                             V(x + 0.03f, height + 0.04f, r * 0.82f + 0.14f), nullptr, "unlit"));
    }
}

// The creature's states: a bob at rest, a waddle on the way, hops when its stage is over, a spin as it
// falls.
Json States() {
    return Json::array({Json{{"name", "Idle"}, {"motion", "bob"}, {"amount", 0.08f}, {"period", 1.1f}},
                        Json{{"name", "Walk"}, {"motion", "waddle"}, {"amount", 14.0f}, {"period", 0.45f}},
                        Json{{"name", "Excited"}, {"motion", "jump"}, {"amount", 0.45f}, {"period", 0.5f}},
                        Json{{"name", "fall"}, {"motion", "spin"}, {"amount", 0.0f}, {"period", 0.4f}}});
}

// A creature: a trigger on the creatures' layer (only the hole's mover meets it), its MobBehavior, and a
// body of round shapes that the animation states move.
Json Creature(const std::string& name) {
    Json parts = Json::array();
    // The parts' places derive from this body radius. The blob's sphere, squashed to 0.85 of its
    // height, stands at 0.45 * 0.85 = 0.3825, which is also its half height, so it just touches
    // the ground.
    float r = 0.45f;
    if (name == "mob_blob") {
        // A pink jelly drop with a little curl on top.
        parts.push_back(Mesh("Jelly", Sphere(r), "#f783ac", V(0, r * 0.85f, 0), V(1.0f, 0.85f, 1.0f)));
        // The curl's centre, at 0.729, lies a little below the body's top at 0.765, so it grows
        // out of the jelly instead of floating over it.
        parts.push_back(Mesh("Curl", Sphere(0.12f), "#f06595", V(0, r * 1.62f, -0.05f)));
        parts.push_back(Mesh("Cheeks", Box(0.62f, 0.05f, 0.02f), "#ffa8a8", V(0, r * 0.62f, r * 0.93f)));
        Eyes(parts, r, r * 0.95f, 0.16f);
    } else if (name == "mob_chick") {
        // A round yellow chick with an orange beak, small wings and feet.
        r = 0.4f;
        // Raised by 0.08 so that the underside clears the feet, whose boxes reach from the ground
        // to 0.04.
        parts.push_back(Mesh("Fluff", Sphere(r), "#ffd43b", V(0, r + 0.08f, 0)));
        parts.push_back(Mesh("Beak",
                             Json{{"kind", "cone"}, {"radius", 0.09f}, {"height", 0.18f}, {"segments", 12}},
                             "#fd7e14", V(0, r + 0.02f, r + 0.05f)));
        for (const float side : {-1.0f, 1.0f}) {
            const std::string s = side < 0 ? "L" : "R";
            parts.push_back(
                Mesh("Wing" + s, Sphere(0.14f), "#fab005", V(side * (r + 0.02f), r, 0), V(0.5f, 1.0f, 1.0f)));
            parts.push_back(
                Mesh("Foot" + s, Box(0.1f, 0.04f, 0.16f), "#fd7e14", V(side * 0.14f, 0.02f, 0.08f)));
        }
        // The body's top is at 2 * 0.4 + 0.08 = 0.88, and the tuft's centre at 0.92 leaves its
        // lower end inside the fluff.
        parts.push_back(Mesh("Tuft", Cone(0.07f, 0.16f), "#fab005", V(0, 2 * r + 0.12f, 0)));
        Eyes(parts, r, r + 0.16f, 0.14f);
    } else {
        // A bright green frog: a wide round body and eyes on top.
        parts.push_back(Mesh("Torso", Sphere(r), "#69db7c", V(0, r * 0.7f, 0), V(1.15f, 0.75f, 1.0f)));
        parts.push_back(
            Mesh("Belly", Sphere(r * 0.7f), "#d3f9d8", V(0, r * 0.58f, r * 0.38f), V(1.0f, 0.7f, 0.6f)));
        for (const float side : {-1.0f, 1.0f}) {
            const std::string s = side < 0 ? "L" : "R";
            parts.push_back(Mesh("Bump" + s, Sphere(0.17f), "#69db7c", V(side * 0.2f, r * 1.18f, 0.12f)));
            parts.push_back(
                Mesh("Leg" + s, Sphere(0.14f), "#40c057", V(side * 0.4f, 0.1f, -0.05f), V(1.0f, 0.6f, 1.4f)));
        }
        // The eyes sit on the bumps, not on the torso, so a radius of 0.28 is passed instead of r:
        // it gives z = 0.23, near the front of bumps centred at 0.12 with radius 0.17.
        Eyes(parts, 0.28f, r * 1.22f, 0.2f);
        parts.push_back(Mesh("Smile", Box(0.3f, 0.03f, 0.02f), "#2b8a3e", V(0, r * 0.62f, r * 1.0f)));
    }
    // The animation states sit on this inner node, so the trigger on the root and the shadow
    // beside it stay out of the body's motion.
    Json body{{"name", "Body"},
              {"components", Json::array({Json{{"type", "AnimationStates"}, {"states", States()}}})},
              {"children", std::move(parts)}};
    // The soft disc under it where there is no shadow map.
    Json shadow{{"name", "ContactShadow"},
                {"position", V(0, 0.005f, 0)},
                {"scale", V(1.1f, 1.0f, 1.1f)},
                {"components", Json::array({Json{{"type", "MeshRenderer"},
                                                 {"mesh", Json{{"kind", "plane"}, {"size", V(1, 1, 1)}}},
                                                 {"material", "contact shadow"},
                                                 {"color", Json::array({0.0f, 0.0f, 0.0f, 0.35f})}}})}};
    // The trigger is the same sphere for all the creatures, whatever their drawn shape: radius 0.5
    // round a point 0.45 above the ground.
    return Json{{"name", name},
                {"layer", mob_layers::kMob},
                {"components", Json::array({Json{{"type", "Collider"},
                                                 {"shape", Json{{"kind", "sphere"}, {"radius", 0.5f}}},
                                                 {"center", V(0, 0.45f, 0)},
                                                 {"isTrigger", true}},
                                            Json{{"type", "MobBehavior"}}})},
                {"children", Json::array({std::move(body), std::move(shadow)})}};
}

// The bonus pick-up: an orange coin with a white bolt over a glowing disc, on the pick-up layer.
Json BonusPickup() {
    // The bolt's two bars are 0.14 deep against the coin's thickness of 0.12, so once the coin is
    // stood up they show by 0.01 on both faces.
    Json coin = Json::array({Mesh("Coin", Cylinder(0.45f, 0.12f, 28), "#f76707", V(0, 0.9f, 0), nullptr),
                             Mesh("BoltTop", Box(0.14f, 0.4f, 0.14f), "#ffffff", V(0.08f, 1.08f, 0)),
                             Mesh("BoltLow", Box(0.14f, 0.4f, 0.14f), "#ffffff", V(-0.08f, 0.74f, 0))});
    // Index 0 is the coin itself, which must therefore stay first in the list. The quarter turn
    // stands it on edge with its faces along z, while the bolt's bars are already upright.
    coin[0]["rotation"] = V(90, 0, 0);
    // The halo's inner radius of 0.95 leaves a narrow gap round the disc's 0.9.
    Json glow{
        {"name", "Glow"},
        {"children",
         Json::array(
             {Mesh("Disc", Cylinder(0.9f, 0.02f, 40), "#ffd8a8", V(0, 0.02f, 0), nullptr, "unlit"),
              Mesh("Halo", Json{{"kind", "ring"}, {"radius", 1.2f}, {"innerRadius", 0.95f}, {"segments", 40}},
                   "#f76707", V(0, 0.03f, 0), nullptr, "unlit")})}};
    // "Glow" in idleFX is the name of the child built above, so the two must be changed together.
    // The trigger, of radius 1.0, is wider than the coin.
    return Json{{"name", kPickup},
                {"layer", buff_layers::kPickup},
                {"components",
                 Json::array({Json{{"type", "Collider"},
                                   {"shape", Json{{"kind", "cylinder"}, {"radius", 1.0f}, {"height", 1.0f}}},
                                   {"center", V(0, 0.5f, 0)},
                                   {"isTrigger", true}},
                              Json{{"type", "BonusLevelBuffBehavior"}, {"idleFX", "Glow"}}})},
                {"children", Json::array({std::move(glow), Json{{"name", "Visual"}, {"children", coin}}})}};
}

// The preset chooses the look and the count the number of particles. The burst has no mesh or
// collider of its own.
Json Burst(const std::string& name, const char* preset, int count) {
    return Json{
        {"name", name},
        {"components", Json::array({Json{{"type", "ParticleBurst"}, {"preset", preset}, {"count", count}}})}};
}

// A money spout: a dark hole in the ground that opens (its visual grows from nothing) and throws bundles.
Json Spout(int i, float x, float z) {
    // The same name goes into the node and into both paths. The paths start from the map's root,
    // so spout 0 is found at "Stage/MoneyHole0/Visual", and the parent node must keep the name
    // "Stage".
    const std::string name = "MoneyHole" + std::to_string(i);
    // The pit's top, at 0.03 + 0.025 = 0.055, lies above the rim's at 0.04, so the dark disc
    // covers the gold one except for a ring 0.18 wide.
    Json visual{
        {"name", "Visual"},
        {"scale", V(0, 0, 0)},
        {"children",
         Json::array({Mesh("Rim", Cylinder(1.0f, 0.04f, 32), "#fcc419", V(0, 0.02f, 0), nullptr, "flat"),
                      Mesh("Pit", Cylinder(0.82f, 0.05f, 32), "#212529", V(0, 0.03f, 0), nullptr, "flat")})}};
    return Json{
        {"name", name},
        {"position", V(x, 0, z)},
        {"components", Json::array({Json{{"type", "MoneyHole"},
                                         {"moneyTemplate", kMoney},
                                         {"holeVisual", "Stage/" + name + "/Visual"},
                                         {"moneySpawnPoint", "Stage/" + name + "/Spawn"}}})},
        {"children", Json::array({std::move(visual), Json{{"name", "Spawn"}, {"position", V(0, 0.4f, 0)}}})}};
}

}  // namespace

// The index only seeds the jitter: bonus maps of equal length differ in their spawn points but
// share the fixed wander, pick-up and spout places.
void AddStage(Json& map, int index, float length) {
    Random random(0xb0a5 + static_cast<std::uint64_t>(index));
    Json children = Json::array();
    Json spawnPaths = Json::array(), wanderPaths = Json::array(), buffPaths = Json::array(),
         spoutPaths = Json::array();
    // Spawn points on a loose grid over the middle of the map, beyond the pads and short of the exit.
    const float firstZ = map::kFirstPropZ;
    // The last 1.0 is more than the largest jitter of 0.8, so even the deepest row stays outside
    // the circle kept clear round the exit.
    const float lastZ = length - map::kExitInset - map::kExitClearRadius - 1.0f;
    int n = 0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The columns stand at -7.5, -2.5, 2.5 and 7.5, and the jitter of up to 1 keeps them
            // within -8.5 to 8.5. Rows run evenly from firstZ to lastZ. Drawing x before z fixes
            // the random sequence, so swapping the two would move the points.
            const float x = -7.5f + 5.0f * static_cast<float>(column) + random.Range(-1.0f, 1.0f);
            const float z =
                firstZ + (lastZ - firstZ) * static_cast<float>(row) / 5.0f + random.Range(-0.8f, 0.8f);
            // One running number over rows and columns gives Spawn0 to Spawn23, so each path names
            // one node.
            const std::string name = "Spawn" + std::to_string(n++);
            children.push_back(Point(name, x, z));
            spawnPaths.push_back("Stage/" + name);
        }
    }
    // All but the last place are fixed coordinates, not shares of the length, so the map must
    // reach well past z = 31. The loop's bound repeats the number of rows here and must change
    // with it.
    const float wander[][2] = {{-8, 16}, {8, 17}, {0, 23}, {-7, 31}, {7, 30}, {0, lastZ}};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Wander" + std::to_string(i);
        children.push_back(Point(name, wander[i][0], wander[i][1]));
        wanderPaths.push_back("Stage/" + name);
    }
    // Three places are offered for the kBuffsCount pick-ups, which are two.
    const float buffs[][2] = {{-4, 20}, {4, 27}, {0, 33}};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "BuffSpawn" + std::to_string(i);
        children.push_back(Point(name, buffs[i][0], buffs[i][1]));
        buffPaths.push_back("Stage/" + name);
    }
    // The spouts alternate between the left and right sides on the way in. Each path is rebuilt
    // below from the name that Spout gives its node.
    const float spouts[][2] = {{-6, 19}, {6, 22}, {-6, 29}, {6, 32}};
    for (int i = 0; i < 4; ++i) {
        children.push_back(Spout(i, spouts[i][0], spouts[i][1]));
        spoutPaths.push_back("Stage/MoneyHole" + std::to_string(i));
    }
    Json mobs = Json::array();
    for (const char* creature : kCreatures) mobs.push_back(creature);
    // The controller receives templates by name and points by path. Since the paths begin with
    // "Stage", this node has to be a direct child of the map's root under exactly that name.
    map["children"].push_back(Json{{"name", "Stage"},
                                   {"components", Json::array({Json{{"type", "MobController"},
                                                                    {"mobs", mobs},
                                                                    {"buff", kPickup},
                                                                    {"mobSpawnFX", kMobFx},
                                                                    {"buffSpawnFX", kBuffFx},
                                                                    {"mobsCount", kMobsCount},
                                                                    {"buffsCount", kBuffsCount},
                                                                    {"moneyHoles", spoutPaths},
                                                                    {"mobSpawnPoints", spawnPaths},
                                                                    {"wanderPoints", wanderPaths},
                                                                    {"buffSpawnPoints", buffPaths}}})},
                                   {"children", std::move(children)}});
    // The indicator over a previewed bonus map: a big gold star of two crossed bars on a pole of light.
    Json star = Json::array(
        {Mesh("Beam", Cylinder(0.6f, 10.0f), "#ffe8806e", V(0, 5.0f, 0), nullptr, "beam"),
         Mesh("Gem", Sphere(1.1f), "#fcc419", V(0, 7.0f, 0), nullptr, "glow"),
         Mesh("Band", Json{{"kind", "torus"}, {"radius", 1.7f}, {"innerRadius", 0.22f}, {"segments", 32}},
              "#f783ac", V(0, 7.0f, 0), nullptr, "glow")});
    // Stands halfway along the map, beside the stage and not inside it, and is known by the name
    // that the bonus map controller declares.
    map["children"].push_back(Json{{"name", BonusLevelMapController::kIndicatorName},
                                   {"position", V(0, 0, length * 0.5f)},
                                   {"children", std::move(star)}});
}

// Each pair's first half becomes the file name and equals the "name" inside the template. The set
// does not depend on a map, so it is written once for all the stages.
std::vector<std::pair<std::string, Json>> Templates() {
    std::vector<std::pair<std::string, Json>> out;
    for (const char* creature : kCreatures) out.emplace_back(creature, Creature(creature));
    out.emplace_back(kPickup, BonusPickup());
    out.emplace_back(kMobFx, Burst(kMobFx, "confetti", 30));
    out.emplace_back(kBuffFx, Burst(kBuffFx, "sparks", 24));
    return out;
}

}  // namespace sinkhole::bonus_content
