// SkinScreenshotTest.cpp: off-screen pictures of the hole's skins, drawn as the window draws them: the skin
// shop open over the first level, the hole wearing three skins in play, the 27 shop pictures and the hole in
// each of its 27 skins at its starting size. SINKHOLE_UPDATE_DOCS=1 also writes them to docs/ as
// play-shop.png, play-skin-NN.png, skins-icons.png and skins-in-play.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/hole/HoleSkin.h"
#include "gameplay/hole/SkinLooks.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "play/GamePictures.h"
#include "screens/MainScreen.h"
#include "screens/PopupShop.h"
#include "screens/ShopController.h"
#include "screens/ShopItem.h"
#include "screens/SkinIcons.h"
#include "uikit/OffscreenUi.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::kHeight;
using testing::kWidth;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    void Write(const std::string& name) const {
        testing::GamePictures::WriteDocsPicture(name, width, height, rgba);
    }
};

struct SkinPictures : testing::GamePictures {
    SkinPictures() : GamePictures("skin-shots") {
        if (gl.Ok()) Launch(Setup());
    }
    // Loads, then the first tap starts play.
    void StartPlay() {
        Frames(7.0);
        Tap({270, 700});
    }
    void Wear(int skin) { app->Manager()->RuntimeData->CurrentSkin.Set(skin); }
    HoleSkin& Skin() { return *app->Hole()->Parts().skin; }
    Image Shoot() { return Image{kWidth, kHeight, Draw()}; }
};

glm::vec3 At(const Image& image, int x, int y) {
    const unsigned char* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// The hole's dark pit: the middle of the near-black pixels in the middle of the screen, and the radius of a
// disc of as many pixels.
struct Pit {
    glm::ivec2 centre;
    float radius;
};
Pit FindPit(const Image& image) {
    glm::dvec2 sum(0.0);
    int count = 0;
    for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y) {
        for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x) {
            if (glm::length(At(image, x, y)) >= 0.06f) continue;
            sum += glm::dvec2(x, y);
            ++count;
        }
    }
    if (count == 0) return {{kWidth / 2, kHeight / 2}, 0.0f};
    return {glm::ivec2(sum / static_cast<double>(count)), std::sqrt(static_cast<float>(count) / 3.14159f)};
}

// A square of `side` pixels around `centre`, clamped to the picture.
Image Crop(const Image& image, glm::ivec2 centre, int side) {
    Image out{side, side, std::vector<unsigned char>(static_cast<std::size_t>(side) * side * 4)};
    const int x0 = std::clamp(centre.x - side / 2, 0, image.width - side);
    const int y0 = std::clamp(centre.y - side / 2, 0, image.height - side);
    for (int y = 0; y < side; ++y) {
        std::copy_n(&image.rgba[(static_cast<std::size_t>(y0 + y) * image.width + x0) * 4],
                    static_cast<std::size_t>(side) * 4, &out.rgba[static_cast<std::size_t>(y) * side * 4]);
    }
    return out;
}

void Paste(Image& into, const Image& piece, int x0, int y0) {
    for (int y = 0; y < piece.height; ++y) {
        std::copy_n(&piece.rgba[static_cast<std::size_t>(y) * piece.width * 4],
                    static_cast<std::size_t>(piece.width) * 4,
                    &into.rgba[(static_cast<std::size_t>(y0 + y) * into.width + x0) * 4]);
    }
}

// The mean colour of the ring round the pit where the skins' bands lie.
glm::vec3 RingColour(const Image& image, const Pit& pit) {
    glm::vec3 sum(0.0f);
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float d = glm::length(glm::vec2(x - pit.centre.x, y - pit.centre.y));
            if (d < pit.radius * 1.1f || d > pit.radius * 2.0f) continue;
            sum += At(image, x, y);
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

TEST(SkinPictures, TheShopOpensOverTheGameFromTheMainScreensButton) {
    SkinPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.StartPlay();
    ASSERT_NE(MainScreen::Instance(), nullptr);
    play.Frames(0.5);
    ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(play.app->GetWorld());
    ASSERT_NE(MainScreen::Instance()->shopButton, nullptr);
    play.Tap(widgets.ScreenCentre(*MainScreen::Instance()->shopButton));
    play.Frames(1.0);
    PopupShop* shop = PopupShop::Instance();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->shop, nullptr);
    // The worn skin's item is marked; the first skins wait for their advertisements.
    ShopItem* worn = shop->shop->Item(play.app->Manager()->RuntimeData->CurrentSkin.Value());
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->Marked());
    const Image picture = play.Shoot();
    picture.Write("play-shop");
    // The shop's cream panel over the lower half, the game still seen above it.
    int panel = 0;
    for (int y = kHeight / 2; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) panel += At(picture, x, y).r > 0.85f && At(picture, x, y).g > 0.8f;
    }
    EXPECT_GT(panel, kWidth * kHeight / 20) << "no shop panel";
}

