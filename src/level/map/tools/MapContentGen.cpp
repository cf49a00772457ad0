// MapContentGen.cpp: writes the designed maps and their prop layouts as JSON (data/maps, data/layouts).
// Run: sinkhole_map_content <data-dir>. The output is committed; run it again after changing a design.
// `--help` lists the options; `--scale` writes one map of a chosen length and prop count instead.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "base/config/PropDescription.h"
#include "gameplay/BuffPopups.h"
#include "gameplay/hole/HoleLayers.h"
#include "level/map/MapLayoutRules.h"
#include "level/map/PropFactory.h"
#include "level/map/tools/BonusMapContent.h"
#include "platform/time/Random.h"

namespace sinkhole {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Turns the looks, sizes and placement rules coded here into JSON files. main reads the options
// and hands over to Run, which writes the whole set from the configuration, or to RunScale, which
// writes one map and one layout. MapTemplate builds a map and gathers its fixed drawn pieces in a
// Decor, which becomes one node at the end. MakeLayout and RunScale place props through a
// Layouter, whose seeded draws repeat from run to run. Write rounds and folds the JSON on its way
// to disk. A layout that cannot be fitted ends the run with code 1 and leaves the files already
// written.
constexpr const char* kMoneyBundle = "money_bundle";
constexpr const char* kEndgameGroup = "endgame_group";
constexpr const char* kHalloweenEndgameGroup = "halloween_endgame_group";
constexpr const char* kConfetti = "confetti";
// EndgameGroupOf divides by this count less one to spread the props over its arc, so it must be at
// least 2.
constexpr int kEndgameProps = 5;
// Height of a bridge slab's top above the ground, before the hole's scale.
constexpr float kBridgeTop = 0.02f;

Json V(float x, float y, float z) {
    return Json::array({x, y, z});
}

// --- Decoration pieces: drawn only, no collider ----------------------------------------------------
Json Piece(const std::string& name, Json mesh, const std::string& colour, float x, float y, float z,
           float rotY = 0.0f, const std::string& material = "default") {
    Json node{{"name", name}, {"position", V(x, y, z)}};
    // An unturned piece has no "rotation" key at all, which is why Decor::Node asks whether the
    // key is there before copying it.
    if (rotY != 0.0f) node["rotation"] = V(0, rotY, 0);
    // The renderer must stay the first component, because Decor reads the mesh, colour and
    // material from components[0].
    node["components"] = Json::array({Json{
        {"type", "MeshRenderer"}, {"mesh", std::move(mesh)}, {"color", colour}, {"material", material}}});
    return node;
}
Json BoxMesh(float x, float y, float z) {
    return Json{{"kind", "box"}, {"size", V(x, y, z)}};
}
// Zero segments leaves the key out and the choice to the reader of the mesh. Three segments make a
// triangular prism, which serves as the head of the upgrade pad's arrow.
Json CylMesh(float r, float h, int segments = 0) {
    Json j{{"kind", "cylinder"}, {"radius", r}, {"height", h}};
    if (segments > 0) j["segments"] = segments;
    return j;
}
Json ConeMesh(float r, float h, int segments = 0) {
    Json j{{"kind", "cone"}, {"radius", r}, {"height", h}};
    if (segments > 0) j["segments"] = segments;
    return j;
}
Json SphereMesh(float r) {
    return Json{{"kind", "sphere"}, {"radius", r}};
}

// A box standing on the ground (y is its height).
Json Block(const std::string& name, float x, float z, float w, float h, float d, const std::string& colour,
           float rotY = 0.0f) {
    return Piece(name, BoxMesh(w, h, d), colour, x, h * 0.5f, z, rotY);
}
// The lift is the height of the slab's middle, not of its underside. With a thickness of 0.02, a
// lift of 0.01 covers 0 to 0.02, and 0.015 covers 0.005 to 0.025.
Json Flat(const std::string& name, float x, float z, float w, float d, const std::string& colour,
          float lift = 0.01f) {
    return Piece(name, BoxMesh(w, 0.02f, d), colour, x, lift, z, 0.0f, "flat");
}

// The pieces of a map that never move nor change colour (walls, pads' markings, decoration), gathered as the
// parts of one merged mesh in the "scenery" material (lit, casting shadows, cut by the hole's opening near
// the ground, as the pads' flat markings must be; the flat pieces keep out of the rim light, as in the "flat"
// material): one instance, one call in each pass, for the whole map.
// Round pieces repeated many times over (a farm's crops, a market's fruit) stay pieces of their own: they
// make one batch of one shared mesh anyway, and the camera's view leaves out the ones it does not reach,
// where merged they would all be drawn.
constexpr int kRepeatsKeptApart = 16;

// Collects pieces from the walls, the pads and the look's decoration, and turns them into one node
// on request. Node copies what is there at that moment, so it must be called after the last Add.
struct Decor {
    struct Placed {
        // The piece keeps the position it was made with, and the shift is added only in Node. A
        // wall or pad can so describe its pieces round its own origin.
        Json piece;
        float dx, dz;
    };
    std::vector<Placed> pieces;
    // A piece made by Piece(), moved by (dx, dz) into the map's space.
    void Add(Json piece, float dx = 0.0f, float dz = 0.0f) { pieces.push_back({std::move(piece), dx, dz}); }
    void AddAll(const Json& list, float dx, float dz) {
        for (const Json& piece : list) Add(piece, dx, dz);
    }
    // The node "Scenery": the merged mesh, and the repeated round pieces as its children.
    Json Node(const std::string& map) const {
        // Pieces are counted by the text of their mesh alone, so equal shapes in different colours
        // or places count together: a market's red and yellow fruit are one entry.
        std::map<std::string, int> repeats;
        for (const Placed& p : pieces) ++repeats[Mesh(p).dump()];
        Json parts = Json::array();
        Json apart = Json::array();
        for (const Placed& p : pieces) {
            const Json& renderer = p.piece["components"][0];
            const Json& at = p.piece["position"];
            const Json position = V(at[0].get<float>() + p.dx, at[1].get<float>(), at[2].get<float>() + p.dz);
            // Only spheres qualify, and the count must reach the limit. The campus sets a tree
            // every 8 from z = 3: on a map 60 long that is 8 a side and 16 equal crowns, which
            // stay apart. At 58 long it is 14, and they are merged. The trunks are cylinders and
            // are merged either way.
            if (Mesh(p)["kind"] == "sphere" && repeats[Mesh(p).dump()] >= kRepeatsKeptApart) {
                Json node = p.piece;
                // The number runs over all the pieces kept apart, whatever their name, which makes
                // each child's name unique.
                node["name"] = node["name"].get<std::string>() + " (" + std::to_string(apart.size()) + ")";
                node["position"] = position;
                apart.push_back(std::move(node));
                // Without this the piece would also go into the merged mesh and be drawn twice.
                continue;
            }
            // A part is the mesh's own description with the place, turn and colour written into
            // it. The piece's name is dropped.
            Json part = renderer["mesh"];
            part["position"] = position;
            if (p.piece.contains("rotation")) part["rotation"] = p.piece["rotation"];
            part["color"] = renderer["color"];
            // The merged mesh has one material, so a piece's own is lost here. What made a piece
            // "flat" survives only as this flag.
            if (renderer["material"] == "flat") part["rim"] = false;
            parts.push_back(std::move(part));
        }
        Json node{{"name", "Scenery"},
                  {"components", Json::array({Json{{"type", "MeshRenderer"},
                                                   {"mesh", Json{{"kind", "parts"},
                                                                 {"name", map + " scenery"},
                                                                 {"parts", std::move(parts)}}},
                                                   {"material", "scenery"}}})}};
        // A map without repeated spheres gets no "children" key.
        if (!apart.empty()) node["children"] = std::move(apart);
        return node;
    }
    // Holds for anything built by Piece, whose one component is the renderer. The reference points
    // into the stored piece and lasts only as long as that does.
    static const Json& Mesh(const Placed& p) { return p.piece["components"][0]["mesh"]; }
};

// All sizes and heights grow with s, so the tree keeps its foot on the ground. The crown's
// underside at 0.9 * s lies below the trunk's top at 1.4 * s and hides it.
void Tree(Decor& d, float x, float z, float s, const std::string& leaf) {
    d.Add(Piece("Trunk", CylMesh(0.18f * s, 1.4f * s), "#7a5232", x, 0.7f * s, z));
    d.Add(Piece("Crown", SphereMesh(1.0f * s), leaf, x, 1.9f * s, z));
}
// The cone is 2.4 * s high round a middle at 2.0 * s, so it starts at 0.8 * s, exactly where the
// trunk ends.
void Pine(Decor& d, float x, float z, float s) {
    d.Add(Piece("PineTrunk", CylMesh(0.15f * s, 0.8f * s), "#6b4a2d", x, 0.4f * s, z));
    d.Add(Piece("Pine", ConeMesh(0.9f * s, 2.4f * s), "#2f7d46", x, 2.0f * s, z));
}
void Building(Decor& d, float x, float z, float w, float h, float depth, const std::string& wall,
              const std::string& roof, const std::string& window) {
    d.Add(Block("Building", x, z, w, h, depth, wall));
    d.Add(Piece("Roof", BoxMesh(w + 0.3f, 0.3f, depth + 0.3f), roof, x, h + 0.15f, z));
    // Windows go only on the wall that looks towards the map: the right one for a building at
    // negative x, else the left. The offset of 0.02 leaves the 0.06 thick panes sunk by 0.01, so
    // no two surfaces coincide.
    const float face = x < 0 ? x + w * 0.5f + 0.02f : x - w * 0.5f - 0.02f;
    // Rows start at 1.5 and stop 0.8 below the top. A campus building 6.5 high and 14 deep gets
    // rows at 1.5, 3.3 and 5.1 with 7 windows each, 21 in all, while a wall 4 high gets a single
    // row.
    for (float wy = 1.5f; wy < h - 0.8f; wy += 1.8f) {
        for (float wz = z - depth * 0.5f + 1.2f; wz < z + depth * 0.5f - 0.8f; wz += 1.8f) {
            d.Add(Piece("Window", BoxMesh(0.06f, 0.9f, 0.8f), window, face, wy, wz, 0.0f, "flat"));
        }
    }
}

// --- Map shell -----------------------------------------------------------------------------------
struct Look {
    std::string name;
    std::string groundA, groundB;
    float tile = 2.0f;
    std::string wall;
    std::string wallTop;
    // Prop names as the prop folder knows them, without a prefix. Layouter::Place deals them out
    // in turn, so a list may be empty only where the level asks for none of that tier.
    std::vector<std::string> tier1, tier2, tier3;
    // Called once for each map, with the length, after the walls and pads have added their pieces
    // to the same Decor.
    std::function<void(Decor&, float length)> decorate;
};

// A solid collider carries no "isTrigger" key. The centre is relative to the node that holds the
// component.
Json Collider(Json shape, Json center = V(0, 0, 0), bool trigger = false) {
    Json c{{"type", "Collider"}, {"shape", std::move(shape)}, {"center", std::move(center)}};
    if (trigger) c["isTrigger"] = true;
    return c;
}

// A wall: its collider, and its body and cap drawn with the map's fixed pieces.
Json Wall(const std::string& name, float x, float z, float w, float d, const Look& look, Decor& drawn) {
    const float h = map::kWallHeight;
    // The body is made round x = 0 and z = 0 and moved by Add, while the collider sits on a node
    // at (x, 0, z). Both raise the middle to half the height, so what is drawn and what blocks
    // coincide. The cap stands out by 0.05 on each side.
    drawn.Add(Piece("Body", BoxMesh(w, h, d), look.wall, 0, h * 0.5f, 0), x, z);
    drawn.Add(Piece("Cap", BoxMesh(w + 0.1f, 0.12f, d + 0.1f), look.wallTop, 0, h + 0.06f, 0), x, z);
    return Json{
        {"name", name},
        {"position", V(x, 0, z)},
        {"tag", "Wall"},
        {"components",
         Json::array({Collider(Json{{"kind", "box"}, {"size", V(w, h, d)}}, V(0, h * 0.5f, 0))})}};
}

// A pad: a trigger volume, and its markings drawn with the map's fixed pieces: a coloured disc with a white
// rim and an icon of flat shapes.
Json Pad(const std::string& name, const map::Pad& pad, const std::string& colour, Json behaviour, Json icon,
         Decor& drawn, Json children = Json::array()) {
    // The rim reaches from the ground to 0.05 and the disc to 0.07, so the coloured top lies above
    // the white one and a white edge 0.22 wide stays in view.
    drawn.Add(Piece("Rim", CylMesh(pad.radius, 0.05f, 40), "#ffffff", 0, 0.025f, 0, 0, "flat"), pad.x, pad.z);
    drawn.Add(Piece("Disc", CylMesh(pad.radius - 0.22f, 0.07f, 40), colour, 0, 0.035f, 0, 0, "flat"), pad.x,
              pad.z);
    // The icon is never a child of the pad: its pieces move into the map's scenery, so they must
    // come from Piece and be laid out round the pad's centre.
    drawn.AddAll(icon, pad.x, pad.z);
    // The trigger has exactly the drawn rim's radius and rises 1.0 from the ground.
    Json node{{"name", name},
              {"position", V(pad.x, 0, pad.z)},
              {"tag", "Pad"},
              {"components",
               Json::array({Collider(Json{{"kind", "cylinder"}, {"radius", pad.radius}, {"height", 1.0f}},
                                     V(0, 0.5f, 0), true),
                            std::move(behaviour)})}};
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

// The pieces are stepped in height so that overlapping ones do not share a surface: the second
// note starts at 0.125, where the first ends, the coin reaches 0.22 and its mark 0.23.
Json SellingIcon() {
    // A pile of green notes and a gold coin, all of it low enough for the hole's opening to cut through.
    return Json::array(
        {Piece("Note", BoxMesh(1.3f, 0.05f, 0.7f), "#2f9e44", -0.2f, 0.1f, 0.1f, 15, "flat"),
         Piece("Note2", BoxMesh(1.3f, 0.05f, 0.7f), "#37b24d", 0.1f, 0.15f, -0.15f, -20, "flat"),
         Piece("Coin", CylMesh(0.45f, 0.08f, 24), "#fcc419", 0.6f, 0.18f, 0.5f, 0, "flat"),
         Piece("CoinMark", BoxMesh(0.12f, 0.02f, 0.5f), "#e67700", 0.6f, 0.22f, 0.5f, 0, "flat")});
}
Json UpgradeIcon() {
    // A white arrow pointing into the map.
    return Json::array({Piece("Shaft", BoxMesh(0.5f, 0.05f, 1.2f), "#ffffff", 0, 0.1f, -0.4f, 0, "flat"),
                        Piece("Head", CylMesh(0.85f, 0.05f, 3), "#ffffff", 0, 0.1f, 0.45f, -90, "flat")});
}
Json ShopIcon() {
    // A shopping bag with a handle.
    return Json::array({Piece("Bag", BoxMesh(1.1f, 0.05f, 1.0f), "#ffffff", 0, 0.1f, -0.15f, 0, "flat"),
                        Piece("Handle", Json{{"kind", "torus"}, {"radius", 0.32f}, {"innerRadius", 0.07f}},
                              "#ffffff", 0, 0.1f, 0.45f, 0, "flat")});
}

// Builds the walls and pads first, then the decoration, and only then the scenery node, since all
// three feed the same Decor. Nodes refer to each other by path from the map's root, so the names
// used below are part of the contract with the components.
Json MapTemplate(const std::string& name, const Look& look, float length, bool seasonal,
                 const std::string& note) {
    // The order matters: entry 0 is the selling pad, 1 the upgrading pad and 2 the shop.
    const auto pads = map::Pads();
    const float half = map::kHalfWidth;
    const float gap = map::kGateHalfWidth;
    const float t = map::kWallThickness;
    Decor decor;
    // The side walls stand just outside the playable width and run from -t to length + t, so they
    // cover the corners as well.
    Json walls = Json::array({
        Wall("WallLeft", -half - t * 0.5f, length * 0.5f, t, length + 2 * t, look, decor),
        Wall("WallRight", half + t * 0.5f, length * 0.5f, t, length + 2 * t, look, decor),
    });
    // Each end wall is two pieces that run from the gate's edge to the outer face of the side
    // wall. An opening twice the gate's half width stays free in the middle.
    const float segment = half + t - gap;
    // The walls' middles lie half a thickness outside each end, so only the start's z is negative
    // and its sign can choose the name.
    for (const float z : {-t * 0.5f, length + t * 0.5f}) {
        const std::string side = z < 0 ? "Start" : "End";
        walls.push_back(Wall("Wall" + side + "L", -gap - segment * 0.5f, z, segment, t, look, decor));
        walls.push_back(Wall("Wall" + side + "R", gap + segment * 0.5f, z, segment, t, look, decor));
    }

    // Six piles in two rows, listed so that piles taken one after the other stand apart.
    Json stacks = Json::array();
    // The column follows i modulo 3 and the row i modulo 2: 0 stands at (-1, 1.45), 1 at (0,
    // 0.55), 2 at (1, 1.45) and 3 at (-1, 0.55). The pattern repeats after six, so a seventh pile
    // would stand inside the first.
    for (int i = 0; i < map::kMoneyPiles; ++i) {
        const float x = -1.0f + static_cast<float>(i % 3);
        const float z = (i % 2 == 0) ? 1.45f : 0.55f;
        stacks.push_back(Json{{"name", "MoneyStack" + std::to_string(i)},
                              {"position", V(x, 0, z)},
                              {"components", Json::array({Json{{"type", "MoneyStack"}}})}});
    }
    // These markers become children of the pad beside the piles. They are positioned relative to
    // the pad's centre and looked up by the paths in the selling component below.
    stacks.push_back(Json{{"name", "Drop"}, {"position", V(0, 0.5f, 0)}});
    stacks.push_back(Json{{"name", "MoneyFrom"}, {"position", V(0, 1.0f, -0.8f)}});
    stacks.push_back(Json{{"name", "MoneyTo"}, {"position", V(0, 2.0f, 0.4f)}});
    stacks.push_back(Json{{"name", "MoneyPool"}});
    stacks.push_back(Json{{"name", "Sparks"},
                          {"position", V(0, 0.6f, 0)},
                          {"components", Json::array({Json{{"type", "ParticleController"}}})}});
    // Each path starts with the pad's node name, so it breaks if "SellingSite" or one of the
    // markers above is renamed on one side only.
    Json selling{{"type", "SellingSiteBehavior"},
                 {"obstacleToTarget", "SellingSite/Drop"},
                 {"moneyFromTarget", "SellingSite/MoneyFrom"},
                 {"moneyToTarget", "SellingSite/MoneyTo"},
                 {"moneyPoolTransform", "SellingSite/MoneyPool"},
                 {"moneyObject", kMoneyBundle}};
    // The component type is the only thing that the seasonal flag changes in a map. Colours and
    // decoration come from the look.
    Json upgrade{{"type", seasonal ? "HalloweenUpgradingSiteBehavior" : "UpgradingSiteBehavior"}};

    const float groundHalfX = half + map::kGroundMargin;
    // Behind the start the drawn ground runs on further, so a grown hole's camera near the start still sees
    // ground at the bottom of the picture (nothing stands behind a map; the next map's preview lies ahead).
    const float groundHalfZ = (length + map::kGroundMargin + map::kGroundMarginBehind) * 0.5f;
    // With the half length above, the patch runs from -kGroundMarginBehind to length +
    // kGroundMargin: the centre minus the half length leaves the first, their sum the second.
    // Changing one formula alone would shift both ends.
    const float groundCentreZ = (length + map::kGroundMargin - map::kGroundMarginBehind) * 0.5f;
    // The drawn ground runs on well past the walls; the solid ground stops just beyond them, so the next
    // map's preview, scaled up beyond the exit, never holds up props of this map through its own ground.
    const float solidHalfZ = length * 0.5f + map::kSolidGroundMargin;
    // The solid ground is a box 1 thick with its middle at -0.5, so its top is exactly at height
    // 0, the level that walls, pads and props are placed on.
    Json children = Json::array({
        Json{{"name", "Ground"},
             {"tag", "Ground"},
             {"position", V(0, -0.5f, length * 0.5f)},
             {"components", Json::array({Collider(
                                Json{{"kind", "box"}, {"size", V(2 * groundHalfX, 1, 2 * solidHalfZ)}})})}},
        Json{{"name", "Platform"},
             {"components", Json::array({Json{{"type", "GroundPatch"},
                                              {"halfSize", Json::array({groundHalfX, groundHalfZ})},
                                              {"offset", Json::array({0.0f, groundCentreZ})},
                                              {"colorA", look.groundA},
                                              {"colorB", look.groundB},
                                              {"tileSize", look.tile}}})}},
        Json{{"name", "Walls"}, {"children", walls}},
        Pad("SellingSite", pads[0], "#2b8a3e", selling, SellingIcon(), decor, stacks),
        Pad("UpgradingSite", pads[1], "#1971c2", upgrade, UpgradeIcon(), decor),
        Pad("ShopSite", pads[2], "#ae3ec9", Json{{"type", "ShoppingSiteBehavior"}}, ShopIcon(), decor),
        Json{{"name", "StartPoint"}, {"position", V(0, 0, 0)}},
        Json{{"name", "EndPoint"}, {"position", V(0, 0, length)}},
        Json{{"name", "LevelStartPoint"}, {"position", V(map::kStart.x, 0, map::kStart.y)}},
        Json{{"name", "LevelEndPoint"}, {"position", V(0, 0, length - map::kExitInset)}},
        Json{{"name", "ObstacleHolder"}},
    });
    // The look's pieces have to be in before the next line, because the scenery node is a copy and
    // later additions would not appear in it.
    look.decorate(decor, length);
    children.push_back(decor.Node(name));
    // The values are names of the children above or of templates that Run writes to their own
    // files, such as "bridge_piece" and the confetti. "ObstacleHolder" is an empty node here, as
    // the props live in a separate layout file.
    Json controller{{"type", "MapController"},
                    {"obstacleHolderTransform", "ObstacleHolder"},
                    {"bridgePiece", "bridge_piece"},
                    {"confetti", kConfetti},
                    {"gradient", Json::array({"#ff6b6b", "#ffd43b", "#51cf66", "#339af0", "#cc5de8"})},
                    {"tmpMat", "flat"},
                    {"startPoint", "StartPoint"},
                    {"endPoint", "EndPoint"},
                    {"levelTransitionStartPoint", "LevelStartPoint"},
                    {"levelTransitionEndPoint", "LevelEndPoint"},
                    {"sellingPad", "SellingSite"},
                    {"upgradePad", "UpgradingSite"},
                    {"groundCollider", "Ground"},
                    {"platformMesh", "Platform"}};
    (void)note;
    return Json{{"name", name}, {"components", Json::array({controller})}, {"children", children}};
}

// --- Looks ---------------------------------------------------------------------------------------
const float kOut = map::kHalfWidth + map::kWallThickness;  // just outside the walls

void StreetDecor(Decor& d, float length, bool evening) {
    // Pavements outside the walls, a road with markings inside, town houses beyond.
    for (const float side : {-1.0f, 1.0f}) {
        // The pavement reaches 4 beyond both ends of the map. It is 3 wide from the wall outwards,
        // so its far edge meets the house fronts.
        d.Add(Flat("Pavement", side * (kOut + 1.5f), length * 0.5f, 3.0f, length + 8, "#c9c9c9", 0.015f));
        // Houses 8 deep at steps of 9 leave gaps of 1 between them.
        for (float z = 4; z < length - 2; z += 9) {
            const float w = 5.0f;
            // Varies the height from 4 to just under 8.8 without a random draw, so the street is
            // the same on each run. At z = 4 the remainder is 1.48 and the house 6.37 high; at z =
            // 13 it is 1.81 and the height 6.9.
            const float h = 4.0f + std::fmod(z * 0.37f, 3.0f) * 1.6f;
            static const char* walls[] = {"#e8a87c", "#c38d9e", "#85cdca", "#e27d60", "#f3d250"};
            // The step of 9 walks the colours backwards: z = 4, 13, 22, 31 and 40 choose entries
            // 4, 3, 2, 1 and 0. Both sides of the street get the same house at the same z.
            Building(d, side * (kOut + 3.0f + w * 0.5f), z + 4.5f, w, h, 8.0f, walls[static_cast<int>(z) % 5],
                     evening ? "#343a40" : "#6c4f3d", evening ? "#ffe066" : "#a5d8ff");
        }
    }
}

void ParkDecor(Decor& d, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = 1; z < length; z += 4.5f) {
            if (static_cast<int>(z) % 3 == 0) {
                Pine(d, side * (kOut + 2.0f + std::fmod(z, 2.0f)), z, 1.2f);
            } else {
                // Distance and size follow z by remainders: at z = 1 the tree stands 3.2 outside
                // the wall with a scale of 1.23. The distance stays from 2.5 to below 5 and the
                // scale from 1.1 to below 1.6.
                Tree(d, side * (kOut + 2.5f + std::fmod(z * 0.7f, 2.5f)), z,
                     1.1f + std::fmod(z * 0.13f, 0.5f), "#40c057");
            }
        }
        d.Add(Piece("Hedge", BoxMesh(1.2f, 0.9f, length + 1), "#2f9e44", side * (kOut + 0.6f), 0.45f,
                    length * 0.5f));
    }
}

