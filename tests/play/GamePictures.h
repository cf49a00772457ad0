// GamePictures.h: the game driven as GameDriver does, drawn off-screen as the window draws it (the 3D scene,
// then the interface) into a 540x960 picture; SINKHOLE_UPDATE_DOCS=1 also writes a shot to docs/.
#pragma once

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/DrawContext.h"
#include "platform/render/GlRenderer.h"
#include "play/GameDriver.h"
#include "uikit/OffscreenUi.h"

namespace sinkhole::testing {

struct GamePictures : GameDriver {
    OffscreenUi gl;
    std::unique_ptr<render::GlRenderer> renderer;  // none without an off-screen context

    explicit GamePictures(const std::string& name) : GameDriver(name) {
        if (!gl.Ok()) return;
        renderer = std::make_unique<render::GlRenderer>(render::RenderQuality::High());
        renderer->SetOutputFramebuffer(gl.Framebuffer());
    }
    // The game goes before the GL context it drew with.
    ~GamePictures() { app.reset(); }

    // The current frame's picture, rows from the top, RGBA.
    std::vector<unsigned char> Draw() {
        gl.DrawOver([&](ImGuiCanvas& canvas) {
            DrawContext draw(canvas, glm::vec2(kWidth, kHeight), 0.0, renderer.get(),
                             render::Viewport{0, 0, kWidth, kHeight});
            app->Draw(draw);
        });
        return gl.Pixels();
    }
    // Draws the current frame and keeps it for the docs as `name`.png.
    std::vector<unsigned char> Shoot(const std::string& name) {
        std::vector<unsigned char> pixels = Draw();
        WriteDocsPicture(name, kWidth, kHeight, pixels);
        return pixels;
    }

    static void WriteDocsPicture(const std::string& name, int width, int height,
                                 const std::vector<unsigned char>& rgba) {
        if (std::getenv("SINKHOLE_UPDATE_DOCS") == nullptr) return;
        const std::string path = std::string(SINKHOLE_SOURCE_DIR) + "/docs/" + name + ".png";
        EXPECT_NE(stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4), 0) << path;
    }
};

// A pixel of a 540x960 picture: its colour from 0 to 1, or its bytes.
inline glm::vec3 ColourAt(const std::vector<unsigned char>& pixels, int x, int y) {
    const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}
inline glm::ivec3 BytesAt(const std::vector<unsigned char>& pixels, int x, int y) {
    const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
}

}  // namespace sinkhole::testing
