// SceneComponents.cpp: template fields of the scene bridge's components.
#include "platform/scene/SceneComponents.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/scene/AnimationStates.h"
#include "platform/scene/GroundPatch.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ParticleBurst.h"

namespace sinkhole::scene {

namespace {
// Ties component names and JSON field names to the C++ components, so that a template can fill
// them. Plain members are bound by pointer, while fields that need checking or conversion get a
// lambda that tests the JSON first and touches the component after that. A lambda reports unusable
// JSON by returning false, or a null pointer in the case of the mesh. The mesh is split in two
// steps: one parses it into a shared MeshSource, the other applies that source to a renderer.
constexpr const char* kColourText = "a colour: \"#rrggbb\", \"#rrggbbaa\" or an array of 3 or 4 numbers";

// A renderer's mesh as a template reads it once: a primitive, or a part list every copy shares (so the mesh
// library finds its mesh by the list itself).
struct MeshSource {
    MeshShape shape;
    std::shared_ptr<const MeshParts> parts;
};
}  // namespace

void RegisterSceneComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer")
        .Shared<MeshSource>(
            "mesh",
            "a shape: {\"kind\": \"box\", \"size\": [x, y, z]} or another primitive, or a part list: "
            "{\"kind\": \"parts\", \"name\": ..., \"parts\": [shapes with position, rotation, color]}",
            [](const Json& j) -> std::shared_ptr<const MeshSource> {
                auto source = std::make_shared<MeshSource>();
                std::string error;
                // The part-list test has to come first, since whatever fails it is read as a
                // single primitive. A list that is recognised but cannot be read ends in nullptr
                // and is not tried again as a shape.
                if (IsMeshParts(j)) {
                    auto parts = std::make_shared<MeshParts>();
                    if (!ReadMeshParts(j, *parts, error)) return nullptr;
                    source->parts = std::move(parts);
                } else if (!ReadMeshShape(j, source->shape, error)) {
                    return nullptr;
                }
                return source;
            },
            [](MeshRenderer& r, const std::shared_ptr<const MeshSource>& source) {
                if (source->parts != nullptr) {
                    // Hands over the shared pointer itself, not a new list, so renderers set from
                    // one source hold the same MeshParts object.
                    r.SetParts(source->parts);
                } else {
                    r.SetShape(source->shape);
                }
            })
        .Custom(
            "material", "a material name",
            [](MeshRenderer& r, const Json& j) {
                if (!j.is_string()) return false;
                r.SetMaterial(j.get<std::string>());
                return true;
            },
            false)
        .Custom(
            "color", kColourText,
            [](MeshRenderer& r, const Json& j) {
                glm::vec4 colour;
                if (!ReadColour(j, colour)) return false;
                r.SetColour(colour);
                return true;
            },
            false)
        .Custom(
            "visible", "a boolean",
            [](MeshRenderer& r, const Json& j) {
                // Strict on type: 1 or "true" is refused, and the renderer keeps its present
                // visibility.
                if (!j.is_boolean()) return false;
                r.SetVisible(j.get<bool>());
                return true;
            },
            false);

    // Builds a setter for one colour member, so colorA and colorB share their code. The inner
    // lambda captures the member pointer by value because it outlives this call's parameter.
    auto rgb = [](glm::vec3 GroundPatch::*member) {
        return [member](GroundPatch& g, const Json& j) {
            glm::vec4 colour;
            if (!ReadColour(j, colour)) return false;
            // The patch stores three channels, so an alpha given as "#rrggbbaa" or as a fourth
            // number is accepted and dropped here.
            g.*member = glm::vec3(colour);
            return true;
        };
    };
    registry.Register<GroundPatch>("GroundPatch")
        .Optional("halfSize", &GroundPatch::halfSize)
        .Optional("offset", &GroundPatch::offset)
        .Custom("colorA", kColourText, rgb(&GroundPatch::colourA), false)
        .Custom("colorB", kColourText, rgb(&GroundPatch::colourB), false)
        .Optional("tileSize", &GroundPatch::tileSize);
    registry.Register<ParticleBurst>("ParticleBurst")
        .Optional("preset", &ParticleBurst::preset)
        .Optional("count", &ParticleBurst::count);
    // States as [{"name": "Walk", "motion": "waddle", "amount": 12, "period": 0.5}, ...].
    registry.Register<AnimationStates>("AnimationStates")
        .ObjectField("body", &AnimationStates::body, false)
        .Custom(
            "states",
            "an array of {\"name\", \"motion\" (still, bob, waddle, jump or spin), \"amount\", \"period\"}",
            [](AnimationStates& a, const Json& j) {
                if (!j.is_array()) return false;
                std::vector<AnimationState> states;
                for (const Json& entry : j) {
                    // The order of these tests matters: indexing a const object by a key it lacks
                    // is undefined, so contains must pass before entry["name"] is read.
                    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
                        return false;
                    AnimationState state;
                    state.name = entry["name"].get<std::string>();
                    // The fallback is a Json, not a string, so a value of the wrong type comes
                    // back as it is and fails the check below instead of throwing. An entry of
                    // just {"name": "Idle"} becomes motion "still", amount 0 and period 1.
                    const Json motion = entry.value("motion", Json("still"));
                    if (!motion.is_string() ||
                        !AnimationStates::MotionFromName(motion.get<std::string>(), state.motion))
                        return false;
                    const Json amount = entry.value("amount", Json(0.0));
                    const Json period = entry.value("period", Json(1.0));
                    if (!amount.is_number() || !period.is_number()) return false;
                    state.amount = amount.get<float>();
                    state.period = period.get<float>();
                    states.push_back(std::move(state));
                }
                // Replaced only after the whole array has parsed, so one bad entry leaves the
                // former states untouched. An empty array is valid and clears them.
                a.states = std::move(states);
                return true;
            });
}

}  // namespace sinkhole::scene