void HarbourDecor(Decor& d, float length) {
    // Sea on the right beyond a quay edge, warehouses and cranes on the left.
    d.Add(Flat("Sea", kOut + 9.0f, length * 0.5f, 18.0f, length + 16, "#1c7ed6", 0.02f));
    d.Add(Piece("QuayEdge", BoxMesh(0.6f, 0.3f, length + 2), "#868e96", kOut + 0.3f, 0.15f, length * 0.5f));
    // One ship every 14, each 8 long. The hull's top is at 1.2, which is where the cabin starts.
    for (float z = 6; z < length; z += 14) {
        d.Add(Piece("Hull", BoxMesh(3.0f, 1.2f, 8.0f), "#c92a2a", kOut + 6.0f, 0.6f, z));
        d.Add(Piece("Cabin", BoxMesh(2.0f, 1.4f, 2.5f), "#f8f9fa", kOut + 6.0f, 1.9f, z - 1.5f));
        // Gives four bollards for each ship, at -4.5, -1.5, 1.5 and 4.5 from its middle. The end
        // is 5.0 so that the last one is safely included.
        for (float z2 = z - 4.5f; z2 < z + 5.0f; z2 += 3.0f)
            d.Add(Piece("Bollard", CylMesh(0.2f, 0.5f, 12), "#343a40", kOut + 0.8f, 0.25f, z2));
    }
    // Warehouses 10 deep at steps of 12 leave 2 between them, and the roof stands out by 0.2 on
    // each side.
    for (float z = 2; z < length; z += 12) {
        d.Add(Block("Warehouse", -(kOut + 4.5f), z + 5.0f, 7.0f, 5.0f, 10.0f,
                    static_cast<int>(z) % 2 == 0 ? "#5c7cfa" : "#adb5bd"));
        d.Add(Piece("WarehouseRoof", BoxMesh(7.4f, 0.4f, 10.4f), "#495057", -(kOut + 4.5f), 5.2f, z + 5.0f));
    }
    // The arm lies on the top of the leg, at 9.0, and reaches further one way than the other: from
    // z - 1.5 to z + 7.5.
    for (float z = 10; z < length; z += 26) {
        d.Add(Block("CraneLeg", -(kOut + 1.0f), z, 0.5f, 9.0f, 0.5f, "#fab005"));
        d.Add(Piece("CraneArm", BoxMesh(0.5f, 0.5f, 9.0f), "#fab005", -(kOut + 1.0f), 9.0f, z + 3.0f));
    }
}

