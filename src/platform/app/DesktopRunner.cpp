// DesktopRunner.cpp: a windowed frame step by step: SDL events, the frame loop, drawing and saved pictures.
#include "platform/app/DesktopRunner.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <chrono>
#include <cstdio>

#include "platform/app/DesktopSession.h"
#include "platform/app/DrawContext.h"
#include "platform/app/FrameTape.h"
#include "platform/app/ImGuiGl.h"
#include "platform/app/QuitReason.h"
#include "platform/app/Screenshot.h"
#include "platform/app/VideoWriter.h"
#include "platform/log/Log.h"

namespace sinkhole {

// Runs one windowed frame per StepOnce call: the window is measured, events are read against those
// sizes, the game advances through FrameLoop, and the picture is drawn, saved and swapped. The
// steps share reason_, which is empty while the run goes on; once a step sets it, StepOnce returns
// false, and later calls do nothing. In off-screen mode the game still advances on each call, but
// drawing is left out unless a screenshot or video frame is due. Members initialise in declaration
// order, so screenshot_ must stay declared before offscreen_, which reads it.
DesktopRunner::DesktopRunner(const RunContext& context, DesktopSession& session, IGame& game, FrameTape* tape,
                             VideoWriter* video)
    : context_(context),
      session_(session),
      game_(game),
      loop_(game),
      tape_(tape),
      video_(video),
      screenshot_(!context.options.screenshot.empty()),
      offscreen_(screenshot_ || video != nullptr),
      videoFrameTicks_(kTicksPerSecond / 30 * context.options.videoSpeed),
      fixedFrameTicks_(SecondsToTicks(context.options.frameTime)),
      screenshotTicks_(SecondsToTicks(context.options.screenshotAt)),
      frequency_(SDL_GetPerformanceFrequency()),
      last_(SDL_GetPerformanceCounter()) {}

bool DesktopRunner::StepOnce() {
    if (!reason_.empty()) return false;
    const std::uint64_t stepStart = SDL_GetPerformanceCounter();
    // Measured before the events because pointer input is mapped with these sizes; a resize found
    // while polling takes effect in the next frame.
    const FrameSizes sizes = MeasureWindow();
    HandleEvents(sizes);
    if (!reason_.empty()) return false;
    Advance();
    if (!reason_.empty()) return false;
    // The screenshot waits for simulated time, the video for real frame time. At a time scale of
    // 0.5, a screenshot at 2 s is taken after 4 s of frame time.
    const bool captureNow = screenshot_ && loop_.Stats().simulatedTicks >= screenshotTicks_;
    const bool videoNow = video_ != nullptr && loop_.Stats().realTicks >= nextVideoTicks_;
    if (!offscreen_ || captureNow || videoNow) {
        Draw(sizes);
        // Pictures are saved between drawing and the swap, because the back buffer's contents are
        // undefined after a swap.
        SaveFrames(sizes, captureNow);
        if (videoNow) WriteVideoFrame(sizes);
        SDL_GL_SwapWindow(session_.window);
    }
    // Limits come after saving, so a picture due in the last frame is still written and its reason
    // is kept.
    CheckLimits();
    lastStepSeconds_ = static_cast<double>(SDL_GetPerformanceCounter() - stepStart) / frequency_;
    return reason_.empty();
}

DesktopRunner::FrameSizes DesktopRunner::MeasureWindow() {
    FrameSizes s;
    SDL_GetWindowSize(session_.window, &s.windowW, &s.windowH);
    session_.DrawableSize(s.drawableW, s.drawableH);
    // Two fits of the same portrait area: window units for input and ImGui, pixels for GL. They
    // differ on a high-DPI screen, where a 540x960 window may have a 1080x1920 surface.
    s.content = FitPortrait(s.windowW, s.windowH);
    s.drawContent = FitPortrait(s.drawableW, s.drawableH);
    input_.Frame().contentWidth = static_cast<float>(s.content.width);
    input_.Frame().contentHeight = static_cast<float>(s.content.height);
    return s;
}

void DesktopRunner::HandleEvents(const FrameSizes& sizes) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui sees each event first, but its answer is not used, so the branches below handle
        // the event as well.
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) {
            // The loop goes on until the queue is empty; StepOnce then stops before the game
            // advances.
            reason_ = "window closed";
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Deliver(AppEvent::FocusLost);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Deliver(AppEvent::FocusGained);
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
            Deliver(AppEvent::Pause);
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
            Deliver(AppEvent::Resume);
        } else if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F1) {
            overlay_.Toggle();
        } else if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F12) {
            saveFrame_ = true;
        } else {
            input_.Handle(event, sizes.content, sizes.windowW, sizes.windowH);
        }
    }
    if (reason_.empty()) input_.SampleHeldState();
}

// The window's app events reach the game through the tape, which records them; a replay's come from it.
void DesktopRunner::Deliver(AppEvent event) {
    // Closing the window, F1 and F12 do not pass through here, so they still work during a replay.
    if (tape_ != nullptr && tape_->Replaying()) return;
    if (tape_ != nullptr) {
        tape_->Deliver(game_, event);
    } else {
        game_.OnAppEvent(event);
    }
}

