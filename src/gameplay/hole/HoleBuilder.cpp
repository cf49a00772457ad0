// HoleBuilder.cpp: the hole object built in code, part by part.
#include "gameplay/hole/HoleBuilder.h"

#include <cmath>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/hole/GuideMeshes.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/HoleCover.h"
#include "gameplay/hole/HoleDetection.h"
#include "gameplay/hole/HoleGuide.h"
#include "gameplay/hole/HoleLayers.h"
#include "gameplay/hole/HoleSkin.h"
#include "gameplay/hole/SkinBuilder.h"
#include "gameplay/hole/Movement.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshLibrary.h"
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

// The closed lid reads as "no entry" on every ground: a red disc with a white bar across (linear colours,
// unlit so they stay as bright under any light). Its top stays below the ground, so only the opening shows
// it.
constexpr glm::vec4 kLidColour{0.78f, 0.05f, 0.04f, 1.0f};
constexpr glm::vec4 kLidRingColour{0.45f, 0.02f, 0.02f, 1.0f};
constexpr glm::vec4 kLidBarColour{1.0f, 1.0f, 1.0f, 1.0f};
// The bar's top above the lid's origin, in the scaler's units: the lid's collider is 0.1 tall, so its top is
// level with the ground when closed, and what is drawn stays just below it.
constexpr float kLidTop = 0.038f;

scene::MeshShape LidDisc(float radius, float height) {
    scene::MeshShape shape;
    shape.kind = scene::MeshShape::Kind::Cylinder;
    shape.radius = radius;
    shape.height = height;
    shape.segments = 40;
    return shape;
}

// The guide's colours: bright fills on a white outline, so each arrow reads on every ground.
constexpr glm::vec4 kOutlineColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSellArrowColour{0.06f, 0.62f, 0.13f, 1.0f};  // the selling pad's green, brighter
constexpr glm::vec4 kUpgradeArrowColour{0.03f, 0.33f, 0.87f, 1.0f};  // the upgrading pad's blue
constexpr glm::vec4 kExitArrowColour{1.0f, 0.66f, 0.02f, 1.0f};  // the trophies' gold
constexpr glm::vec4 kSignColour{0.78f, 0.05f, 0.04f, 1.0f};
constexpr glm::vec4 kLettersColour{1.0f, 1.0f, 1.0f, 1.0f};

GameObject& Child(World& world, const char* name, Transform& parent, int layer, glm::vec3 local) {
    GameObject& object = world.CreateObject(name, &parent);
    object.SetLayer(layer);
    object.GetTransform().SetLocalPosition(local);
    return object;
}

// A renderer of a mesh made in code (shared through the library), or of a stand-in shape where nothing is
// drawn (no library: headless).
scene::MeshRenderer& CodeMesh(GameObject& object, scene::MeshLibrary* library, const char* name,
                              const std::function<render::MeshData()>& build, glm::vec4 colour) {
    scene::MeshRenderer& renderer =
        object.AddComponent<scene::MeshRenderer>(scene::MeshShape{}, colour, "unlit");
    if (library != nullptr) renderer.SetMesh(library->Named(name, build));
    return renderer;
}

// One arrow: a pivot at the hole's centre (turned by the guide) with its model beyond the rim: a white
// outline and the coloured arrow on it.
Transform& GuideArrow(World& world, Transform& guide, scene::MeshLibrary* library, const char* name,
                      glm::vec4 colour) {
    GameObject& pivot =
        Child(world, name, guide, hole_layers::kHole, glm::vec3(0.0f, HoleGuideShape::kLift, 0.0f));
    GameObject& model = Child(world, "Model", pivot.GetTransform(), hole_layers::kHole, glm::vec3(0.0f));
    const guide_meshes::ArrowSize size;
    CodeMesh(
        Child(world, "Outline", model.GetTransform(), hole_layers::kHole, glm::vec3(0.0f)), library,
        "guide arrow outline", [size] { return guide_meshes::Arrow(size, HoleGuideShape::kOutline); },
        kOutlineColour);
    CodeMesh(
        Child(world, "Fill", model.GetTransform(), hole_layers::kHole, glm::vec3(0.0f)), library,
        "guide arrow", [size] { return guide_meshes::Arrow(size, 0.0f, 0.02f); }, colour);
    return pivot.GetTransform();
}

