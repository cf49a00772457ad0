// RewardScreenshotTest.cpp: off-screen pictures of the reward popups over the first level, drawn as the
// window draws them: the gift counting down and ready, and the offline reward after three hours away.
// SINKHOLE_UPDATE_DOCS=1 also writes them to docs/ as play-gift-counting.png, play-gift-ready.png and
// play-offline-reward.png.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameManager.h"
#include "platform/app/DrawContext.h"
#include "platform/render/GlRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "screens/MainScreen.h"
#include "screens/PopupGift.h"
#include "screens/PopupOfflineReward.h"
#include "uikit/OffscreenUi.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::kHeight;
using testing::kWidth;

constexpr std::int64_t kStart = 1'700'000'000;

struct RewardPictures {
    testing::OffscreenUi gl;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<GameApp> app;
    std::filesystem::path dataDir;
    std::shared_ptr<DateTime> clock = std::make_shared<DateTime>(DateTime::FromUnixSeconds(kStart));

    RewardPictures() {
        if (!gl.Ok()) return;
        renderer = std::make_unique<render::GlRenderer>(render::RenderQuality::High());
        renderer->SetOutputFramebuffer(gl.Framebuffer());
        dataDir =
            std::filesystem::temp_directory_path() / ("sinkhole-reward-shots-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
    }
    ~RewardPictures() {
        app.reset();
        std::filesystem::remove_all(dataDir);
    }

    void Launch(std::int64_t unixSeconds) {
        if (app) app->OnAppEvent(AppEvent::Quit);
        app.reset();
        *clock = DateTime::FromUnixSeconds(unixSeconds);
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.dataDir = dataDir;
        setup.now = [c = clock] { return *c; };
        app = std::make_unique<GameApp>(std::move(setup));
        Frames(7.0);
    }
    void Frame(const InputFrame& input = {}) {
        app->OnInput(input);
        app->FixedStep(0.02);
        app->Update(0.02, 0.02);
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) Frame();
    }
    void Tap(glm::vec2 at) {
        InputFrame down;
        down.pointers.push_back({PointerPhase::Down, -1, at.x, at.y});
        Frame(down);
        InputFrame up;
        up.pointers.push_back({PointerPhase::Up, -1, at.x, at.y});
        Frame(up);
    }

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
    // The screen rectangle of a widget (y down, content pixels).
    ui::Rect ScreenRect(GameObject& object) {
        ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(app->GetWorld());
        widgets.Layout();
        return widgets.Map().ToScreen(ui::FindRect(object)->CanvasRect());
    }
};

glm::ivec3 At(const std::vector<unsigned char>& pixels, int x, int y) {
    const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
}

// Pixels inside a screen rectangle for which `pick` holds.
template <class Pick>
int Count(const std::vector<unsigned char>& pixels, const ui::Rect& r, Pick pick) {
    int count = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
            count += pick(At(pixels, x, y));
    }
    return count;
}

int Area(const ui::Rect& r) {
    return static_cast<int>(r.Size().x * r.Size().y);
}

bool Red(glm::ivec3 p) {
    return p.r > 180 && p.g < 90 && p.b < 90;
}
bool Yellow(glm::ivec3 p) {
    return p.r > 200 && p.g > 170 && p.b < 110;
}
bool Green(glm::ivec3 p) {
    return p.g > 120 && p.r < 90 && p.b < 110;
}

TEST(RewardPictures, TheGiftCountingAndReadyAndTheOfflineReward) {
    RewardPictures shots;
    if (!shots.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << shots.gl.Error();
    ASSERT_TRUE(shots.renderer->Ready()) << shots.renderer->Error();
    shots.Launch(kStart);
    shots.Tap({270, 700});
    ASSERT_NE(MainScreen::Instance(), nullptr);
    GameManager& game = *shots.app->Manager();

    // Counting: the red countdown in the popup.
    game.GiftTimer.Set(65);
    PopupGift* gift = PopupGift::Show();
    ASSERT_NE(gift, nullptr);
    shots.Frames(1.0);
    ASSERT_EQ(gift->giftTimerText->Text(), "01:04");
    {
        const auto image = shots.Shoot("play-gift-counting");
        const ui::Rect timer = shots.ScreenRect(gift->giftTimerText->Object());
        EXPECT_GT(Count(image, timer, Red), Area(timer) / 20);
    }
    gift->Close();
    shots.Frames(1.0);

    // Ready: the amount in yellow on its dark plate and the green claim button, the free claim shown 5 s on.
    game.data->User.FirstTimeGift = false;
    game.GiftTimer.Set(0);
    gift = PopupGift::Show();
    ASSERT_NE(gift, nullptr);
    shots.Frames(5.5);
    ASSERT_TRUE(gift->ClaimButton->Object().ActiveSelf());
    {
        const auto image = shots.Shoot("play-gift-ready");
        const ui::Rect money = shots.ScreenRect(gift->moneyText->Object());
        EXPECT_GT(Count(image, money, Yellow), Area(money) / 30);
        const ui::Rect claim = shots.ScreenRect(gift->ClaimAdsButton->Object());
        EXPECT_GT(Count(image, claim, Green), Area(claim) / 3);
    }
    gift->Close();
    shots.Frames(1.0);

    // Three hours later the game opens on the offline reward over the first level's initial screen.
    shots.Launch(kStart + 3 * 3600);
    PopupOfflineReward* offline = PopupOfflineReward::Instance();
    ASSERT_NE(offline, nullptr);
    shots.Frames(0.5);
    const auto image = shots.Shoot("play-offline-reward");
    const ui::Rect money = shots.ScreenRect(offline->moneyText->Object());
    EXPECT_GT(Count(image, money, Yellow), Area(money) / 30);
    const ui::Rect claim = shots.ScreenRect(offline->claimAdsButton->Object());
    EXPECT_GT(Count(image, claim, Green), Area(claim) / 3);
}

}  // namespace
}  // namespace sinkhole