void DesktopRunner::Advance() {
    // Frame time: measured on the desktop, fixed when drawing off-screen, recorded when replaying.
    Ticks frameTicks = fixedFrameTicks_;
    const InputFrame* input = &input_.Frame();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (tape_ != nullptr && tape_->Replaying()) {
        if (!tape_->NextReplayed(game_, frameTicks, input)) {
            // Returning here skips RunFrame, and StepOnce ends without drawing another frame.
            reason_ = "replay ended";
            return;
        }
    } else if (!offscreen_ && !fixedFrames_) {
        // The fraction of a tick lost by truncation is carried over. If each frame measured 16.7
        // ticks, the first would give 16 and keep 0.7, the second 17.4, so 17 with 0.4 kept.
        const double exact = static_cast<double>(now - last_) * kTicksPerSecond / frequency_ + tickRemainder_;
        frameTicks = static_cast<Ticks>(exact);
        tickRemainder_ = exact - static_cast<double>(frameTicks);
    }
    // Reuses the reading taken above, so time spent since then counts towards the next frame.
    last_ = now;
    if (tape_ != nullptr) tape_->Feed(frameTicks, *input);
    const auto updateStart = std::chrono::steady_clock::now();
    loop_.RunFrame(frameTicks, *input);
    // Must follow Feed and RunFrame: outside a replay, input points at this same frame, and
    // clearing it earlier would lose the events.
    input_.Frame().ClearEvents();
    lastUpdateSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - updateStart).count();
    const double updateMs = lastUpdateSeconds_ * 1000.0;
    overlay_.Record(updateMs, loop_.Stats().lastFrameFixedSteps, game_.DebugStats());
}

void DesktopRunner::Draw(const FrameSizes& sizes) {
    const ContentRect& content = sizes.content;
    const ContentRect& drawContent = sizes.drawContent;
    // Letterbox bars, then the content area, then the game, then ImGui on top.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, sizes.drawableW, sizes.drawableH);
    glClearColor(0.02f, 0.02f, 0.03f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // GL measures the viewport from the bottom, the content rectangle from the top. With a surface
    // 1000 high, y 30 and height 960 give 10.
    const int sceneY = sizes.drawableH - drawContent.y - drawContent.height;
    glViewport(drawContent.x, sceneY, drawContent.width, drawContent.height);

    imgui_gl::NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // SDL's own figure is wrong where the web driver sizes the canvas itself; the measured one holds everywhere.
    if (sizes.windowW > 0 && sizes.windowH > 0) {
        // Set after ImGui_ImplSDL2_NewFrame, which writes this field itself. A 540 wide window on
        // a 1080 wide surface gives 2.
        ImGui::GetIO().DisplayFramebufferScale =
            ImVec2(static_cast<float>(sizes.drawableW) / static_cast<float>(sizes.windowW),
                   static_cast<float>(sizes.drawableH) / static_cast<float>(sizes.windowH));
    }
    ImGui::NewFrame();
    // The background list lies behind ImGui's windows, so the developer overlay stays on top of
    // the game's 2D drawing.
    canvas_.Begin(ImGui::GetBackgroundDrawList(), glm::vec2(content.x, content.y), session_.regularFont,
                  session_.boldFont);
    const render::Viewport scene{drawContent.x, sceneY, drawContent.width, drawContent.height};
    DrawContext draw(canvas_, glm::vec2(content.width, content.height), TicksToSeconds(loop_.Stats().realTicks),
                     session_.renderer.get(), scene);
    game_.Draw(draw);
    overlay_.Draw(session_.overlayFont);
    ImGui::Render();
    // Back to the whole surface, since the viewport was narrowed to the content area for the
    // scene.
    glViewport(0, 0, sizes.drawableW, sizes.drawableH);
    imgui_gl::Render(ImGui::GetDrawData());
}

void DesktopRunner::SaveFrames(const FrameSizes& sizes, bool captureNow) {
    if (saveFrame_) {
        // Cleared before writing, so a failed save is not tried again on the next frame.
        saveFrame_ = false;
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%03d.png", ++savedFrames_);
        const std::string path = (context_.dataDir / name).string();
        const std::string error = WriteFramebufferPng(path, sizes.drawContent, sizes.drawableH);
        if (error.empty()) {
            log::Info("app", "frame saved to ", path);
        } else {
            // A failed F12 picture is only logged and the run goes on, while a failed --screenshot
            // below ends it with exit code 2.
            log::Error("app", error);
        }
    }
    if (!captureNow) return;
    const std::string& file = context_.options.screenshot;
    const std::string error = WriteFramebufferPng(file, sizes.drawContent, sizes.drawableH);
    if (error.empty()) {
        log::Info("app", "screenshot written to ", file, " at ", TicksToSeconds(loop_.Stats().simulatedTicks), " s");
        reason_ = "screenshot taken";
    } else {
        std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
        log::Error("app", error);
        reason_ = "screenshot failed";
        exitCode_ = 2;
    }
}

void DesktopRunner::WriteVideoFrame(const FrameSizes& sizes) {
    // Moves on by one interval instead of jumping to the current time, so the average rate holds.
    // With an interval of 10 and frames of 4 ticks, pictures are taken at 4, 12 and 20.
    nextVideoTicks_ += videoFrameTicks_;
    if (const std::string error = video_->WriteFrame(sizes.drawContent, sizes.drawableH); !error.empty()) {
        std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
        log::Error("app", error);
        reason_ = "video failed";
        exitCode_ = 1;
    }
}

void DesktopRunner::CheckLimits() {
    const Options& options = context_.options;
    // The first reason found is kept: one set earlier in the frame, then the game's own, then the
    // frame limit, then the time limit.
    if (reason_.empty()) reason_ = QuitReasonAfterFrame(game_);
    if (reason_.empty() && options.frames && loop_.Stats().frames >= *options.frames) reason_ = "frame limit reached";
    // Counts simulated time, so a game with time scale 0 gets no closer to this limit.
    if (reason_.empty() && options.seconds && loop_.Stats().simulatedTicks >= SecondsToTicks(*options.seconds)) {
        reason_ = "time limit reached";
    }
}

}  // namespace sinkhole
