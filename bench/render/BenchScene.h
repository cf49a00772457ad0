// BenchScene.h: an off-screen GL context and a map of 1,000 props made from 12 templates of primitives.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render::bench {

// SDL's off-screen driver: a GL 3.3 core context through EGL, no window shown.
class BenchContext {
public:
    // With `driverThread` the GL driver does its own work (software vertex shading, rasterising) on a thread
    // of its own, as a GPU would; the calling thread then only pays for building and submitting the frame.
    explicit BenchContext(bool driverThread) {
        setenv("mesa_glthread", driverThread ? "true" : "false", 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window_ = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_) SDL_GL_MakeCurrent(window_, context_);
    }
    ~BenchContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool Ok() const { return context_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// One part of a prop template: a primitive, a material and where it sits on the prop.
struct Part {
    MeshId mesh;
    MaterialId material;
    glm::mat4 local;
    glm::vec4 colour;
};

// 1,000 props on a 60 × 60 map around an open hole, seen by the gameplay camera from above.
struct PropMap {
    RenderWorld world;
    Camera camera;
    std::vector<std::vector<Part>> templates;
    int props = 0;

    explicit PropMap(int count = 1000) {
        const MaterialId paint = world.AddMaterial({});
        const MaterialId pad = world.AddMaterial({{1, 1, 1, 1}, {}, false, false, false});
        const MeshId box = world.AddMesh(primitives::Box({1, 1, 1}));
        const MeshId rounded = world.AddMesh(primitives::RoundedBox({1, 1, 1}, 0.15f, 2));
        const MeshId cylinder = world.AddMesh(primitives::Cylinder(0.5f, 1.0f, 16));
        const MeshId cone = world.AddMesh(primitives::Cone(0.5f, 1.0f, 16));
        const MeshId sphere = world.AddMesh(primitives::Sphere(0.5f, 16, 10));
        const MeshId capsule = world.AddMesh(primitives::Capsule(0.25f, 1.0f, 14, 4));
        const MeshId torus = world.AddMesh(primitives::Torus(0.4f, 0.12f, 20, 8));
        const MeshId plane = world.AddMesh(primitives::Plane(1.0f, 1.0f));
        const MeshId ring = world.AddMesh(primitives::Ring(0.3f, 0.5f, 24));
        auto m = [](glm::vec3 at, glm::vec3 size) {
            return glm::scale(glm::translate(glm::mat4(1), at), size);
        };
        templates = {
            {{cylinder, paint, m({0, 0.5f, 0}, {0.3f, 1, 0.3f}), {0.55f, 0.3f, 0.1f, 1}},  // tree
             {cone, paint, m({0, 1.5f, 0}, {1.2f, 1.4f, 1.2f}), {0.2f, 0.7f, 0.2f, 1}}},
            {{sphere, paint, m({0, 0.9f, 0}, {1.3f, 1.3f, 1.3f}), {0.3f, 0.8f, 0.3f, 1}},  // round tree
             {cylinder, paint, m({0, 0.3f, 0}, {0.25f, 0.6f, 0.25f}), {0.5f, 0.3f, 0.1f, 1}}},
            {{rounded, paint, m({0, 0.4f, 0}, {1.6f, 0.8f, 0.9f}), {0.9f, 0.2f, 0.2f, 1}},  // car
             {rounded, paint, m({0, 0.95f, 0}, {0.9f, 0.4f, 0.8f}), {0.95f, 0.95f, 1, 1}}},
            {{box, paint, m({0, 0.5f, 0}, {1, 1, 1}), {0.9f, 0.6f, 0.2f, 1}}},  // crate
            {{capsule, paint, m({0, 0.5f, 0}, {1, 1, 1}), {0.3f, 0.5f, 1, 1}}},  // bollard
            {{cylinder, paint, m({0, 0.4f, 0}, {0.6f, 0.8f, 0.6f}), {0.2f, 0.6f, 0.9f, 1}},  // bin
             {torus, paint, m({0, 0.8f, 0}, {0.8f, 0.8f, 0.8f}), {0.1f, 0.3f, 0.6f, 1}}},
            {{cone, paint, m({0, 0.4f, 0}, {0.5f, 0.8f, 0.5f}), {1, 0.5f, 0.1f, 1}}},  // traffic cone
            {{sphere, paint, m({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}), {1, 0.9f, 0.2f, 1}}},  // ball
            {{torus, paint, m({0, 0.12f, 0}, {1, 1, 1}), {0.1f, 0.1f, 0.1f, 1}}},  // tyre
            {{plane, pad, m({0, 0.01f, 0}, {1.5f, 1, 1.5f}), {0.9f, 0.9f, 0.95f, 1}},  // manhole pad
             {ring, pad, m({0, 0.02f, 0}, {1, 1, 1}), {0.3f, 0.3f, 0.35f, 1}}},
            {{box, paint, m({0, 0.6f, 0}, {0.8f, 1.2f, 0.8f}), {0.6f, 0.6f, 0.7f, 1}},  // lamp
             {sphere, paint, m({0, 1.4f, 0}, {0.4f, 0.4f, 0.4f}), {1, 1, 0.8f, 1}}},
            {{rounded, paint, m({0, 0.3f, 0}, {1.8f, 0.6f, 0.6f}), {0.6f, 0.35f, 0.15f, 1}},  // bench
             {capsule, paint, m({0.7f, 0.3f, 0}, {0.6f, 0.6f, 0.6f}), {0.2f, 0.2f, 0.2f, 1}}},
        };
        for (int i = 0; i < count; ++i) Place(i);
        world.hole.open = true;
        world.hole.radius = 1.5f;
        ViewGameplay();
    }

    // The view during play: a few hundred props around the hole.
    void ViewGameplay() {
        camera.position = {0.0f, 16.0f, 13.0f};
        camera.LookAt({0.0f, 0.0f, 0.0f});
    }
    // Every prop of the map on screen at once.
    void ViewWholeMap() {
        camera.position = {0.0f, 120.0f, 80.0f};
        camera.LookAt({0.0f, 0.0f, 0.0f});
    }

    void Place(int i) {
        const auto& t = templates[static_cast<std::size_t>(i) % templates.size()];
        // A loose grid with a twist per prop, so every template appears all over the map.
        const float x = static_cast<float>(i % 32) * 1.9f - 30.0f + 0.4f * static_cast<float>((i * 7) % 5);
        const float z = static_cast<float>(i / 32) * 1.9f - 30.0f;
        const glm::mat4 place =
            glm::rotate(glm::translate(glm::mat4(1), {x, 0, z}), 0.3f * i, glm::vec3(0, 1, 0));
        for (const Part& p : t) world.AddInstance(p.mesh, p.material, place * p.local, p.colour);
        ++props;
    }
};

}  // namespace sinkhole::render::bench