TEST(SkinPictures, TheHoleWearsThreeSkinsInPlayThatLookApart) {
    SkinPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.StartPlay();
    ASSERT_NE(MainScreen::Instance(), nullptr);
    std::vector<glm::vec3> rings;
    for (const int skin : {7, 11, 26}) {
        SCOPED_TRACE(skin);
        play.Wear(skin);
        // A short drive up the street, so the rarest skin's sparks trail behind.
        play.Frames(0.8, 0.0f, 1.0f);
        play.Frames(0.2);
        EXPECT_EQ(play.Skin().ShownSkin(), skin);
        const Image picture = play.Shoot();
        picture.Write("play-skin-" + std::string(skin < 10 ? "0" : "") + std::to_string(skin));
        rings.push_back(RingColour(picture, FindPit(picture)));
    }
    EXPECT_GT(play.Skin().SparksEmitted(), 0) << "skin 26 trails sparks while moving";
    for (std::size_t i = 0; i < rings.size(); ++i) {
        for (std::size_t j = i + 1; j < rings.size(); ++j)
            EXPECT_GT(glm::length(rings[i] - rings[j]), 0.05f)
                << "skins " << i << " and " << j << " look alike";
    }
}

// The 27 pictures the shop shows, in index order, five to a row with their names.
TEST(SkinPictures, TheShopsTwentySevenPictures) {
    testing::OffscreenUi gl;
    if (!gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << gl.Error();
    constexpr int kColumns = 5;
    constexpr float kCell = 108.0f;
    gl.DrawOver([&](ImGuiCanvas& canvas) {
        canvas.FillRect(glm::vec2(0.0f), glm::vec2(kWidth, kHeight), glm::vec4(0.98f, 0.95f, 0.88f, 1.0f),
                        0.0f);
        for (int skin = 0; skin < kSkinLookCount; ++skin) {
            const glm::vec2 at(static_cast<float>(skin % kColumns) * kCell,
                               24.0f + static_cast<float>(skin / kColumns) * 150.0f);
            DrawSkinIcon(canvas, ui::Rect{at + glm::vec2(6.0f), at + glm::vec2(kCell - 6.0f)}, skin);
            canvas.Text(at + glm::vec2(kCell * 0.5f, kCell + 2.0f), 17.0f, glm::vec4(0.25f, 0.2f, 0.3f, 1.0f),
                        std::to_string(skin) + " " + SkinLookOf(skin)->name, 0.5f, true);
        }
    });
    const Image picture{kWidth, kHeight, gl.Pixels()};
    picture.Write("skins-icons");
    // Every picture's opening has its own colour.
    std::set<std::uint32_t> pits;
    for (int skin = 0; skin < kSkinLookCount; ++skin) pits.insert(SkinLookOf(skin)->pit);
    EXPECT_EQ(pits.size(), static_cast<std::size_t>(kSkinLookCount));
}

// The hole at its starting size in each of its 27 skins, nine to a row, as the game draws it.
TEST(SkinPictures, TheHoleInEachOfItsTwentySevenSkins) {
    SkinPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    constexpr int kSide = 210;
    constexpr int kColumns = 9;
    Image montage{
        kSide * kColumns, kSide * 3,
        std::vector<unsigned char>(static_cast<std::size_t>(kSide) * kColumns * kSide * 3 * 4, 255)};
    std::vector<glm::vec3> rings;
    for (int skin = 0; skin < kSkinLookCount; ++skin) {
        play.Wear(skin);
        play.Frame();
        ASSERT_EQ(play.Skin().ShownSkin(), skin);
        const Image picture = play.Shoot();
        const Pit pit = FindPit(picture);
        rings.push_back(RingColour(picture, pit));
        Paste(montage, Crop(picture, pit.centre - glm::ivec2(0, 12), kSide), (skin % kColumns) * kSide,
              (skin / kColumns) * kSide);
    }
    montage.Write("skins-in-play");
    // No two skins leave the ground round the hole looking the same.
    for (int i = 0; i < kSkinLookCount; ++i) {
        for (int j = i + 1; j < kSkinLookCount; ++j)
            EXPECT_GT(glm::length(rings[i] - rings[j]), 0.02f)
                << "skins " << i << " and " << j << " look alike";
    }
}

}  // namespace
}  // namespace sinkhole