void FarmDecor(Decor& d, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        // Four rows on each side, 1.6 apart, starting 2 outside the wall.
        for (int row = 0; row < 4; ++row) {
            d.Add(Flat("Furrow", side * (kOut + 2.0f + row * 1.6f), length * 0.5f, 0.8f, length + 6,
                       "#8c5a2b", 0.015f));
            // Each row starts 0.5 later than the one before, which staggers the plants. They all
            // share one sphere, so Decor::Node keeps them apart once there are enough, although
            // the rows alternate in colour.
            for (float z = 1.0f + row * 0.5f; z < length; z += 2.2f)
                d.Add(Piece("Crop", SphereMesh(0.35f), row % 2 == 0 ? "#94d82d" : "#fab005",
                            side * (kOut + 2.0f + row * 1.6f), 0.3f, z));
        }
    }
    const float barnX = -(kOut + 12.0f);
    for (float z = 12; z < length; z += 40) {
        d.Add(Block("Barn", barnX, z, 6.0f, 4.0f, 8.0f, "#c92a2a"));
        d.Add(Piece("BarnRoof", CylMesh(3.6f, 8.4f, 3), "#495057", barnX, 4.6f, z, 0));
        d.Add(Piece("Silo", CylMesh(1.4f, 7.0f, 24), "#dee2e6", barnX + 5.0f, 3.5f, z + 3.0f));
        // The sphere has the silo's radius and its middle at the silo's top, so its upper half
        // makes the dome.
        d.Add(Piece("SiloTop", SphereMesh(1.4f), "#adb5bd", barnX + 5.0f, 7.0f, z + 3.0f));
    }
    for (float z = 8; z < length - 4; z += 15)
        d.Add(Piece("HayBale", CylMesh(0.6f, 1.0f, 20), "#f2c94c", kOut + 11.0f, 0.6f, z));
}