// The "FULL" sign: white block letters on a red plate, standing behind the hole and leaning back so that it
// faces the follow camera.
GameObject& FullSign(World& world, Transform& guide, scene::MeshLibrary* library) {
    GameObject& sign = Child(
        world, "FullSign", guide, hole_layers::kHole,
        glm::vec3(HoleGuideShape::kSignPlaceX, HoleGuideShape::kSignPlaceY, HoleGuideShape::kSignPlaceZ));
    sign.GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(HoleGuideShape::kSignLeanDegrees), glm::vec3(1.0f, 0.0f, 0.0f)));
    const float height = HoleGuideShape::kLetterHeight;
    const float width = guide_meshes::FullLettersWidth(height) + 0.34f;
    scene::MeshShape plate;
    plate.kind = scene::MeshShape::Kind::RoundedBox;
    plate.size = glm::vec3(width, height + 0.3f, 0.1f);
    plate.innerRadius = 0.12f;
    Child(world, "Plate", sign.GetTransform(), hole_layers::kHole, glm::vec3(0.0f))
        .AddComponent<scene::MeshRenderer>(plate, kSignColour, "unlit");
    CodeMesh(
        Child(world, "Letters", sign.GetTransform(), hole_layers::kHole, glm::vec3(0.0f, 0.0f, -0.07f)),
        library, "guide full letters", [height] { return guide_meshes::FullLetters(height, 0.06f); },
        kLettersColour);
    return sign;
}

// The guide under the scaler, so it grows with the hole and reads the same at every size.
HoleGuide& BuildGuide(World& world, Transform& scaler) {
    scene::MeshLibrary* library = world.GetService<scene::MeshLibrary>();
    GameObject& guideObject = Child(world, "Guide", scaler, hole_layers::kHole, glm::vec3(0.0f));
    Transform& guide = guideObject.GetTransform();
    Transform& sell = GuideArrow(world, guide, library, "SellArrow", kSellArrowColour);
    Transform& upgrade = GuideArrow(world, guide, library, "UpgradeArrow", kUpgradeArrowColour);
    Transform& exit = GuideArrow(world, guide, library, "ExitArrow", kExitArrowColour);
    GameObject& sign = FullSign(world, guide, library);
    HoleGuide& component = guideObject.AddComponent<HoleGuide>();
    component.isFullIndicatorTransform = &sell;
    component.canUpgradeIndicatorTransform = &upgrade;
    component.canProgressNextLevelIndicatorTransform = &exit;
    component.fullCharacters = &sign;
    // The fields are set after the component was made: hide what it would have hidden.
    component.ResetForNewLevel();
    return component;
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
    const Ref<HoleDetection> mouthRef(&mouth);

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
    // only the opening shows it and the ground hides it while it waits or slides; a darker ring round its
    // edge and a white bar across it, each a little higher, so nothing fights over one depth.
    const float discRadius = HoleShape::kMouthRadius * 0.98f;
    Transform& lidTransform = lidObject.GetTransform();
    scene::MeshRenderer& disc =
        Child(world, "Disc", lidTransform, hole_layers::kHole, glm::vec3(0.0f, kLidTop - 0.06f, 0.0f))
            .AddComponent<scene::MeshRenderer>(LidDisc(discRadius, 0.06f), kLidColour, "unlit");
    scene::MeshShape ring;
    ring.kind = scene::MeshShape::Kind::Ring;
    ring.innerRadius = discRadius * 0.80f;
    ring.radius = discRadius * 0.92f;
    ring.segments = 40;
    Child(world, "Ring", lidTransform, hole_layers::kHole, glm::vec3(0.0f, kLidTop - 0.024f, 0.0f))
        .AddComponent<scene::MeshRenderer>(ring, kLidRingColour, "unlit");
    scene::MeshShape bar;
    bar.kind = scene::MeshShape::Kind::Box;
    bar.size = glm::vec3(discRadius * 1.15f, 0.02f, discRadius * 0.34f);
    Child(world, "Bar", lidTransform, hole_layers::kHole, glm::vec3(0.0f, kLidTop - 0.01f, 0.0f))
        .AddComponent<scene::MeshRenderer>(bar, kLidBarColour, "unlit");
    HoleCover& lid = lidObject.AddComponent<HoleCover>();
    lid.holeCoverMeshRenderer = &disc;
    lid.holeCoverOpenTransform = &open.GetTransform();
    lid.holeCoverCloseTransform = &closed.GetTransform();
    lid.radius = discRadius;
    // What lies on the shut lid rides along with the hole: the bodies over the mouth.
    lid.riders = [mouthRef]() -> const std::vector<Ref<GameObject>>* {
        HoleDetection* over = mouthRef.Get();
        return over != nullptr ? &over->Over() : nullptr;
    };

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

    HoleGuide& guide = BuildGuide(world, scalerTransform);
    HoleSkin& skin = BuildSkins(world, scalerTransform, &disc);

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
    behavior.holeGuide = &guide;
    behavior.holeSkin = &skin;
    mouth.holder = &holder;
    behavior.consumedObstacleHolder = &holder;
    behavior.holeDetection = &mouth;
    behavior.obstacleToSellSpawnPosition = &sellSpawn.GetTransform();
    Movement& movement = root.AddComponent<Movement>();
    behavior.movement = &movement;

    return HoleParts{&behavior, &movement, &mouth, &rim, &lid, &holder, &guide, &skin};
}

}  // namespace sinkhole
