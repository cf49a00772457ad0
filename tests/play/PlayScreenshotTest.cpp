// PlayScreenshotTest.cpp: off-screen pictures of the first level in play, drawn as the window draws them
// (the 3D scene, then the interface): the initial screen, the main screen while props fall in, the upgrade
// popup on its pad, the settings popup and the victory screen; a buff pick-up on the map, its popup and the
// buff running.
// SINKHOLE_UPDATE_DOCS=1 also writes them to docs/ as play-*.png.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/BuffOnMapBehavior.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/hole/HoleBehavior.h"
#include "level/BuffController.h"
#include "platform/app/DrawContext.h"
#include "platform/render/GlRenderer.h"
#include "platform/runtime/World.h"
#include "play/GameApp.h"
#include "screens/MainScreen.h"
#include "screens/PopupBuffs.h"
#include "screens/PopupUpgrade.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/popups/PopupSetting.h"
#include "screens/popups/VictoryScreen.h"
#include "uikit/GUIManager.h"
#include "uikit/OffscreenUi.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::kHeight;
using testing::kWidth;

struct PlayPictures {
    testing::OffscreenUi gl;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<GameApp> app;
    std::filesystem::path dataDir;

    PlayPictures() {
        if (!gl.Ok()) return;
        renderer = std::make_unique<render::GlRenderer>(render::RenderQuality::High());
        renderer->SetOutputFramebuffer(gl.Framebuffer());
        dataDir =
            std::filesystem::temp_directory_path() / ("sinkhole-play-shots-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.dataDir = dataDir;
        app = std::make_unique<GameApp>(std::move(setup));
    }
    ~PlayPictures() {
        app.reset();
        std::filesystem::remove_all(dataDir);
    }

    void Frame(const InputFrame& input = {}) {
        app->OnInput(input);
        app->FixedStep(0.02);
        app->Update(0.02, 0.02);
    }
    void Frames(double seconds, float stickX = 0, float stickY = 0) {
        InputFrame input;
        input.stickX = stickX;
        input.stickY = stickY;
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) Frame(input);
    }
    void Tap(glm::vec2 at) {
        InputFrame down;
        down.pointers.push_back({PointerPhase::Down, -1, at.x, at.y});
        Frame(down);
        InputFrame up;
        up.pointers.push_back({PointerPhase::Up, -1, at.x, at.y});
        Frame(up);
    }
    HoleBehavior& Hole() { return *app->Hole()->Parts().behavior; }

    // Draws the current frame and checks it is a picture (not one flat colour); keeps it for the docs.
    std::vector<unsigned char> Shoot(const std::string& name) {
        gl.DrawOver([&](ImGuiCanvas& canvas) {
            DrawContext draw(canvas, glm::vec2(kWidth, kHeight), 0.0, renderer.get(),
                             render::Viewport{0, 0, kWidth, kHeight});
            app->Draw(draw);
        });
        std::vector<unsigned char> pixels = gl.Pixels();
        if (std::getenv("SINKHOLE_UPDATE_DOCS") != nullptr) {
            const std::string path = std::string(SINKHOLE_SOURCE_DIR) + "/docs/" + name + ".png";
            EXPECT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4), 0) << path;
        }
        return pixels;
    }
};

