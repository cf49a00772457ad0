// OffscreenUi.h: the shared off-screen GL context drawing a world's widgets (or a whole game frame) into a
// 540x960 framebuffer, and small pixel helpers for checking the picture.
#pragma once

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "offscreen/OffscreenContext.h"
#include "platform/app/ImGuiCanvas.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole::testing {

// Draws widget frames into a renderbuffer-backed framebuffer and reads them back so that tests can
// check colours. An OffscreenUi has to report Ok() before it is drawn with. A frame then goes from
// the canvas into ImGui's draw data and from there into the framebuffer, which is left bound for
// Pixels() to read. Pixels() returns the top row first, the layout At() indexes, and WhitePixels()
// maps a canvas rectangle to the screen before sampling it through At(). Storage, viewport and
// pixel index all use the one frame size.
inline constexpr int kWidth = offscreen::kWidth;
inline constexpr int kHeight = offscreen::kHeight;

// The shared off-screen context with a colour framebuffer to draw into.
class OffscreenUi {
public:
    OffscreenUi() {
        // Without a context no GL call may be made, so the constructor stops here with ok_ false
        // and the error kept. Tests can then skip instead of failing.
        if (!context_.Ok()) {
            fail(context_.Error());
            return;
        }
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        regular_ = context_.Regular();
        bold_ = context_.Bold();
        ok_ = true;
    }
    ~OffscreenUi() {
        // The ids were generated only if ok_ is set. This body runs before context_ is destroyed,
        // so the deletes still have their context.
        if (ok_) {
            glDeleteFramebuffers(1, &fbo_);
            glDeleteRenderbuffers(1, &colour_);
        }
    }

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

    // One frame of the widget system into the framebuffer.
    void Draw(ui::WidgetSystem& system) {
        ImGuiIO& io = ImGui::GetIO();
        // ImGui reads the display size and time step in NewFrame(), so both are set before it. The
        // fixed step keeps the picture independent of the wall clock.
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        ImGuiCanvas canvas;
        // The background draw list needs no ImGui window, and it may be asked for only after
        // NewFrame() has started the frame.
        canvas.Begin(ImGui::GetBackgroundDrawList(), glm::vec2(0.0f), regular_, bold_);
        system.Draw(canvas, glm::vec2(kWidth, kHeight));
        // Closes the draw lists and builds the data that GetDrawData() returns below; nothing has
        // reached GL yet.
        ImGui::Render();
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glFinish();
    }

    // One frame drawn by `paint` over what the framebuffer already holds (a 3D scene rendered into
    // Framebuffer() first), its 2D part through ImGui.
    void DrawOver(const std::function<void(ImGuiCanvas&)>& paint) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        ImGuiCanvas canvas;
        canvas.Begin(ImGui::GetBackgroundDrawList(), glm::vec2(0.0f), regular_, bold_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, kWidth, kHeight);
        // Cleared before `paint` runs, so GL drawing done inside `paint` survives and the ImGui
        // part lands on top of it.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        paint(canvas);
        ImGui::Render();
        // `paint` may have bound another framebuffer or changed the viewport, so both are set
        // again before the 2D part is drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, kWidth, kHeight);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glFinish();
    }
    unsigned Framebuffer() const { return fbo_; }

    // RGBA rows, top row first.
    std::vector<unsigned char> Pixels() const {
        std::vector<unsigned char> rows(static_cast<size_t>(kWidth) * kHeight * 4);
        // No padding between rows, so a row is exactly kWidth * 4 bytes, as the stride below
        // assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Reads the framebuffer bound at this moment, so call this after Draw() or DrawOver(),
        // before anything else is bound.
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        std::vector<unsigned char> flipped(rows.size());
        const size_t stride = static_cast<size_t>(kWidth) * 4;
        for (int y = 0; y < kHeight; ++y) {
            // GL returns the bottom row first. With 960 rows, output row 0 is copied from row 959
            // and output row 959 from row 0.
            std::copy_n(rows.data() + static_cast<size_t>(kHeight - 1 - y) * stride, stride,
                        flipped.data() + static_cast<size_t>(y) * stride);
        }
        return flipped;
    }

private:
    void fail(const std::string& error) { error_ = error; }

    offscreen::OffscreenContext context_;
    unsigned fbo_ = 0;
    unsigned colour_ = 0;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    bool ok_ = false;
    std::string error_;
};

struct Pixel {
    int r, g, b;
};
inline Pixel At(const std::vector<unsigned char>& image, int x, int y) {
    // Four bytes per pixel, with alpha left out of the result. At width 540, pixel (8, 8) starts
    // at (8 * 540 + 8) * 4 = 17312. The caller keeps x and y inside the frame.
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {image[i], image[i + 1], image[i + 2]};
}
inline bool Near(Pixel p, Pixel q, int tolerance) {
    // Each channel is compared by itself and the limit is inclusive: with tolerance 12, a red of
    // 243 matches 255 and 242 does not.
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}
// How many pixels of a canvas-space rectangle (reference units, y up) are near-white.
inline int WhitePixels(const std::vector<unsigned char>& image, const ui::Rect& canvas,
                       const ui::ScreenMap& map) {
    const ui::Rect r = map.ToScreen(canvas);
    int count = 0;
    // Both ends are cut to whole pixels and the far end is left out: a span from 10.7 to 14.2
    // covers pixels 10 to 13.
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
            const Pixel p = At(image, x, y);
            count += p.r > 230 && p.g > 230 && p.b > 230;
        }
    }
    return count;
}

}  // namespace sinkhole::testing
