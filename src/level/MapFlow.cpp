// MapFlow.cpp: props from the layout or the snapshot, preview placement, end-of-level props, the bridge
// and saving the standing props.
#include "level/MapFlow.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/config/ConfigManager.h"
#include "base/data/TemporalData.h"
#include "feedback/AudioAssistant.h"
#include "game/RuntimeData.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/MapController.h"
#include "gameplay/ObstacleBehavior.h"
#include "level/ILevelHole.h"
#include "level/LevelFlowServices.h"
#include "level/map/MapBuilder.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

namespace {

// Gives a map its props, its place in the scene and the way over to the next map. A main map is
// reset to the origin and filled from a layout or from saved props, which are all checked before
// the first is spawned. A preview map is scaled and lined up with the previous map's end.
// StandingPropData writes props in the form that SpawnMainProps reads back. The bridge is a
// routine that spawns one piece at a time, and each piece then rises and takes its colour through
// its own tweens.
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
// World units a piece starts below its final height; SpawnBridgePiece converts them to the map's
// local units for the rise.
constexpr float kPieceRise = 2.0f;
constexpr float kPieceTweenSeconds = 1.0f;
constexpr double kConfettiSeconds = 5.0;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The ground's box on the x-z plane, in world units, and its top; none when the map has no box ground.
struct GroundArea {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    float top = 0.0f;
};

// WhyNotRestorable takes an empty result as no limit: on such a map a saved prop's position only
// has to be finite.
std::optional<GroundArea> GroundOf(const MapController& map) {
    if (map.groundCollider == nullptr) return std::nullopt;
    const auto* collider = map.groundCollider->GetComponent<Collider>();
    if (collider == nullptr || collider->GetShape().kind != physics::Shape::Kind::Box) return std::nullopt;
    const Transform& t = map.groundCollider->GetTransform();
    // The box is read as axis-aligned, with the collider's offset and half extents multiplied by
    // the world scale. Half extents (5, 0.5, 5) at scale 2 around the origin give x and z from -10
    // to 10 and a top of 1.
    const glm::vec3 centre = t.Position() + collider->Center() * t.LossyScale();
    const glm::vec3 half = collider->GetShape().halfExtents * t.LossyScale();
    return GroundArea{centre - half, centre + half, centre.y + half.y};
}

}  // namespace

// Judges against the normal template list; a caller that spawns from another list passes that
// list's size to the overload.
std::string MapFlow::WhyNotRestorable(const Obstacledata& prop) const {
    return WhyNotRestorable(prop, context_.config->Obstacle.obstacleTemplates.size());
}

std::string MapFlow::WhyNotRestorable(const Obstacledata& prop, std::size_t templates) const {
    const auto templateCount = static_cast<int>(templates);
    if (prop.itemIndex < 0 || prop.itemIndex >= templateCount)
        return "template index " + std::to_string(prop.itemIndex) + " is not one of the " +
               std::to_string(templateCount) + " prop templates";
    // Must come before the ground checks: every comparison with NaN is false, so a NaN position
    // would pass them as if it lay on the ground.
    if (!Finite(prop.position) || !Finite(prop.rotation) || !Finite(prop.scale))
        return "a position, rotation or scale that is not a number";
    if (!(prop.scale.x > 0.0f && prop.scale.y > 0.0f && prop.scale.z > 0.0f)) return "a scale not above 0";
    if (const auto ground = GroundOf(*map_)) {
        const glm::vec3 p = prop.position;
        if (p.x < ground->min.x || p.x > ground->max.x || p.z < ground->min.z || p.z > ground->max.z)
            return "a position off the map's ground";
        // Height has only a lower limit. With the top at 0, a prop at -0.5 is accepted and one at
        // -1.5 is refused.
        if (p.y < ground->top - kBelowGroundRestorable) return "a position below the ground";
    }
    return {};
}

// Runs before any main map props are added, so they are placed on a map that already has its final
// scale and position.
void MapFlow::ResetPose() {
    Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetPosition(glm::vec3(0.0f));
    map_->OnCreate();  // finds the drawn ground among the children if it was not wired
}

void MapFlow::SpawnAsMainMap(int level, bool firstTimeLoad) {
    ResetPose();
    const TemporalData& snapshot = *context_.temporal;
    // Both conditions are needed: a later load, or a snapshot marked for a complete new level,
    // takes the layout.
    const bool restore = !snapshot.loadCompleteNewLevel && firstTimeLoad;
    SpawnMainProps(level, restore, snapshot.obstaclesData ? &*snapshot.obstaclesData : nullptr,
                   context_.config->Map.GetMapObstacleTemplateForLevel(level),
                   context_.config->Obstacle.obstacleTemplates, "", "TemporalData");
}