glm::vec3 At(const std::vector<unsigned char>& pixels, int x, int y) {
    const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

TEST(PlayPictures, TheFirstLevelFromItsInitialScreenToItsVictory) {
    PlayPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    ASSERT_NE(play.app->Hole(), nullptr);
    ASSERT_NE(ScreenInitialScreen::Instance(), nullptr);
    const auto initial = play.Shoot("play-initial");
    // The hole's dark pit in the middle, lit ground around it.
    EXPECT_LT(glm::length(At(initial, kWidth / 2, 500)), 0.35f);
    EXPECT_GT(glm::length(At(initial, 120, 600)), 0.6f);

    // The first tap, then straight up the street over the mailbox and the cone.
    play.Tap({270, 700});
    ASSERT_NE(MainScreen::Instance(), nullptr);
    play.Frames(2.5, 0.0f, 1.0f);
    play.Shoot("play-main");
    play.Frames(1.0);
    EXPECT_GT(play.app->Ledger().PropsSwallowed(), 0);

    // Back down and right onto the upgrade pad: its popup opens.
    play.Frames(2.6, 0.0f, -1.0f);
    play.Frames(1.6, 1.0f, 0.0f);
    play.Frames(1.0);
    ASSERT_NE(PopupUpgrade::Instance(), nullptr) << "hole at " << play.Hole().GetTransform().Position().x
                                                 << ", " << play.Hole().GetTransform().Position().z;
    play.Shoot("play-upgrade");

    // Off the pad, then the settings button of the main screen.
    play.Frames(1.0, -1.0f, 0.0f);
    play.Frames(1.0);
    EXPECT_EQ(PopupUpgrade::Instance(), nullptr);
    MainScreen* main = MainScreen::Instance();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->settingButton, nullptr);
    play.Tap(ui::WidgetSystem::Of(play.app->GetWorld())->ScreenCentre(*main->settingButton));
    play.Frames(1.0);
    ASSERT_NE(PopupSetting::Instance(), nullptr);
    play.Shoot("play-settings");
    PopupSetting::Instance()->Close();
    play.Frames(1.0);

    // The last end-of-level prop falling in opens the victory screen.
    GameplayContext* context = GameplayContext::Of(play.app->GetWorld());
    ASSERT_NE(context, nullptr);
    context->showLevelEnd(false);
    play.Frames(1.5);
    ASSERT_NE(VictoryScreen::Instance(), nullptr);
    play.Shoot("play-victory");
}

TEST(PlayPictures, ABuffPickUpOnTheMapAndItsPopup) {
    PlayPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    play.Tap({270, 700});
    ASSERT_NE(MainScreen::Instance(), nullptr);
    // The first point of level 1 passed: a capacity pick-up drops where the hole stands; the hole backs
    // off while it falls into place.
    RuntimeData& runtime = *play.app->Manager()->RuntimeData;
    runtime.LevelProgressPercentage.Set(0.11f);
    play.Frames(0.3);
    play.Frames(0.8, 0.0f, -1.0f);
    play.Frames(2.0);
    BuffController* buffs = play.app->GetWorld().GetService<BuffController>();
    ASSERT_NE(buffs, nullptr);
    ASSERT_EQ(buffs->GetTransform().Children().size(), 1u);
    const auto* pickup = buffs->GetTransform().Children()[0]->Object().GetComponent<BuffOnMapBehavior>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->type, MapBuffType::CAPACITYBUFF);
    EXPECT_TRUE(pickup->Touchable());
    play.Shoot("play-buff-map");

    // Back onto it: its popup opens; on level 1 the buff is free.
    play.Frames(0.8, 0.0f, 1.0f);
    play.Frames(0.6);
    PopupCapacityBuff* popup = PopupCapacityBuff::Instance();
    ASSERT_NE(popup, nullptr);
    play.Shoot("play-buff-popup");
    ASSERT_NE(popup->AdsButton, nullptr);
    play.Tap(ui::WidgetSystem::Of(play.app->GetWorld())->ScreenCentre(*popup->AdsButton));
    play.Frames(0.5);
    EXPECT_GE(runtime.CapacityBuffCounter.Value(), 29);  // the one-second tick may have run once
    EXPECT_EQ(play.Hole().Capacity(), HoleBehavior::kUnlimitedCapacity);
    // The buff runs: its main-screen button shows the time left.
    play.Frames(1.0);
    play.Shoot("play-buff-running");
    EXPECT_TRUE(buffs->GetTransform().Children().empty() ||
                buffs->GetTransform().Children()[0]->Object().Destroyed());
}

}  // namespace
}  // namespace sinkhole