void CampusDecor(Decor& d, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        // Blocks 14 deep at steps of 16 leave 2 between them.
        for (float z = 0; z < length; z += 16) {
            Building(d, side * (kOut + 5.0f), z + 8.0f, 8.0f, 6.5f, 14.0f, "#b35c44", "#5f3dc4", "#e7f5ff");
        }
        for (float z = 3; z < length; z += 8) Tree(d, side * (kOut + 0.9f), z, 0.7f, "#51cf66");
    }
    d.Add(Piece("FlagPole", CylMesh(0.08f, 7.0f, 10), "#dee2e6", -(kOut + 1.5f), 3.5f, 14.0f));
    // The cloth starts at z = 14.05, inside the pole's radius of 0.08, so it looks attached. Its
    // upper edge at 6.9 stays under the pole's top at 7.0.
    d.Add(Piece("Flag", BoxMesh(0.05f, 1.0f, 1.6f), "#f03e3e", -(kOut + 1.5f), 6.4f, 14.85f));
}

void MarketDecor(Decor& d, float length) {
    static const char* awnings[] = {"#ff6b6b", "#ffa94d", "#4dabf7", "#69db7c", "#da77f2"};
    for (const float side : {-1.0f, 1.0f}) {
        int i = 0;
        // The counter runs beside z to choose colours, because z grows by 5.5 and its whole part
        // does not alternate evenly.
        for (float z = 2; z < length; z += 5.5f, ++i) {
            const float x = side * (kOut + 2.2f);
            d.Add(Block("Stall", x, z, 3.0f, 1.1f, 4.0f, "#a0522d"));
            // Four stripes of 1.1 make an awning 4.4 long over a stall of 4, so it hangs over by
            // 0.2 at both ends. White takes every second stripe.
            for (int stripe = 0; stripe < 4; ++stripe)
                d.Add(Piece("Awning", BoxMesh(3.4f, 0.12f, 1.1f),
                            stripe % 2 == 0 ? awnings[i % 5] : "#ffffff", x, 2.4f,
                            z - 1.65f + stripe * 1.1f));
            // Subtracting side * 1.5 moves the post to the edge nearest the map on either side.
            d.Add(Block("Post", x - side * 1.5f, z - 1.9f, 0.12f, 2.4f, 0.12f, "#343a40"));
            // The fruit sinks 0.1 into the stall, whose top is at 1.1. The colours alternate from
            // stall to stall, but the mesh is the same for all of them.
            d.Add(Piece("Fruit", SphereMesh(0.35f), i % 2 == 0 ? "#fa5252" : "#fcc419", x, 1.35f, z - 0.6f));
            d.Add(Piece("Fruit", SphereMesh(0.35f), i % 2 == 0 ? "#82c91e" : "#fd7e14", x, 1.35f, z + 0.6f));
        }
        for (float z = 0; z < length; z += 12)
            Building(d, side * (kOut + 8.0f), z + 6.0f, 5.0f, 7.0f, 11.0f, "#f4e1c1", "#c0392b", "#74c0fc");
    }
}

void FestivalDecor(Decor& d, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = 2; z < length; z += 6) {
            // The step of 6 makes the colours alternate: z = 2 leaves remainder 2, z = 8 leaves 0,
            // z = 14 leaves 2 again. The string's end at 2.6 reaches just into the balloon, whose
            // underside is at 2.5.
            d.Add(Piece("Balloon", SphereMesh(0.7f), static_cast<int>(z) % 4 == 0 ? "#ff8787" : "#74c0fc",
                        side * (kOut + 1.5f), 3.2f, z));
            d.Add(Piece("String", CylMesh(0.02f, 2.6f, 6), "#f8f9fa", side * (kOut + 1.5f), 1.3f, z));
        }
        d.Add(Piece("Tent", ConeMesh(3.5f, 4.0f, 12), "#f59f00", side * (kOut + 7.0f), 2.0f, length * 0.5f));
    }
}

void HalloweenDecor(Decor& d, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = 3; z < length; z += 7) {
            const float x = side * (kOut + 1.8f);
            // The pumpkin's middle at 0.5 is below its radius of 0.6, so it sits slightly in the
            // ground. Its top at 1.1 holds the stem, which runs from 1.0 to 1.3.
            d.Add(Piece("Pumpkin", SphereMesh(0.6f), "#fd7e14", x, 0.5f, z));
            d.Add(Piece("Stem", CylMesh(0.08f, 0.3f, 8), "#2b8a3e", x, 1.15f, z));
            d.Add(Piece("Tombstone", BoxMesh(0.9f, 1.3f, 0.25f), "#868e96", side * (kOut + 4.5f), 0.65f,
                        z + 2.5f));
        }
        for (float z = 0; z < length; z += 9) {
            d.Add(Piece("DeadTree", CylMesh(0.2f, 3.5f, 8), "#3b2f2f", side * (kOut + 7.0f), 1.75f, z));
            d.Add(Piece("Branch", BoxMesh(1.8f, 0.15f, 0.15f), "#3b2f2f", side * (kOut + 7.0f), 2.8f, z, 30));
        }
    }
}

// The order is part of the contract: kLevelLook refers to these by index, Run builds the festival
// from entry 1, and RunScale takes entry 0. A new look belongs at the end. The values of each
// follow the field order of Look.
std::vector<Look> Looks() {
    return {
        {"town street",
         "#8a9199",
         "#7f868e",
         2.0f,
         "#adb5bd",
         "#e9ecef",
         {"traffic_cone", "fire_hydrant", "trash_bin", "street_lamp", "mailbox"},
         {"car", "taxi", "kiosk"},
         {"bus", "shop", "truck"},
         [](Decor& d, float l) { StreetDecor(d, l, false); }},
        {"park",
         "#7cc35a",
         "#6fb24f",
         2.5f,
         "#5c940d",
         "#74b816",
         {"park_bench", "potted_plant", "trash_bin", "street_lamp"},
         {"tree", "fountain", "picnic_table"},
         {"house", "water_tower"},
         ParkDecor},
        {"harbour",
         "#b8b2a7",
         "#aca598",
         3.0f,
         "#495057",
         "#ffd43b",
         {"barrel", "wooden_crate", "traffic_cone"},
         {"boat", "car", "kiosk"},
         {"truck", "water_tower"},
         HarbourDecor},
        {"farm",
         "#a9c96b",
         "#9bbd5c",
         3.0f,
         "#e8cfa4",
         "#b08968",
         {"wooden_crate", "barrel", "potted_plant"},
         {"tree", "picnic_table"},
         {"house", "water_tower", "truck"},
         FarmDecor},
        {"campus",
         "#8fce6d",
         "#84c262",
         2.0f,
         "#a5432c",
         "#dee2e6",
         {"park_bench", "street_lamp", "trash_bin", "potted_plant", "mailbox"},
         {"tree", "kiosk", "car"},
         {"bus", "shop"},
         CampusDecor},
        {"market",
         "#e3c9a0",
         "#d8bc90",
         1.5f,
         "#8d6e63",
         "#f4a261",
         {"wooden_crate", "barrel", "potted_plant", "trash_bin"},
         {"kiosk", "picnic_table", "taxi"},
         {"shop", "truck"},
         MarketDecor},
        {"town street at dusk",
         "#6d737b",
         "#646a72",
         2.0f,
         "#868e96",
         "#ffd43b",
         {"traffic_cone", "fire_hydrant", "mailbox", "street_lamp"},
         {"taxi", "car", "kiosk"},
         {"bus", "truck", "shop"},
         [](Decor& d, float l) { StreetDecor(d, l, true); }},
    };
}

// Which look each designed level wears.
constexpr int kLevelLook[] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 5};

// --- Layouts -------------------------------------------------------------------------------------
struct Placed {
    // The name is kept without a prefix, which ToJson adds. The radius includes the slack, so
    // later distance tests widen both footprints.
    std::string prop;
    float x, z, rotY, radius;
};

