// RenderTypes.h: handles, materials, lights, the hole's opening and quality settings shared by every
// renderer.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace sinkhole::render {

// Handles into a RenderWorld. Index 0 with generation 0 is never issued, so a default handle is "none".
struct MeshId {
    std::uint32_t value = 0;
    bool operator==(const MeshId&) const = default;
    explicit operator bool() const { return value != 0; }
};
struct MaterialId {
    std::uint32_t value = 0;
    bool operator==(const MaterialId&) const = default;
    explicit operator bool() const { return value != 0; }
};
struct InstanceId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const InstanceId&) const = default;
    explicit operator bool() const { return generation != 0; }
};
struct ParticleSystemId {
    std::uint32_t value = 0;
    bool operator==(const ParticleSystemId&) const = default;
    explicit operator bool() const { return value != 0; }
};

// Colours are linear RGB(A) 0..1; the renderer converts to the display's gamma at the end.
struct Material {
    glm::vec4 baseColour{1.0f};
    glm::vec3 emissive{0.0f};
    bool unlit = false;  // base colour as is: no light, no shadow
    bool castShadow = true;  // takes part in the shadow pass
    bool rim = true;  // receives the rim light (props); off for flat things like pads
    bool transparent = false;  // blended by the base colour's alpha after everything opaque; casts no shadow
    // Markings lying on the ground (pads): the hole's opening, with its rim, cuts through whatever of
    // them lies within kGroundMarkingHeight of the ground, as it cuts the ground itself.
    bool cutByHole = false;
    // A contact shadow: the soft dark disc under a prop. Its instance's x and z axes give the disc's size
    // and turn (flattened onto the ground whatever the prop's tilt) and the colour's alpha its darkness; it
    // fades as the prop rises and is gone once the prop is below the ground. Drawn, in one call per batch,
    // only by frames without a shadow map (the low preset), where props would otherwise look pasted on.
    bool contactShadow = false;
};

inline constexpr float kGroundMarkingHeight = 0.25f;

// Pixel rectangle in the GL framebuffer's convention: origin at the bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Viewport&) const = default;

    // From a rectangle measured from the top of a window of the given height.
    static Viewport FromTopLeft(int x, int yFromTop, int width, int height, int windowHeight) {
        return {x, windowHeight - yFromTop - height, width, height};
    }
    glm::vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

// The sun, the sky and the rim light.
struct Lighting {
    glm::vec3 direction{0.5f, -1.0f, -0.45f};  // the way the light travels; normalised by the renderer
    glm::vec3 colour{1.0f, 0.96f, 0.9f};
    float intensity = 0.9f;
    glm::vec3 skyAmbient{0.42f, 0.50f, 0.64f};  // ambient from above
    glm::vec3 groundAmbient{0.30f, 0.27f, 0.25f};  // ambient bounced from below
    glm::vec3 rimColour{1.0f, 1.0f, 1.0f};
    float rimStrength = 0.22f;  // 0 turns the rim light off
    float shadowStrength = 0.55f;  // how much of the sun a shadow removes
    float shadowReach = 3.0f;  // props this far outside the view still cast their shadows into it
    glm::vec3 clearColour{0.32f, 0.60f, 0.92f};
};

// A rectangle of the ground plane at y = 0: a two-tone tiled surface (one of the maps' ground materials).
struct Ground {
    bool visible = true;
    glm::vec2 centre{0.0f};  // world x, z
    glm::vec2 halfSize{60.0f};  // along x and z
    glm::vec3 colourA{0.20f, 0.56f, 0.09f};
    glm::vec3 colourB{0.16f, 0.48f, 0.07f};
    float tileSize = 2.0f;
};

// The opening the hole makes in the ground: a round cut with a dark pit below and a rim around its edge.
struct HoleOpening {
    bool open = false;
    glm::vec2 centre{0.0f};  // on the ground plane (world x, z)
    float radius = 1.0f;
    float depth = 3.0f;  // how deep the pit walls go, in units of the radius
    glm::vec3 pitColour{0.10f, 0.06f, 0.20f};  // the walls' colour at the top edge; they fade to black
    glm::vec3 rimColour{0.98f, 0.98f, 1.0f};
    float rimWidth = 0.08f;  // as a fraction of the radius, so the rim scales with the hole
};

struct RenderQuality {
    bool shadows = true;
    int shadowMapSize = 2048;
    bool softShadows = true;  // four filtered taps per lookup instead of one
    int msaaSamples = 4;  // 1 turns multisampling off; clamped to what the device offers
    float renderScale = 1.0f;  // the scene is drawn at this fraction of the viewport and scaled up

    static RenderQuality High() { return {}; }
    // One-tap 512 shadows, no multisampling, 0.6 scale.
    static RenderQuality Medium() { return {true, 512, false, 1, 0.6f}; }
    // Medium without shadows: holds 60 fps at 540x960 on a software rasteriser with two cores.
    static RenderQuality Low() { return {false, 512, false, 1, 0.6f}; }
    bool operator==(const RenderQuality&) const = default;
    // The preset a window uses on the GL device that names itself `glRenderer` (GL_RENDERER): Low on a
    // software rasteriser, which cannot hold 60 fps at full quality, else High.
    static RenderQuality ForDevice(std::string_view glRenderer) {
        const bool software = glRenderer.find("llvmpipe") != std::string_view::npos ||
                              glRenderer.find("softpipe") != std::string_view::npos;
        return software ? Low() : High();
    }
};

// What one frame drew (or, for the null renderer, would have drawn).
struct FrameStats {
    int drawCalls = 0;
    int batches = 0;  // distinct mesh and material pairs in the main pass (pulled ones share calls)
    int instancesDrawn = 0;  // after culling
    int instancesCulled = 0;
    int shadowDrawCalls = 0;
    int particles = 0;
    int debugLines = 0;
    // Triangles the pulled calls send past their instances' own meshes, collapsed to nothing: a count of the
    // triangles the GL was sent takes them away to get those drawn.
    long paddingTriangles = 0;
    bool holeDrawn = false;
};

}  // namespace sinkhole::render
