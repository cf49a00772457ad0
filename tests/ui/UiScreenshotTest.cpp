// UiScreenshotTest.cpp: the sample popup over the sample screen, drawn off-screen through the desktop's ImGui
// canvas.
#include <gtest/gtest.h>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <cstdlib>
#include <vector>

#include "UiFixture.h"
#include "platform/app/ImGuiCanvas.h"
#include "platform/app/Screenshot.h"
#include "ui/DemoPopup.h"
#include "ui/ScreenDemoShop.h"

namespace sinkhole {
namespace {

// Draws the sample screen, then the sample popup over it, into a framebuffer of this fixed size
// and judges the result by its pixels. OffscreenUi owns the window, the GL context, the
// framebuffer and ImGui; its Draw renders one frame of the widget system and Pixels reads that
// frame back with the top row first. The test maps widget rectangles from canvas units to screen
// pixels to know where to look. It checks colours and counts near-white pixels and does not
// compare with a stored picture, so small differences in rendering do not matter.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// SDL's off-screen video driver, a GL 3.3 core context, a colour framebuffer and ImGui with the game's fonts.
class OffscreenUi {
public:
    // Any step that fails leaves ok_ false and its reason in error_, then returns. The handles
    // made so far stay in their members, where the destructor finds them. Callers must ask Ok()
    // before drawing.
    OffscreenUi() {
        // The GL library stays loaded for the rest of the process: unloading it with the last window would
        // leave the driver's last allocations looking like leaks from an unknown module.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // SDL reads the driver hint set above when the video subsystem starts, so the hint has to
        // come first.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
            fail(SDL_GetError());
            return;
        }
        // These attributes apply to windows and contexts created afterwards, so they precede
        // SDL_CreateWindow. The 3.3 core profile matches the "#version 330 core" given to ImGui
        // below.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window_ = SDL_CreateWindow("ui", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) {
            fail(SDL_GetError());
            return;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            fail(SDL_GetError());
            return;
        }
        SDL_GL_MakeCurrent(window_, context_);
        // Drawing goes to a framebuffer of its own, because the content of a hidden window's
        // default framebuffer cannot be relied on.
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);

        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Null names keep ImGui from leaving its ini and log files in the working directory.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // The first path that exists wins, so the DejaVu font is used where Comfortaa is not
        // installed.
        regular_ = LoadFont({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                            40.0f);
        bold_ = LoadFont({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                         56.0f);
        if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
            fail("ImGui's GL3 backend did not start");
            return;
        }
        ok_ = true;
    }
    ~OffscreenUi() {
        // The order matters: ImGui's backend and the framebuffer own GL objects and must go while
        // the context still exists, and the context goes before its window. The checks cover a
        // constructor that returned early, and ok_ tells whether the backend was started.
        if (ImGui::GetCurrentContext()) {
            if (ok_) ImGui_ImplOpenGL3_Shutdown();
            ImGui::DestroyContext();
        }
        if (context_) {
            glDeleteFramebuffers(1, &fbo_);
            glDeleteRenderbuffers(1, &colour_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

    // One frame of the widget system into the framebuffer.
    void Draw(ui::WidgetSystem& system) {
        ImGuiIO& io = ImGui::GetIO();
        // No platform backend feeds ImGui here, so the size and time step are set by hand before
        // NewFrame. The fixed 1/60 s does not depend on how fast the test runs.
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        ImGuiCanvas canvas;
        // The background draw list needs no ImGui window. It can be filled between NewFrame and
        // Render only.
        canvas.Begin(ImGui::GetBackgroundDrawList(), glm::vec2(0.0f), regular_, bold_);
        system.Draw(canvas, glm::vec2(kWidth, kHeight));
        ImGui::Render();
        // The framebuffer stays bound after Draw, and Pixels reads whichever one is bound.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glFinish();
    }

    // RGBA rows, top row first.
    std::vector<unsigned char> Pixels() const {
        std::vector<unsigned char> rows(static_cast<size_t>(kWidth) * kHeight * 4);
        // Rows are packed without padding, as the stride below assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        std::vector<unsigned char> flipped(rows.size());
        const size_t stride = static_cast<size_t>(kWidth) * 4;
        // GL returns the bottom row first. With 960 rows, row 0 of the result is copied from row
        // 959 of what was read.
        for (int y = 0; y < kHeight; ++y) {
            std::copy_n(rows.data() + static_cast<size_t>(kHeight - 1 - y) * stride, stride,
                        flipped.data() + static_cast<size_t>(y) * stride);
        }
        return flipped;
    }

private:
    void fail(const std::string& error) { error_ = error; }
    // Gives null when none of the paths is a regular file.
    static ImFont* LoadFont(std::initializer_list<const char*> paths, float size) {
        for (const char* path : paths) {
            if (std::filesystem::is_regular_file(path))
                return ImGui::GetIO().Fonts->AddFontFromFileTTF(path, size);
        }
        return nullptr;
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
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
// Coordinates count from the top left and must lie inside the frame, as they are not checked.
// Pixel (8, 8) starts at byte (8 * 540 + 8) * 4 = 17312. The alpha byte is left out.
Pixel At(const std::vector<unsigned char>& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {image[i], image[i + 1], image[i + 2]};
}
// Each channel must be within the tolerance by itself; a close match in one does not make up for
// another.
bool Near(Pixel p, Pixel q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}
// How many pixels of a canvas-space rectangle (reference units, y up) are near-white.
int WhitePixels(const std::vector<unsigned char>& image, const ui::Rect& canvas, const ui::ScreenMap& map) {
    const ui::Rect r = map.ToScreen(canvas);
    int count = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
            const Pixel p = At(image, x, y);
            // The limit of 230 keeps the popup's cream out of the count: its blue of 229 falls
            // just short, although red and green pass. The comparison adds 1 or 0.
            count += p.r > 230 && p.g > 230 && p.b > 230;
        }
    }
    return count;
}

TEST(UiScreenshot, SamplePopupOverTheSampleScreenHasReadableText) {
    OffscreenUi gl;
    // A machine without a usable GL driver skips the test instead of failing it.
    if (!gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << gl.Error();
    testing::UiFixture f;
    ScreenDemoShop::Show(125430, 0.65f);
    f.Frames(2);
    auto& system = *ui::WidgetSystem::Of(f.world);
    gl.Draw(system);
    {
        const auto screen = gl.Pixels();
        // The coin of the money bar is drawn in gold at the top left.
        const ui::Rect coin = system.Map().ToScreen(
            ui::FindRect(ScreenDemoShop::Instance()->GetTransform().Find("TopBar/Coin")->Object())
                ->CanvasRect());
        const Pixel gold =
            At(screen, static_cast<int>(coin.Centre().x) - 8, static_cast<int>(coin.Centre().y));
        // Gold means much red and little blue, so both are checked; a white or grey pixel would
        // fail on its blue.
        EXPECT_GT(gold.r, 200);
        EXPECT_LT(gold.b, 80);
        // The pictures in the source tree are rewritten only when this variable is set and not
        // empty, so an ordinary run leaves docs untouched.
        if (const char* docs = std::getenv("SINKHOLE_UPDATE_DOCS"); docs && *docs) {
            EXPECT_EQ(WriteFramebufferPng((testing::SourceDir() / "docs" / "ui-sample-screen.png").string(),
                                          ContentRect{0, 0, kWidth, kHeight}, kHeight),
                      "");
        }
    }
    DemoPopup* popup = DemoPopup::Show("Daily Gift", "Come back every day for more!", 2500, nullptr);
    ASSERT_NE(popup, nullptr);
    f.Frames(40);  // the popup's scale-in is over
    gl.Draw(system);
    // Taken from the second Draw, which replaced the screen without the popup.
    const auto image = gl.Pixels();

    const std::string out = (std::filesystem::path(SINKHOLE_BINARY_DIR) / "ui-sample-popup.png").string();
    const ContentRect all{0, 0, kWidth, kHeight};
    // The writer answers with an error text, so an empty one means the file was written.
    EXPECT_EQ(WriteFramebufferPng(out, all, kHeight), "");
    if (const char* docs = std::getenv("SINKHOLE_UPDATE_DOCS"); docs && *docs) {
        EXPECT_EQ(WriteFramebufferPng((testing::SourceDir() / "docs" / "ui-sample-popup.png").string(), all,
                                      kHeight),
                  "");
    }

    // The popup's cream box sits in the middle; the screen's sky shows, dimmed, around it.
    EXPECT_TRUE(Near(At(image, 90, 400), {255, 246, 229}, 12));
    const Pixel corner = At(image, 8, 8);
    // The three channels together stay under 384, an average below 128, which shows the dimming.
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 128);
    // More blue than red tells the sky from the black clear colour, which would pass the
    // brightness check above.
    EXPECT_GT(corner.b, corner.r);
    // White text in the title ribbon and on the claim button: letters, not an empty bar.
    system.Layout();
    // Looks up a rectangle by its path below the popup. The Layout call above makes these
    // rectangles current, so it has to come first.
    const auto rectOf = [&](const char* path) {
        return ui::FindRect(popup->GetTransform().Find(path)->Object())->CanvasRect();
    };
    const ui::Rect ribbon = rectOf("Box/Ribbon");
    // The scale is applied twice because this is an area: a ribbon of 400x60 units at scale 0.5
    // covers 6000 pixels.
    const int ribbonArea =
        static_cast<int>(ribbon.Size().x * ribbon.Size().y * system.Map().scale * system.Map().scale);
    const int titleInk = WhitePixels(image, ribbon, system.Map());
    // For those 6000 pixels the white ink must lie between 150 and 3000. Too little means the
    // title is missing, too much means the bar itself is white.
    EXPECT_GT(titleInk, ribbonArea / 40);
    EXPECT_LT(titleInk, ribbonArea / 2);
    EXPECT_GT(WhitePixels(image, rectOf("Box/ClaimButton"), system.Map()), 200);
}

}  // namespace
}  // namespace sinkhole