void MapFlow::SpawnMainProps(int level, bool restore, const std::vector<Obstacledata>* savedProps,
                             const std::string& layout, const std::vector<std::string>& templates,
                             const std::string& prefix, const char* record) {
    if (!restore) {
        context_.builder->SpawnLayout(*map_, layout);
        return;
    }
    // A saved level missing one of its props might never be finished: one that cannot stand here sends
    // the level back to its layout, with no progress.
    const std::vector<Obstacledata> none;
    // A restore without a saved list counts as an empty list: the level comes back with no
    // standing props and is not sent back to its layout.
    const std::vector<Obstacledata>& saved = savedProps != nullptr ? *savedProps : none;
    // This pass only checks. Spawning waits until every prop has passed, so a bad last entry
    // cannot leave restored props mixed with those of the layout.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const std::string why = WhyNotRestorable(saved[i], templates.size());
        if (why.empty()) continue;
        log::Warn("level", record, ".obstaclesData[", i, "]: ", why, "; level ", level,
                  " starts again from its layout");
        if (context_.runtime) context_.runtime->LevelProgressPercentage.Set(0.0f);
        context_.builder->SpawnLayout(*map_, layout);
        return;
    }
    // The index needs no further check here, because the pass above has proved each one in range
    // for this same `templates` list.
    for (const Obstacledata& prop : saved) {
        GameObject& spawned = context_.builder->SpawnObstacle(
            *map_, prefix + templates[static_cast<std::size_t>(prop.itemIndex)], prop.position,
            Transform::EulerToQuat(prop.rotation), prop.scale);
        if (auto* obstacle = spawned.GetComponent<ObstacleBehavior>()) obstacle->itemTier = prop.tier;
    }
    log::Info("level", "level ", level, " restored with ", saved.size(), " standing props");
}

void MapFlow::StartPlay(ILevelFlowServices& services, ILevelHole* hole) {
    services.ShowMainScreen();
    if (hole != nullptr) hole->ResetForPlaying();
}

void MapFlow::SpawnAsMainBonusMap() {
    ResetPose();
}

void MapFlow::PlaceBeyond(const MapFlow& previous) {
    PlaceBeyond(previous, context_.config->Game);
}

void MapFlow::PlaceBeyond(const MapFlow& previous, const GameConfig& game) {
    const float base = game.GetPlayerScaleByLevel(0);
    // Entry 7 of the scale curve over entry 0: 3.0 over 1.5 doubles the map. A base of 0, or a
    // ratio that is not finite and above 0, gives scale 1.
    const float ratio = base != 0.0f ? game.GetPlayerScaleByLevel(7) / base : 1.0f;
    Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(std::isfinite(ratio) && ratio > 0.0f ? ratio : 1.0f));
    const MapController& prev = previous.Map();
    // The new scale stays even when the placement is given up here; only the position is left as
    // it was.
    if (prev.endPoint == nullptr || map_->startPoint == nullptr) {
        log::Warn("level", "preview map not placed: a map lacks its start or end point");
        return;
    }
    // Measured after scaling, because the scale changes how far the start point lies from the
    // map's origin. With the previous end at z 50 and the start 4 behind the origin, the origin
    // goes to 50 + 10 + 4 = 64, which puts the start at 60, exactly one gap away.
    const glm::vec3 offset = t.Position() - map_->startPoint->Position();
    t.SetPosition(prev.endPoint->Position() + kForward * kPreviewGap + offset);
}

void MapFlow::SpawnAsPreviewMap(const MapFlow& previous, int layoutLevel) {
    // The props are spawned before the map is scaled and moved, so being under the map they are
    // carried along with it.
    context_.builder->SpawnLayout(*map_, context_.config->Map.GetMapObstacleTemplateForLevel(layoutLevel));
    PlaceBeyond(previous);
}

void MapFlow::SpawnAsPreviewBonusMap(const MapFlow& previous) {
    PlaceBeyond(previous);
}

GameObject* MapFlow::EndgameGroup() const {
    return endgameGroup_.Get();
}

GameObject* MapFlow::InstantiateObstacleForProgressNextLevel() {
    return InstantiateEndgame(context_.config->Game.endgameObstacles);
}

GameObject* MapFlow::InstantiateEndgame(const std::string& name) {
    // Returning the existing group keeps endgameSpawns_ a count of groups really made, not of
    // calls.
    if (GameObject* existing = endgameGroup_.Get()) return existing;
    Transform* exit =
        map_->levelTransitionEndPoint != nullptr ? map_->levelTransitionEndPoint : &GetTransform();
    World& world = GetWorld();
    GameObject* group = nullptr;
    if (const auto source = world.Templates().Find(name)) {
        group = &world.Instantiate(*source, exit);
    } else {
        // Until the end-of-level props have a template, an empty group stands in their place.
        log::Warn("level", "no template '", name, "' for the end-of-level props; an empty group stands in");
        group = &world.CreateObject("EndgameObstacles", exit);
        group->AddComponent<EndgameObstacleGroup>();
    }
    // Cleared so that the group sits exactly on its parent, whatever offset its template carries.
    // Without an exit point that parent is the map itself.
    group->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    if (auto* endgame = group->GetComponent<EndgameObstacleGroup>()) endgame->Init(false);
    endgameGroup_ = Ref<GameObject>(group);
    ++endgameSpawns_;
    log::Info("level", "end-of-level props placed at the exit");
    return group;
}