// Places props one by one at random and remembers each, so that later ones keep clear. Calls to
// Place add to the same layout and the order of calls matters: what an earlier call put down is an
// obstacle to the next. ToJson then writes the result in placing order.
class Layouter {
public:
    // `slack` widens every footprint while placing, so positions written to a hundredth still keep the rules.
    Layouter(const fs::path& propFolder, float length, std::uint64_t seed, float slack = 0.0f)
        : propFolder_(propFolder), length_(length), random_(seed), slack_(slack) {}

    // The description is loaded once for each kind and the radius kept, since a layout may hold
    // hundreds of the same prop. The slack is not included here.
    float Radius(const std::string& prop) {
        auto known = radii_.find(prop);
        if (known != radii_.end()) return known->second;
        const float r = map::FootprintRadius(PropDescription::Load(propFolder_, prop));
        radii_.emplace(prop, r);
        return r;
    }

    // Gives up with false at the first prop that finds no place, and keeps those placed before it.
    // A caller should therefore drop the whole layout on false.
    bool Place(const std::vector<std::string>& props, int count, float zFrom, float zTo) {
        for (int i = 0; i < count; ++i) {
            // Deals the kinds out in turn: 7 props of 3 kinds give 3, 2 and 2. With a count above
            // 0 the list must not be empty, or the remainder has no divisor.
            const std::string& prop = props[static_cast<std::size_t>(i) % props.size()];
            const float r = Radius(prop) + slack_;
            bool done = false;
            // Starts afresh for each prop, so one that needed a longer stretch does not loosen the
            // range for the next.
            float zEnd = zTo;
            for (int attempt = 0; attempt < 4000 && !done; ++attempt) {
                // After every 500 failures the far end moves 2 further, up to 4 short of the map's
                // end. Within 4000 attempts this happens at most 7 times, at 500 to 3500, so a
                // prop can land up to 14 beyond the range asked for. The near end never moves.
                if (attempt > 0 && attempt % 500 == 0) zEnd = std::min(zEnd + 2.0f, length_ - 4.0f);
                // The range is for the prop's centre and leaves room for its radius and the wall's
                // clearance. It must stay positive, so a footprint has to be smaller than the half
                // width less the clearance.
                const float limit = map::kHalfWidth - map::kWallClearance - r;
                const float x = random_.Range(-limit, limit);
                const float z = random_.Range(zFrom, zEnd);
                // The fixed obstacles are tested before the search among placed props. A rejected
                // attempt has still used two draws, so a change to any of these rules alters every
                // later position made from the same seed.
                if (!map::ClearOfPads(x, z, r) || !map::ClearOfExit(x, z, r, length_) ||
                    z - r < map::kWallClearance || z + r > length_ - map::kWallClearance)
                    continue;
                if (!Free(x, z, r)) continue;
                // Has to run before the push_back, because the current size is the index that the
                // new prop is about to take.
                File(placed_.size(), z, r);
                // Props turn in steps of 15 degrees. The footprint is a circle, so the angle needs
                // no further test for room.
                placed_.push_back({prop, x, z, 15.0f * static_cast<float>(random_.Range(0, 24)), r});
                done = true;
            }
            if (!done) return false;
        }
        return true;
    }

    Json ToJson(const std::string& name, const std::string& prefix, const std::string& note) const {
        Json children = Json::array();
        std::vector<int> counters;
        std::vector<std::string> seen;
        for (const Placed& p : placed_) {
            int n = 0;
            // Counts the earlier props of the same kind to number this one: "car (0)", "car (1)".
            // It scans all names so far, so the work grows with the square of the layout's size.
            for (const std::string& s : seen) n += s == p.prop ? 1 : 0;
            seen.push_back(p.prop);
            // Moves each coordinate by up to 0.005, for example 3.14159 to 3.14. This shift is
            // what kRoundingSlack is derived from.
            const auto round2 = [](float v) { return std::round(v * 100.0f) / 100.0f; };
            // Only the template carries the prefix: a seasonal pumpkin refers to
            // "halloween_pumpkin" but is named "pumpkin (0)".
            children.push_back(Json{{"template", prefix + p.prop},
                                    {"name", p.prop + " (" + std::to_string(n) + ")"},
                                    {"position", V(round2(p.x), 0, round2(p.z))},
                                    {"rotation", V(0, p.rotY, 0)},
                                    {"scale", V(1, 1, 1)}});
        }
        (void)note;
        return Json{{"name", name}, {"children", children}};
    }

private:
    // Placed props are filed in bands of z, so a dense layout of thousands checks only its neighbours.
    static constexpr float kBand = 4.0f;
    // z = 9.5 falls in band 2. Negative values, which a search near the start can ask for, are
    // raised to band 0.
    int BandOf(float z) const { return std::max(0, static_cast<int>(z / kBand)); }
    // A prop is filed once, under the band of its centre, even if its footprint spans several. The
    // widest radius is kept up to date here because Free relies on it to look far enough.
    void File(std::size_t index, float z, float r) {
        const auto band = static_cast<std::size_t>(BandOf(z));
        if (bands_.size() <= band) bands_.resize(band + 1);
        bands_[band].push_back(index);
        maxRadius_ = std::max(maxRadius_, r);
    }
    bool Free(float x, float z, float r) {
        // Any placed footprint that could reach this one lies within the widest radius plus the gap.
        const float reach = r + maxRadius_ + map::kPropGap;
        // With a reach of 5 at z = 18 the search covers z = 13 to 23, which is bands 3 to 5.
        const int from = BandOf(z - reach);
        const int to = BandOf(z + reach);
        // The bands grow only as props are filed, so the search may ask for bands that do not
        // exist yet. These hold nothing and are skipped.
        for (int band = from; band <= to && band < static_cast<int>(bands_.size()); ++band) {
            for (std::size_t i : bands_[static_cast<std::size_t>(band)]) {
                const Placed& p = placed_[i];
                // Exactly the required gap is still accepted, as only a smaller distance counts as
                // a clash.
                if (std::hypot(p.x - x, p.z - z) < p.radius + r + map::kPropGap) return false;
            }
        }
        return true;
    }

    fs::path propFolder_;
    float length_;
    Random random_;
    float slack_;
    // Entries are only ever appended, so the indices held in bands_ stay valid.
    std::vector<Placed> placed_;
    std::map<std::string, float> radii_;
    std::vector<std::vector<std::size_t>> bands_;
    float maxRadius_ = 0.0f;
};

// The three tiers share one Layouter, so each keeps clear of the ones before it. The output is
// written only on success and is left as it was when a tier does not fit.
bool MakeLayout(const fs::path& propFolder, const Look& look, float length, std::uint64_t seed, int t1,
                int t2, int t3, const std::string& name, const std::string& prefix, Json& out) {
    Layouter layouter(propFolder, length, seed);
    // Biggest first, deepest in; the small ones fill the stretch nearest the start.
    if (!layouter.Place(look.tier3, t3, length * 0.58f, length - map::kExitInset - 4.0f)) return false;
    // The stretches overlap on purpose: on a map 100 long the large props start at z = 58 and the
    // middle ones take 32 to 82. Placing the large ones while the map is empty matters, since
    // scattered small props could leave no gap wide enough.
    if (!layouter.Place(look.tier2, t2, length * 0.32f, length * 0.82f)) return false;
    if (!layouter.Place(look.tier1, t1, map::kFirstPropZ,
                        map::kFirstPropZ + (length - map::kFirstPropZ) * 0.5f))
        return false;
    out = layouter.ToJson(name, prefix,
                          "Props of " + name + ": " + std::to_string(t1) + " of tier one, " +
                              std::to_string(t2) + " of tier two, " + std::to_string(t3) +
                              " of tier three (" + look.name + ")");
    return true;
}

// Pretty, but a node whose members are all plain values or short lists stays on one line, so a map
// reads one piece per line.
bool Flat(const Json& json) {
    // A plain value never needs a line of its own.
    if (!json.is_object() && !json.is_array()) return true;
    for (const auto& item : json) {
        if (item.is_object()) {
            // A nested object must itself be flat and have at most four members. This keeps a
            // small mesh description on its parent's line, while a fuller node gets its own lines.
            if (!Flat(item) || item.size() > 4) return false;
        } else if (item.is_array()) {
            // Inside a nested list only the structured elements are tested, so a position of three
            // numbers never forces a break.
            for (const auto& inner : item) {
                if (inner.is_structured() && !Flat(inner)) return false;
            }
        }
    }
    // The compact text of the whole node decides last: 150 characters or more are split even when
    // the members are simple.
    return json.dump().size() < 150;
}

// Floats written with at most three decimals.
Json Rounded(const Json& json) {
    if (json.is_number_float()) {
        // A float such as 0.1f is held as the double 0.10000000149 and would be written with all
        // its digits. Rounding as a double brings it to 0.1.
        const double r = std::round(json.get<double>() * 1000.0) / 1000.0;
        // Whole values become integers, so 2.0 is written as 2. The bound keeps the conversion
        // well inside the integer's range, and larger values stay floating.
        if (r == std::floor(r) && std::abs(r) < 1e9) return Json(static_cast<long long>(r));
        return Json(r);
    }
    if (!json.is_structured()) return json;
    // The container's kind is set before filling, so an empty object or list stays what it was
    // instead of turning into null. Keys keep their order.
    Json out = json.is_object() ? Json::object() : Json::array();
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (json.is_object()) {
            out[it.key()] = Rounded(*it);
        } else {
            out.push_back(Rounded(*it));
        }
    }
    return out;
}

