// RewardScreenshotTest.cpp: off-screen pictures of the reward popups over the first level, drawn as the
// window draws them: the gift counting down and ready, and the offline reward after three hours away.
// SINKHOLE_UPDATE_DOCS=1 also writes them to docs/ as play-gift-counting.png, play-gift-ready.png and
// play-offline-reward.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/GameManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "play/GamePictures.h"
#include "screens/MainScreen.h"
#include "screens/PopupGift.h"
#include "screens/PopupOfflineReward.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::BytesAt;
using testing::kHeight;
using testing::kWidth;

constexpr std::int64_t kStart = 1'700'000'000;

// The game for the pictures, launched again and again on one data folder with a clock the test sets.
struct RewardPictures : testing::GamePictures {
    std::shared_ptr<DateTime> clock = std::make_shared<DateTime>(DateTime::FromUnixSeconds(kStart));

    RewardPictures() : GamePictures("reward-shots") {}

    void Launch(std::int64_t unixSeconds) {
        if (app) app->OnAppEvent(AppEvent::Quit);
        app.reset();
        *clock = DateTime::FromUnixSeconds(unixSeconds);
        GameAppSetup setup = Setup();
        setup.now = [c = clock] { return *c; };
        GamePictures::Launch(std::move(setup));
        Frames(7.0);
    }
};

// Pixels inside a screen rectangle for which `pick` holds.
template <class Pick>
int Count(const std::vector<unsigned char>& pixels, const ui::Rect& r, Pick pick) {
    int count = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
            count += pick(BytesAt(pixels, x, y));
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
