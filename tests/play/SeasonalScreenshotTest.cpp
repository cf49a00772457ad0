// SeasonalScreenshotTest.cpp: off-screen pictures of the seasonal mode drawn as the window draws them: the
// event popup over the normal game, a seasonal map in play at night, and the seasonal victory screen.
// SINKHOLE_UPDATE_DOCS=1 also writes them to docs/ as season-event.png, season-play.png and
// season-victory.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/GameManager.h"
#include "game/ILevelManager.h"
#include "game/RuntimeData.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "play/GamePictures.h"
#include "screens/MainScreen.h"
#include "screens/MainScreenHalloween.h"
#include "screens/PopupHalloweenEvent.h"
#include "screens/popups/VictoryScreenHalloween.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::BytesAt;
using testing::kHeight;
using testing::kWidth;

// The game for the pictures with the event open (its clock moved into the event's last days), past the
// loading cover.
struct SeasonPictures : testing::GamePictures {
    SeasonPictures() : GamePictures("season-shots") {
        if (!gl.Ok()) return;
        std::ofstream(dataDir / "halloween_event.json") << R"({"clock": "2022-11-05T22:58:30"})";
        GameAppSetup setup = Setup();
        setup.now = [] { return DateTime::FromUnixSeconds(1'700'000'000); };
        Launch(std::move(setup));
        Frames(7.0);
    }
};

// The share of the picture's pixels for which `pick` holds, in a rectangle (all of it by default).
template <class Pick>
double Share(const std::vector<unsigned char>& pixels, Pick pick, ui::Rect r = {{0, 0}, {kWidth, kHeight}}) {
    int count = 0;
    int all = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
            count += pick(BytesAt(pixels, x, y));
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(count) / all : 0.0;
}

bool Orange(glm::ivec3 p) {
    return p.r > 200 && p.g > 90 && p.g < 170 && p.b < 80;
}
bool Dark(glm::ivec3 p) {
    return p.r + p.g + p.b < 200;
}

TEST(SeasonPictures, TheEventPopupASeasonalMapAtNightAndTheSeasonalVictory) {
    SeasonPictures shots;
    if (!shots.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << shots.gl.Error();
    ASSERT_TRUE(shots.renderer->Ready()) << shots.renderer->Error();
    shots.Tap({270, 700});
    ASSERT_NE(MainScreen::Instance(), nullptr);
    GameManager& game = *shots.app->Manager();
    game.RuntimeData->FirstTokenCount.Set(10);
    game.RuntimeData->SecondTokenCount.Set(6);
    game.RuntimeData->ThirdTokenCount.Set(2);

    // The event popup over the normal game: its countdown, its tasks and the way in.
    PopupHalloweenEvent* popup = PopupHalloweenEvent::Show();
    ASSERT_NE(popup, nullptr);
    shots.Frames(1.0);
    EXPECT_EQ(popup->eventCountDown->Text().rfind("Event ends in: 1 days", 0), 0u)
        << popup->eventCountDown->Text();
    {
        const auto image = shots.Shoot("season-event");
        EXPECT_GT(Share(image, Orange, shots.ScreenRect(popup->toEventButton->Object())), 0.4);
    }

    // Into the seasonal mode: the first seasonal map at night.
    ASSERT_TRUE(game.EnterHalloweenMode());
    shots.Frames(8.0);
    ASSERT_NE(game.LevelManager, nullptr);
    ASSERT_TRUE(game.LevelManager->IsHalloween());
    shots.Tap({270, 700});
    shots.Frames(1.0);
    ASSERT_NE(MainScreenHalloween::Instance(), nullptr);
    {
        const auto image = shots.Shoot("season-play");
        EXPECT_GT(Share(image, Dark), 0.25) << "the night is dark";
    }

    // The seasonal victory screen.
    ASSERT_NE(VictoryScreenHalloween::Show(), nullptr);
    shots.Frames(1.0);
    {
        const auto image = shots.Shoot("season-victory");
        EXPECT_GT(Share(image, Orange), 0.02);
    }
}

}  // namespace
}  // namespace sinkhole