// Either puts the node on one line or opens it and calls itself for each member. The depth is the
// indentation of the node's own brackets, and members stand one step of two spaces further in.
void Dump(std::ostream& out, const Json& json, int depth) {
    if (Flat(json)) {
        out << json.dump();
        return;
    }
    const std::string pad(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const bool object = json.is_object();
    out << (object ? "{\n" : "[\n");
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // The comma goes before each member except the first, so none is left after the last.
        out << (first ? "" : ",\n") << pad;
        first = false;
        // Passing the key through the JSON writer adds the quotes and any escapes it needs.
        if (object) out << Json(it.key()).dump() << ": ";
        Dump(out, *it, depth + 1);
    }
    out << "\n" << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (object ? "}" : "]");
}

// Writes one file and says so: a line per map or layout shows how far the generator got.
void Write(const fs::path& path, const Json& json) {
    // An existing file of that name is replaced. The folder must exist already, which Run and
    // RunScale see to before their first call.
    std::ofstream out(path);
    // Rounding comes first so that the decision about one line measures the text as it will be
    // written.
    Dump(out, Rounded(json), 0);
    out << "\n";
    const auto children = json.find("children");
    std::cout << "sinkhole_map_content: wrote " << path.parent_path().filename().string() << "/"
              << path.filename().string();
    if (children != json.end() && children->is_array()) std::cout << " (" << children->size() << " pieces)";
    std::cout << "\n" << std::flush;
}

// A bundle of notes: a small box on the collectible layer, tagged "Money", that the selling pad pools.
// The firework beside the bridge's pieces: a burst of paper squares.
Json Confetti() {
    return Json{{"name", kConfetti},
                {"components",
                 Json::array({Json{{"type", "ParticleBurst"}, {"preset", "confetti"}, {"count", 60}}})}};
}

// The collider has exactly the size of the notes. The band is larger by 0.01 in height and depth
// so that it shows round them.
Json MoneyBundle() {
    return Json{{"name", kMoneyBundle},
                {"tag", "Money"},
                {"layer", hole_layers::kCollectible},
                {"components",
                 Json::array({Collider(Json{{"kind", "box"}, {"size", V(0.5f, 0.16f, 0.28f)}}),
                              Json{{"type", "Rigidbody"}, {"mass", 0.2f}}, Json{{"type", "MoneyBehavior"}}})},
                {"children", Json::array({Piece("Notes", BoxMesh(0.5f, 0.16f, 0.28f), "#2f9e44", 0, 0, 0),
                                          Piece("Band", BoxMesh(0.12f, 0.17f, 0.29f), "#ffd43b", 0, 0, 0)})}};
}

// The soft disc under a round prop of that radius, drawn where there is no shadow map (as PropFactory gives
// every map prop one).
Json ContactShadow(float radius) {
    // The radius becomes a diameter and is then spread, because the mesh is a plane of side 1: 0.3
    // gives 0.6 * 1.6 = 0.96.
    const float size = 2.0f * radius * PropFactory::kContactShadowSpread;
    return Json{{"name", PropFactory::kContactShadowName},
                {"position", V(0, 0, 0)},
                {"scale", V(size, 1.0f, size)},
                {"components",
                 Json::array({Json{
                     {"type", "MeshRenderer"},
                     {"mesh", Json{{"kind", "plane"}, {"size", V(1, 1, 1)}}},
                     {"material", "contact shadow"},
                     {"color", Json::array({0.0f, 0.0f, 0.0f, PropFactory::kContactShadowDarkness})}}})}};
}

// The end-of-level props: five gold trophies in an arc at the exit, small enough for a new hole.
// The end-of-level props: trophies in an arc round a beacon; on the seasonal maps jack-o'-lanterns, whose
// group opens the seasonal victory screen.
Json EndgameGroupOf(const char* name, const char* groupType, bool seasonal) {
    Json children = Json::array();
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < kEndgameProps; ++i) {
        // Spreads the props from 27 to 153 degrees in steps of 31.5. The first stands at about
        // (2.32, 0.09), the middle one at (0, -1) and the last mirrors the first, so the arc opens
        // towards +z.
        const float angle = kPi * (0.15f + 0.7f * static_cast<float>(i) / (kEndgameProps - 1));
        const float x = std::cos(angle) * 2.6f;
        const float z = -std::sin(angle) * 2.0f + 1.0f;
        // Both variants share the node names, tag, collider and behaviour, and differ in the drawn
        // children alone. The collider is centred at half its height and so stands on the ground.
        children.push_back(Json{
            {"name", "Trophy" + std::to_string(i)},
            {"position", V(x, 0, z)},
            {"tag", "Endgame"},
            {"layer", hole_layers::kCollectible},
            {"components",
             Json::array(
                 {Collider(Json{{"kind", "cylinder"}, {"radius", 0.3f}, {"height", 0.9f}}, V(0, 0.45f, 0)),
                  Json{{"type", "Rigidbody"}, {"mass", 1.0f}}, Json{{"type", "EndgameObstacleBehavior"}}})},
            {"children",
             seasonal ? Json::array({Piece("Lantern", SphereMesh(0.34f), "#fd7e14", 0, 0.36f, 0, 0, "glow"),
                                     Piece("Face", BoxMesh(0.3f, 0.1f, 0.05f), "#fff3bf", 0, 0.42f, 0.32f, 0, "glow"),
                                     Piece("Stem", CylMesh(0.05f, 0.2f, 8), "#2b8a3e", 0, 0.78f, 0),
                                     ContactShadow(0.3f)})
                      : Json::array({Piece("Base", CylMesh(0.3f, 0.2f, 16), "#5c3d1e", 0, 0.1f, 0),
                                     Piece("Stem", CylMesh(0.08f, 0.35f, 10), "#fcc419", 0, 0.37f, 0, 0, "glow"),
                                     Piece("Cup", SphereMesh(0.24f), "#fcc419", 0, 0.7f, 0, 0, "glow"),
                                     ContactShadow(0.3f)})}});
    }
    // The beacon the guide's exit arrow leads to: a shaft of golden light over the trophies and a ring
    // round them on the ground (flat, so the hole's opening cuts through it), both pulsing slowly.
    children.push_back(
        Json{{"name", "Beacon"},
             {"position", V(0, 0, 0)},
             {"components", Json::array({Json{{"type", "EndgameBeacon"}}})},
             {"children",
              Json::array(
                  {Piece("Shaft", CylMesh(0.8f, 16.0f, 24), "#ffe8806e", 0, 8.0f, 0.6f, 0, "beam"),
                   Piece("Ring",
                         Json{{"kind", "ring"}, {"radius", 3.4f}, {"innerRadius", 3.05f}, {"segments", 48}},
                         "#ffd43b", 0, 0.03f, -0.4f, 0, "flat")})}});
    // The group's component type is what separates the seasonal group from the ordinary one for
    // the game.
    return Json{{"name", name},
                {"components", Json::array({Json{{"type", groupType}}})},
                {"children", std::move(children)}};
}

Json EndgameGroup() {
    return EndgameGroupOf(kEndgameGroup, "EndgameObstacleGroup", false);
}

Json HalloweenEndgameGroup() {
    return EndgameGroupOf(kHalloweenEndgameGroup, "HalloweenEndgameObstacleGroup", true);
}

// --- Buff pick-ups -------------------------------------------------------------------------------
// A part of a pick-up's icon, turned by Euler angles in degrees.
Json Turned(const std::string& name, Json mesh, const std::string& colour, Json position, Json rotation,
            const std::string& material = "default") {
    // Unlike Piece, it takes a turn about all three axes and writes the rotation even when it is
    // zero.
    Json node{{"name", name}, {"position", std::move(position)}, {"rotation", std::move(rotation)}};
    node["components"] = Json::array({Json{
        {"type", "MeshRenderer"}, {"mesh", std::move(mesh)}, {"color", colour}, {"material", material}}});
    return node;
}

// The white symbol on one face of a buff coin (z = +face or -face).
void CoinSymbol(Json& parts, const std::string& kind, float z) {
    const std::string white = "#ffffff";
    // The symbol is made twice for each coin, and the side in front of the part's name keeps the
    // names of the two faces apart.
    const std::string side = z > 0 ? "Front" : "Back";
    if (kind == "speed") {
        // A lightning bolt.
        parts.push_back(
            Turned(side + "BoltTop", BoxMesh(0.16f, 0.48f, 0.06f), white, V(0.1f, 0.22f, z), V(0, 0, -28)));
        parts.push_back(
            Turned(side + "BoltMid", BoxMesh(0.36f, 0.12f, 0.06f), white, V(0, 0, z), V(0, 0, 0)));
        parts.push_back(
            Turned(side + "BoltLow", BoxMesh(0.16f, 0.48f, 0.06f), white, V(-0.1f, -0.22f, z), V(0, 0, -28)));
    } else if (kind == "scale") {
        // A double arrow pointing outwards: grow.
        parts.push_back(Turned(side + "Shaft", BoxMesh(0.11f, 0.5f, 0.06f), white, V(0, 0, z), V(0, 0, -45)));
        parts.push_back(
            Turned(side + "HeadUp", ConeMesh(0.15f, 0.2f, 12), white, V(0.22f, 0.22f, z), V(0, 0, -45)));
        parts.push_back(
            Turned(side + "HeadDown", ConeMesh(0.15f, 0.2f, 12), white, V(-0.22f, -0.22f, z), V(0, 0, 135)));
    } else {
        // Infinity: room for everything.
        const Json ring{{"kind", "torus"}, {"radius", 0.16f}, {"innerRadius", 0.055f}, {"segments", 20}};
        // The quarter turn about x stands the rings up to face along z. With their centres 0.16
        // either side of the middle and a radius of 0.16 they meet at x = 0 and read as a lying
        // eight.
        parts.push_back(Turned(side + "LoopLeft", ring, white, V(-0.16f, 0, z), V(90, 0, 0)));
        parts.push_back(Turned(side + "LoopRight", ring, white, V(0.16f, 0, z), V(90, 0, 0)));
    }
}