std::vector<ObstacleBehavior*> MapFlow::StandingProps() const {
    const Transform* holder =
        map_->obstacleHolderTransform != nullptr ? map_->obstacleHolderTransform : &GetTransform();
    return holder->Object().GetComponentsInChildren<ObstacleBehavior>();
}

Obstacledata MapFlow::DataOf(const ObstacleBehavior& prop) const {
    const Transform& t = prop.GetTransform();
    Obstacledata data;
    data.position = t.Position();
    data.rotation = t.EulerAngles();
    // A prop caught sinking into the mouth is kept standing upright on the ground where it was: put back
    // where it stood half-sunk, with the hole gone, it would burst out of the ground.
    const float ground = GetTransform().Position().y;
    // Ground here means the height of the map's origin, not the collider's top. With it at 0, a
    // prop at -0.2 is saved at 0 with only its turn about y, while one at -0.03 keeps its full
    // pose.
    if (data.position.y < ground - kSunkBelow) {
        data.position.y = ground;
        data.rotation = glm::vec3(0.0f, data.rotation.y, 0.0f);
    }
    // The scale is local, while position and rotation are world values. SpawnMainProps passes all
    // three on in this same form, so changing one side means changing the other.
    data.scale = t.LocalScale();
    data.itemIndex = prop.itemIndex;
    data.tier = prop.itemTier;
    return data;
}

std::vector<Obstacledata> MapFlow::StandingPropData(
    const std::vector<const GameObject*>& leaveOut, const std::function<bool(const ObstacleBehavior&)>& keep) const {
    std::vector<Obstacledata> saved;
    for (const ObstacleBehavior* prop : StandingProps()) {
        if (!keep(*prop)) continue;
        // Matched by address only; the objects in `leaveOut` are never read.
        if (std::find(leaveOut.begin(), leaveOut.end(), &prop->Object()) != leaveOut.end()) continue;
        saved.push_back(DataOf(*prop));
    }
    return saved;
}

// Needs a context with the normal snapshot, as SpawnAsMainMap does: the one from FromGameHalloween
// has a null `temporal`. The list is replaced whole, and a cleared map stores an empty list, not a
// missing one.
void MapFlow::SaveObstacleData(const std::vector<const GameObject*>& leaveOut) {
    context_.temporal->obstaclesData = StandingPropData(leaveOut, [](const ObstacleBehavior&) { return true; });
}

int MapFlow::BridgePieceCount(float distanceZ, float holeScale) {
    const float scale = std::isfinite(holeScale) && holeScale > 0.0f ? holeScale : 1.0f;
    if (!std::isfinite(distanceZ) || distanceZ <= 0.0f) return 1;
    const float steps = std::floor(distanceZ / scale);
    // Compared as floats before the cast, since converting a float too large for int is undefined.
    // Below the cap, a distance of 10 at scale 3 gives 3 whole steps and so 4 pieces.
    if (steps >= static_cast<float>(kMaxBridgePieces - 1)) return kMaxBridgePieces;
    return static_cast<int>(steps) + 1;
}

glm::vec4 MapFlow::EvaluateGradient(const std::vector<glm::vec4>& keys, float t) {
    if (keys.empty()) return glm::vec4(1.0f);
    if (keys.size() == 1) return keys.front();
    const float clamped = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
    const float at = clamped * static_cast<float>(keys.size() - 1);
    // The limit of size - 2 keeps index + 1 inside the list at t = 1, and the early returns keep
    // that subtraction from wrapping. With 4 keys, t = 0.5 gives 1.5, halfway between keys 1 and
    // 2; t = 1 gives index 2 with a full mix to key 3.
    const auto index = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    return glm::mix(keys[index], keys[index + 1], at - static_cast<float>(index));
}

void MapFlow::SpawnBridgePieces(glm::vec3 target, float holeScale) {
    // Stopped first, or two routines would lay pieces at once. Pieces already laid are not removed
    // here.
    StopRoutine(bridge_);
    const float scale = std::isfinite(holeScale) && holeScale > 0.0f ? holeScale : 1.0f;
    // Also true for NaN, which is unequal to everything, so each replaced scale is logged.
    if (scale != holeScale)
        log::Warn("level", "bridge built for a hole of scale ", holeScale, " as if it were 1");
    bridge_ = StartRoutine(BridgeRoutine(target, scale));
}

