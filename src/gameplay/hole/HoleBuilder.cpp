// HoleBuilder.cpp: the hole object built in code, part by part.
#include "gameplay/hole/HoleBuilder.h"

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/HoleCover.h"
#include "gameplay/hole/HoleDetection.h"
#include "gameplay/hole/HoleLayers.h"
#include "gameplay/hole/Movement.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {

namespace {

// A ring of boxes around the mouth whose tops are level with the ground.
physics::Shape RimShape() {
    constexpr float kPi = 3.14159265358979f;
    const float middle = HoleShape::kMouthRadius + HoleShape::kRimThickness * 0.5f;
    // A little longer than the arc so neighbouring segments overlap and leave no gap.
    const float halfLength = kPi * middle / HoleShape::kRimSegments * 1.15f;
    std::vector<physics::CompoundChild> parts;
    parts.reserve(HoleShape::kRimSegments);
    for (int i = 0; i < HoleShape::kRimSegments; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / HoleShape::kRimSegments;
        physics::CompoundChild part;
        part.shape = physics::Shape::Box(glm::vec3(HoleShape::kRimThickness * 0.5f, 0.5f, halfLength));
        part.position = glm::vec3(std::cos(angle) * middle, -0.5f, std::sin(angle) * middle);
        part.rotation = glm::angleAxis(-angle, glm::vec3(0.0f, 1.0f, 0.0f));
        parts.push_back(part);
    }
    return physics::Shape::Compound(std::move(parts));
}

// A dark steel lid (linear colour): it reads as shut against every ground.
constexpr glm::vec4 kLidColour{0.06f, 0.07f, 0.10f, 1.0f};

scene::MeshShape LidShape() {
    scene::MeshShape shape;
    shape.kind = scene::MeshShape::Kind::Cylinder;
    shape.radius = HoleShape::kMouthRadius * 0.98f;
    shape.height = 0.08f;
    shape.segments = 40;
    return shape;
}

GameObject& Child(World& world, const char* name, Transform& parent, int layer, glm::vec3 local) {
    GameObject& object = world.CreateObject(name, &parent);
    object.SetLayer(layer);
    object.GetTransform().SetLocalPosition(local);
    return object;
}

}  // namespace

HoleParts BuildHole(World& world, glm::vec3 position) {
    if (PhysicsSystem* physics = PhysicsOf(world)) hole_layers::Configure(*physics);

    GameObject& root = world.CreateObject("Hole");
    root.SetTag("Player");
    root.SetLayer(hole_layers::kHole);
    root.GetTransform().SetPosition(position);
    Transform& rootTransform = root.GetTransform();

    GameObject& scaler = Child(world, "Scaler", rootTransform, hole_layers::kHole, glm::vec3(0.0f));
    Transform& scalerTransform = scaler.GetTransform();

    GameObject& rimObject = Child(world, "Rim", scalerTransform, hole_layers::kRim, glm::vec3(0.0f));
    Collider& rim = rimObject.AddComponent<Collider>(RimShape());

    GameObject& mouthObject = Child(world, "Mouth", scalerTransform, hole_layers::kMouth, glm::vec3(0.0f));
    const float mouthHeight = HoleShape::kMouthTop - HoleShape::kMouthBottom;
    Collider& mouthVolume = mouthObject.AddComponent<Collider>(
        physics::Shape::Cylinder(HoleShape::kMouthRadius, mouthHeight), true);
    mouthVolume.SetCenter(glm::vec3(0.0f, (HoleShape::kMouthTop + HoleShape::kMouthBottom) * 0.5f, 0.0f));
    HoleDetection& mouth = mouthObject.AddComponent<HoleDetection>();
    mouth.holeBorderCollider = &rim;

    // The lid waits below the ground beside the mouth and slides over it when the hole is full; it is
    // on the rim's layer, so when closed it holds up what would fall.
    GameObject& open =
        Child(world, "LidOpen", scalerTransform, hole_layers::kHole, glm::vec3(2.5f, -0.3f, 0.0f));
    GameObject& closed =
        Child(world, "LidClosed", scalerTransform, hole_layers::kHole, glm::vec3(0.0f, -0.05f, 0.0f));
    GameObject& lidObject =
        Child(world, "Lid", scalerTransform, hole_layers::kRim, open.GetTransform().LocalPosition());
    lidObject.AddComponent<Collider>(physics::Shape::Cylinder(HoleShape::kMouthRadius + 0.1f, 0.1f));
    // What the player sees of the lid: a disc just inside the rim whose top stays below the ground, so
    // only the opening shows it and the ground hides it while it waits or slides.
    lidObject.AddComponent<scene::MeshRenderer>(LidShape(), kLidColour);
    HoleCover& lid = lidObject.AddComponent<HoleCover>();
    lid.holeCoverOpenTransform = &open.GetTransform();
    lid.holeCoverCloseTransform = &closed.GetTransform();

    // Swallowed bodies land in the holder's catch volume, wider than the mouth and just below it, so a
    // body has left the mouth before it is caught.
    GameObject& holderObject =
        Child(world, "Holder", scalerTransform, hole_layers::kCatch,
              glm::vec3(0.0f, HoleShape::kCatchTop - HoleShape::kCatchHeight * 0.5f, 0.0f));
    holderObject.AddComponent<Collider>(
        physics::Shape::Cylinder(HoleShape::kCatchRadius, HoleShape::kCatchHeight), true);
    ConsumedObstacleHolder& holder = holderObject.AddComponent<ConsumedObstacleHolder>();
    holder.consumedObstacleContainer =
        &Child(world, "Container", holderObject.GetTransform(), hole_layers::kHole, glm::vec3(0.0f));
    GameObject& sellSpawn =
        Child(world, "SellSpawn", rootTransform, hole_layers::kHole, glm::vec3(0.0f, 1.0f, 0.0f));

    GameObject& cameraTarget =
        Child(world, "CameraTarget", rootTransform, hole_layers::kHole, glm::vec3(0.0f));

    CharacterMover& mover =
        root.AddComponent<CharacterMover>(HoleBehavior::kMoverRadiusPerScale, HoleShape::kMoverHeight);
    mover.SetCenter(glm::vec3(0.0f, HoleShape::kMoverLift + HoleShape::kMoverHeight * 0.5f, 0.0f));
    HoleBehavior& behavior = root.AddComponent<HoleBehavior>();
    behavior.holeScaler = &scalerTransform;
    behavior.playerFollowVCamTarget = &cameraTarget.GetTransform();
    behavior.holeBorderCollider = &rim;
    behavior.holeCover = &lid;
    behavior.consumedObstacleHolder = &holder;
    behavior.holeDetection = &mouth;
    behavior.obstacleToSellSpawnPosition = &sellSpawn.GetTransform();
    Movement& movement = root.AddComponent<Movement>();
    behavior.movement = &movement;

    return HoleParts{&behavior, &movement, &mouth, &rim, &lid, &holder};
}

}  // namespace sinkhole