// A pick-up: a glowing disc on the ground and, floating over it, a slowly spinning icon: a coin in the
// buff's colour with its white symbol on both faces (lightning for speed, an outward arrow for scale,
// infinity for capacity), or a treasure chest for the special one. Its trigger lies on the pick-up layer.
Json BuffPickup(const std::string& name, const std::string& type, const std::string& kind,
                const std::string& colour, const std::string& glow) {
    Json icon = Json::array();
    float restY = 0.5f;
    if (kind == "special") {
        // The parts interlock: the lid starts at 0.48, just under the chest's top at 0.5, and the
        // bands, 0.8 high and 0.66 deep, wrap both. The gem starts at 0.70, inside the lid.
        icon.push_back(Piece("Chest", BoxMesh(0.9f, 0.5f, 0.6f), "#9c5b2e", 0, 0.25f, 0));
        icon.push_back(Piece(
            "Lid", Json{{"kind", "roundedBox"}, {"size", V(0.94f, 0.28f, 0.64f)}, {"innerRadius", 0.1f}},
            "#b86b36", 0, 0.62f, 0));
        icon.push_back(Piece("BandLeft", BoxMesh(0.1f, 0.8f, 0.66f), "#fcc419", -0.3f, 0.4f, 0));
        icon.push_back(Piece("BandRight", BoxMesh(0.1f, 0.8f, 0.66f), "#fcc419", 0.3f, 0.4f, 0));
        icon.push_back(Piece("Lock", BoxMesh(0.2f, 0.24f, 0.08f), "#fcc419", 0, 0.46f, 0.32f));
        icon.push_back(Piece("Gem", SphereMesh(0.14f), colour, 0, 0.84f, 0));
        restY = 1.5f;  // the chest drops from here; the coins fall from higher up
    } else {
        // Turned to stand on edge, so that the coin's thickness of 0.14 lies along z and its faces
        // are at 0.07 on either side.
        icon.push_back(Turned("Coin", CylMesh(0.5f, 0.14f, 28), colour, V(0, 0.5f, 0), V(90, 0, 0)));
        icon.push_back(
            Turned("Rim", Json{{"kind", "torus"}, {"radius", 0.5f}, {"innerRadius", 0.06f}, {"segments", 28}},
                   "#ffffff", V(0, 0.5f, 0), V(90, 0, 0)));
        Json symbol = Json::array();
        // A symbol part is 0.06 deep, so at 0.09 it reaches from 0.06 to 0.12: rooted in the coin
        // and 0.05 proud of its face.
        CoinSymbol(symbol, kind, 0.09f);
        CoinSymbol(symbol, kind, -0.09f);
        // CoinSymbol works round the coin's centre, and this node lifts the result by the same 0.5
        // as the coin.
        icon.push_back(Json{{"name", "Symbol"}, {"position", V(0, 0.5f, 0)}, {"children", symbol}});
    }
    // The layers rise towards the middle: the disc's top is at 0.03 and the inner one's at 0.0375,
    // so the smaller disc is not hidden. The halo begins at the disc's radius of 0.95.
    Json disc = Json::array({
        Piece("Halo", Json{{"kind", "ring"}, {"radius", 1.25f}, {"innerRadius", 0.95f}, {"segments", 40}},
              glow, 0, 0.03f, 0, 0.0f, "unlit"),
        Piece("Disc", CylMesh(0.95f, 0.02f, 40), colour, 0, 0.02f, 0, 0.0f, "unlit"),
        Piece("Inner", CylMesh(0.7f, 0.025f, 40), glow, 0, 0.025f, 0, 0.0f, "unlit"),
    });
    // The trigger and the glow sit at ground level, and only "Visual" is raised to its resting
    // height. The behaviour finds it by that name.
    return Json{
        {"name", name},
        {"layer", buff_layers::kPickup},
        {"components", Json::array({Collider(Json{{"kind", "cylinder"}, {"radius", 1.0f}, {"height", 1.0f}},
                                             V(0, 0.5f, 0), true),
                                    Json{{"type", "BuffOnMapBehavior"},
                                         {"buffType", type},
                                         {"confetti", kConfetti},
                                         {"buffVisualTransform", "Visual"}}})},
        {"children",
         Json::array({Json{{"name", "Glow"}, {"children", disc}},
                      Json{{"name", "Visual"}, {"position", V(0, restY, 0)}, {"children", icon}}})}};
}

// One slab of the bridge. Its top stands a little above the ground, so the two never fight where the bridge
// starts on the map's own ground, and it is flat like the pads: the hole's opening cuts through it as the
// hole rides over the bridge.
Json BridgePiece() {
    // The middle at 0.02 - 0.15 = -0.13 puts the slab between -0.28 and 0.02. It is 1 by 1 in
    // plan.
    return Json{{"name", "bridge_piece"},
                {"children", Json::array({Piece("Slab", BoxMesh(1.0f, 0.3f, 1.0f), "#ffffff", 0,
                                                kBridgeTop - 0.15f, 0, 0.0f, "flat")})}};
}