bool MapFlow::BridgeRunning() const {
    return GetWorld().Routines().IsRunning(bridge_);
}

// The parameters are taken by value because the routine outlives the call that starts it and reads
// them after each wait.
Routine MapFlow::BridgeRoutine(glm::vec3 target, float scale) {
    const glm::vec3 end = map_->endPoint != nullptr ? map_->endPoint->Position() : GetTransform().Position();
    const int pieces = BridgePieceCount(target.z - end.z, scale);
    // The count is at least 1, so this never divides by 0. The waits add up to about one second
    // however long the bridge is: 4 pieces come 0.25 s apart. The routine can therefore end, and
    // BridgeRunning turn false, while the last pieces are still rising.
    const double pause = 1.0 / pieces;
    for (int i = 0; i < pieces; ++i) {
        SpawnBridgePiece(i, pieces, scale);
        co_await WaitSeconds{pause};
    }
}

void MapFlow::SpawnBridgePiece(int index, int pieces, float scale) {
    World& world = GetWorld();
    const auto source = world.Templates().Find(map_->bridgePiece.name);
    if (source == nullptr) {
        // Reported for the first piece only, or a long bridge would repeat the warning up to 256
        // times.
        if (index == 0) log::Warn("level", "no bridge piece template '", map_->bridgePiece.name, "'");
        return;
    }
    const glm::vec3 end = map_->endPoint != nullptr ? map_->endPoint->Position() : GetTransform().Position();
    // Pieces run straight along z from this map's end, one hole scale apart: at scale 2, piece 3
    // starts 6 beyond the end and 2 below it. The target's x and y play no part.
    const glm::vec3 at = end + kForward * (scale * static_cast<float>(index)) + kDown * kPieceRise;
    GameObject& piece = world.Instantiate(*source, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    piece.SetActive(true);
    Transform& t = piece.GetTransform();
    t.SetLocalScale(t.LocalScale() * scale);
    const glm::vec4 colour = EvaluateGradient(map_->gradient, static_cast<float>(index) / pieces);
    auto* renderer = piece.GetComponentInChildren<scene::MeshRenderer>();
    // Each piece has its own colour on the shared material: nothing to free when the piece goes.
    if (renderer != nullptr) renderer->SetMaterial(map_->tmpMat);
    const bool confetti = index % 2 == 1;
    // The tween moves in local units, so the world rise is divided by the map's scale: on a map
    // scaled to 2, a local rise of 1 lifts the piece by 2.
    const float risenY = t.LocalPosition().y + kPieceRise / GetTransform().LocalScale().y;
    tween::TweenManager* tweens = tween::TweenSystem::Find(world);
    if (tweens == nullptr) {
        // No tween system (plain headless worlds): the end state at once.
        glm::vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, risenY, p.z});
        if (renderer != nullptr) renderer->SetColour(colour);
        if (confetti) SpawnConfetti(t.Position(), scale);
        return;
    }
    // The callback runs after the rise, so it looks the piece up again through the Ref; if the
    // piece is gone by then, there is no confetti.
    Ref<GameObject> pieceRef(&piece);
    tween::MoveLocalAxis(*tweens, piece, 1, risenY, kPieceTweenSeconds)
        .OnComplete([this, pieceRef, scale, confetti] {
            GameObject* risen = pieceRef.Get();
            if (risen == nullptr || !confetti) return;
            SpawnConfetti(risen->GetTransform().Position(), scale);
        });
    if (renderer != nullptr) {
        tween::TweenHandle fade = tweens->To<glm::vec4>(
            [renderer] { return renderer->Colour(); },
            [renderer](const glm::vec4& c) { renderer->SetColour(c); }, colour, kPieceTweenSeconds);
        // The fade's getter and setter hold a plain renderer pointer, so the tween is tied to the
        // piece that owns the renderer.
        tween::BindTo(fade, piece);
    }
}

void MapFlow::SpawnConfetti(glm::vec3 at, float scale) {
    World& world = GetWorld();
    const auto source = world.Templates().Find(map_->confetti.name);
    if (source == nullptr) return;  // maps without a firework show the bridge alone
    for (const float side : {1.0f, -1.0f}) {
        GameObject& fx = world.Instantiate(*source, &GetTransform());
        // The sideways distance grows with the hole but the height does not: at scale 2 the two
        // bursts stand 1.8 to either side and 2 above the piece.
        fx.GetTransform().SetPosition(at + glm::vec3(side * scale * 0.9f, 2.0f, 0.0f));
        fx.GetTransform().SetLocalScale(glm::vec3(scale * 1.5f));
        world.Destroy(fx, kConfettiSeconds);
    }
    // Played once for the pair, and not at all on a map whose confetti template is not found.
    AudioAssistant::Shot(TypeSound::FIREWORK);
}

}  // namespace sinkhole