// Loads the configuration before it creates folders, so a configuration error changes nothing on
// disk. Later failures leave the files written so far, and a second run simply replaces them.
int Run(const fs::path& data) {
    const ConfigManager config = ConfigManager::Load(data);
    const fs::path props = data / ConfigManager::kPropFolder;
    fs::create_directories(data / "maps");
    fs::create_directories(data / "layouts");
    const std::vector<Look> looks = Looks();
    const auto& levels = config.Game.LevelConfigList;
    for (std::size_t i = 0; i < config.Map.mapTemplates.size(); ++i) {
        // The eleventh map starts the table of ten again with look 0. The divisor repeats the
        // table's size and has to change with it.
        const Look& look = looks[static_cast<std::size_t>(kLevelLook[i % 10])];
        // The length goes by level number, which counts from 1, while the loop counts from 0.
        const float length = map::MapLength(static_cast<int>(i) + 1);
        const std::string& mapName = config.Map.mapTemplates[i];
        Write(data / "maps" / (mapName + ".json"),
              MapTemplate(mapName, look, length, false, "Level " + std::to_string(i + 1) + ": " + look.name));
        // With more maps than level records the records are used again from the first, so the list
        // must not be empty.
        const auto& level = levels[i % levels.size()];
        Json layout;
        // Maps and layouts are paired by position, so the list of layout names must be at least as
        // long as the list of maps.
        const std::string& layoutName = config.Map.mapObstacleTemplates[i];
        // Each layout has a seed of its own, from 1000 here and from 5000 for the seasonal ones,
        // so adding a map leaves the earlier layouts as they are.
        if (!MakeLayout(props, look, length, 1000 + i, level.tierOneObstacleCount, level.tierTwoObstacleCount,
                        level.tierThreeObstacleCount, layoutName, "", layout)) {
            std::cerr << "could not fit the props of " << layoutName << "\n";
            return 1;
        }
        Write(data / "layouts" / (layoutName + ".json"), layout);
    }
    // Starts as a copy of the park, which supplies the walls' colours. The prop lists come along
    // too but play no part, since a bonus map gets a stage instead of a layout.
    Look festival = looks[1];
    festival.name = "festival";
    festival.groundA = "#f3d9fa";
    festival.groundB = "#eebefa";
    festival.decorate = FestivalDecor;
    for (std::size_t i = 0; i < config.Map.bonusMapTemplates.size(); ++i) {
        Look look = festival;
        static const char* grounds[][2] = {
            {"#f3d9fa", "#eebefa"}, {"#d0ebff", "#a5d8ff"}, {"#fff3bf", "#ffec99"}};
        look.groundA = grounds[i % 3][0];
        look.groundB = grounds[i % 3][1];
        const std::string& name = config.Map.bonusMapTemplates[i];
        Json bonus = MapTemplate(name, look, map::kBonusLength, false, "Bonus map " + std::to_string(i + 1));
        // Has to follow MapTemplate, because it appends to the children that the template already
        // holds.
        bonus_content::AddStage(bonus, static_cast<int>(i), map::kBonusLength);
        Write(data / "maps" / (name + ".json"), bonus);
    }
    // These are shared by all the bonus maps and written once, after the loop.
    for (const auto& [file, made] : bonus_content::Templates()) Write(data / "maps" / (file + ".json"), made);
    // The seasonal maps: night grounds, each level its own, with the seasonal props.
    const Look haunted{"haunted field",
                       "#3b2a5c",
                       "#33244f",
                       2.0f,
                       "#212529",
                       "#fd7e14",
                       {"pumpkin", "candy", "lantern", "bat"},
                       {"gravestone", "coffin"},
                       {"haunted_house"},
                       HalloweenDecor};
    static const char* nightGrounds[][2] = {{"#3b2a5c", "#33244f"}, {"#2b3a4a", "#243240"}, {"#3d2b2b", "#352424"}};
    const auto& seasonalLevels = config.HalloweenGame.LevelConfigList;
    const std::size_t seasonalMaps = config.Map.halloweenMapTemplates.size();
    for (std::size_t i = 0; i < seasonalMaps; ++i) {
        Look look = haunted;
        look.groundA = nightGrounds[i % 3][0];
        look.groundB = nightGrounds[i % 3][1];
        const float length = map::MapLength(static_cast<int>(i) + 1);
        const std::string& name = config.Map.halloweenMapTemplates[i];
        // Passing true selects the seasonal upgrading component.
        Write(data / "maps" / (name + ".json"),
              MapTemplate(name, look, length, true, "Seasonal map " + std::to_string(i + 1)));
    }
    for (std::size_t i = 0; i < config.Map.halloweenMapObstacleTemplates.size(); ++i) {
        // Layout N holds the props counted in seasonal level record N, on the map of the same level.
        const auto& level = seasonalLevels[i % seasonalLevels.size()];
        const std::string& name = config.Map.halloweenMapObstacleTemplates[i];
        // The layouts may outnumber the maps, so the level wraps: with 3 maps, the fourth layout
        // is fitted to the first map's length. The minimum of 1 avoids a division by zero when
        // there are no seasonal maps.
        const float length = map::MapLength(static_cast<int>(i % std::max<std::size_t>(seasonalMaps, 1)) + 1);
        Json layout;
        // The prop files are read under their plain names. The prefix goes only into the template
        // names, to match what PropFactory::BuildAll registers.
        if (!MakeLayout(props, haunted, length, 5000 + i, level.tierOneObstacleCount,
                        level.tierTwoObstacleCount, level.tierThreeObstacleCount, name,
                        PropFactory::kHalloweenPrefix, layout)) {
            std::cerr << "could not fit the props of " << name << "\n";
            return 1;
        }
        Write(data / "layouts" / (name + ".json"), layout);
    }
    // Each of the files from here on is named after the template inside it, which is how the maps
    // refer to them.
    Write(data / "maps" / "bridge_piece.json", BridgePiece());
    Write(data / "maps" / (std::string(kMoneyBundle) + ".json"), MoneyBundle());
    Write(data / "maps" / (std::string(kConfetti) + ".json"), Confetti());
    Write(data / "maps" / "buff_speed.json",
          BuffPickup("buff_speed", "SPEEDBUFF", "speed", "#f76707", "#ffd8a8"));
    Write(data / "maps" / "buff_scale.json",
          BuffPickup("buff_scale", "SCALEBUFF", "scale", "#1c7ed6", "#a5d8ff"));
    Write(data / "maps" / "buff_capacity.json",
          BuffPickup("buff_capacity", "CAPACITYBUFF", "capacity", "#2f9e44", "#b2f2bb"));
    Write(data / "maps" / "buff_special.json",
          BuffPickup("buff_special", "SPECIALBUFF", "special", "#ae3ec9", "#eebefa"));
    // A mismatch only earns a note: the group is still written under its own name and the run
    // still succeeds.
    if (config.Game.endgameObstacles != kEndgameGroup)
        std::cerr << "note: the configuration names end-of-level props other than '" << kEndgameGroup
                  << "'\n";
    Write(data / "maps" / (std::string(kEndgameGroup) + ".json"), EndgameGroup());
    if (config.HalloweenGame.endgameObstacles != kHalloweenEndgameGroup)
        std::cerr << "note: the seasonal configuration names end-of-level props other than '"
                  << kHalloweenEndgameGroup << "'\n";
    Write(data / "maps" / (std::string(kHalloweenEndgameGroup) + ".json"), HalloweenEndgameGroup());
    std::cout << "wrote maps and layouts under " << data.string() << "\n";
    return 0;
}

// Half the hundredth positions are written to.
constexpr float kRoundingSlack = 0.005f;

// The kinds a scale map mixes: mostly small props, as a dense late level holds, and a few larger ones.
const std::vector<std::string>& ScaleKinds() {
    static const std::vector<std::string> kinds = {
        "traffic_cone", "wooden_crate", "fire_hydrant", "trash_bin",    "mailbox", "barrel",
        "potted_plant", "park_bench",   "street_lamp",  "picnic_table", "car",     "kiosk"};
    return kinds;
}

struct ScaleMap {
    // The usage text repeats these defaults, so both need the same change. The default names are
    // the first level's, which a run without names therefore overwrites.
    float length = 60.0f;
    int props = 300;
    std::string map = "map_01";
    std::string layout = "layout_01";
    std::uint64_t seed = 1;
};

// One map of the town street's look and a layout of `props` props of the scale kinds spread along it,
// written over the named map and layout in the data folder.
int RunScale(const fs::path& data, const ScaleMap& scale) {
    // Works without the configuration: everything but the prop files comes from the options and
    // the code.
    const fs::path props = data / ConfigManager::kPropFolder;
    const std::vector<Look> looks = Looks();
    Look look = looks[0];
    fs::create_directories(data / "maps");
    fs::create_directories(data / "layouts");
    // The map is written before the props are placed, so when they do not fit, the new map stays
    // on disk beside whatever layout was there.
    Write(data / "maps" / (scale.map + ".json"),
          MapTemplate(scale.map, look, scale.length, false, "Scale map"));
    Layouter layouter(props, scale.length, scale.seed, kRoundingSlack);
    // A single call spreads all kinds over the full length instead of by tier, and deals them out
    // in turn: 300 props of 12 kinds are 25 of each.
    if (!layouter.Place(ScaleKinds(), scale.props, map::kFirstPropZ,
                        scale.length - map::kExitInset - map::kExitClearRadius)) {
        std::cerr << "could not fit " << scale.props << " props on a map " << scale.length
                  << " long: make it longer\n";
        return 1;
    }
    Write(data / "layouts" / (scale.layout + ".json"), layouter.ToJson(scale.layout, "", "Scale layout"));
    std::cout << "wrote " << scale.map << " (" << scale.length << " long) and " << scale.layout << " ("
              << scale.props << " props of " << ScaleKinds().size() << " kinds) under " << data.string()
              << "\n";
    return 0;
}

constexpr const char* kUsage =
    "usage: sinkhole_map_content DATA_DIR\n"
    "       sinkhole_map_content --scale DATA_DIR [--length L] [--props N] [--map NAME] [--layout NAME]\n"
    "                            [--seed S]\n"
    "\n"
    "Writes the designed maps and layouts under DATA_DIR/maps and DATA_DIR/layouts.\n"
    "With --scale it writes one map instead: the town street's look, L long (default 60), and a layout of\n"
    "N props (default 300) of twelve kinds spread along it, over the map and layout named (default\n"
    "map_01 and layout_01, the first level's), for measuring big maps.\n";

// The value after option `i`, or an error when it is missing.
bool Value(int argc, char** argv, int& i, std::string& out) {
    // The index is taken by reference and moved on to the value, so main's loop does not read the
    // value again as an option. A value that starts with a dash is accepted.
    if (i + 1 >= argc) {
        std::cerr << argv[i] << " needs a value\n" << kUsage;
        return false;
    }
    out = argv[++i];
    return true;
}

}  // namespace
}  // namespace sinkhole

// Returns 0 on success or after printing the help, 1 when the generation fails and 2 when the
// command line is wrong. Nothing is written before all the arguments have been read.
int main(int argc, char** argv) {
    using sinkhole::kUsage;
    std::vector<std::string> folders;
    bool scaleMode = false;
    sinkhole::ScaleMap scale;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            std::string value;
            // Ends the program at once, so arguments after it are not checked.
            if (arg == "--help" || arg == "-h") {
                std::cout << kUsage;
                return 0;
            } else if (arg == "--scale") {
                scaleMode = true;
            } else if (arg == "--length" || arg == "--props" || arg == "--map" || arg == "--layout" ||
                       arg == "--seed") {
                if (!sinkhole::Value(argc, argv, i, value)) return 2;
                // A text that does not start with a number, or one out of range, throws and is
                // reported by the catch below. Characters after a valid number are ignored.
                if (arg == "--length") scale.length = std::stof(value);
                if (arg == "--props") scale.props = std::stoi(value);
                if (arg == "--map") scale.map = value;
                if (arg == "--layout") scale.layout = value;
                if (arg == "--seed") scale.seed = std::stoull(value);
            } else if (!arg.empty() && arg[0] == '-') {
                // The test comes after all the known options, so anything else with a leading dash
                // is refused instead of being taken for a folder.
                std::cerr << "unknown option " << arg << "\n" << kUsage;
                return 2;
            } else {
                folders.push_back(arg);
            }
        }
    } catch (const std::exception&) {
        std::cerr << "a number was expected\n" << kUsage;
        return 2;
    }
    // Also tested without --scale, where the defaults pass. A length that is not a number fails
    // the comparison and is refused too.
    const bool sizesGiven = scale.length > 0.0f && scale.props > 0;
    // Exactly one folder is required, so a second one is an error and not silently dropped.
    if (folders.size() != 1 || !sizesGiven) {
        std::cerr << (sizesGiven ? "" : "the length and the prop count must be above 0\n") << kUsage;
        return 2;
    }
    // Errors in the configuration, a prop description or the file system arrive here as exceptions
    // and end in a one-line message without the usage text.
    try {
        return scaleMode ? sinkhole::RunScale(folders[0], scale) : sinkhole::Run(folders[0]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
