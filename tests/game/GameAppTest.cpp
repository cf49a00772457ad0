// GameAppTest.cpp: the game as the drivers see it: the level in the gameplay scene, steering, drawing, the
// report, the saves made every minute of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "feedback/AudioAssistant.h"
#include "game/GameFixture.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/hole/HoleBehavior.h"
#include "level/BuffController.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "play/LevelHole.h"
#include "screens/PlayLoopLinks.h"
#include "screens/PopupUpgrade.h"
#include "screens/UpgradeSpeedButton.h"
#include "screens/PopupBuffs.h"
#include "screens/effects/EffectOverlay.h"

namespace sinkhole::test {
namespace {

TEST(GameApp, TheDriversFollowTheWorldClocksTimeScale) {
    GameHarness game(GameAppSetup{});
    EXPECT_DOUBLE_EQ(game.app->TimeScale(), 1.0);
    game.GetWorld().Clock().SetTimeScale(0.5);
    EXPECT_DOUBLE_EQ(game.app->TimeScale(), 0.5);
}

GameAppSetup WithShippedData() {
    GameAppSetup setup;
    setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
    return setup;
}

// One frame with one fixed step, as the drivers run them at 50 frames a second.
void Frame(GameHarness& game, const InputFrame& input = {}) {
    game.app->OnInput(input);
    game.app->FixedStep(0.02);
    game.app->Update(0.02, 0.02);
}

void Frames(GameHarness& game, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) Frame(game);
}

InputFrame Pointer(PointerPhase phase, float x, float y) {
    InputFrame input;
    input.pointers.push_back({phase, -1, x, y});
    return input;
}

// Drags right from the middle of the view for `seconds` of frames.
void DragRight(GameHarness& game, double seconds) {
    Frame(game, Pointer(PointerPhase::Down, 270, 600));
    for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i)
        Frame(game, Pointer(PointerPhase::Move, 400, 600));
    Frame(game, Pointer(PointerPhase::Up, 400, 600));
}

TEST(GameApp, TheFirstLevelLoadsAfterTheSplashAndTheHoleSteersAfterTheFirstTap) {
    GameHarness game(WithShippedData());
    EXPECT_EQ(game.app->Hole(), nullptr);
    Frames(game, 7.0);
    LevelHole* hole = game.app->Hole();
    ASSERT_NE(hole, nullptr);
    HoleBehavior& behavior = *hole->Parts().behavior;
    EXPECT_FALSE(behavior.IsPlaying());
    const glm::vec3 start = behavior.GetTransform().Position();

    // The follow camera frames the hole in the middle of the picture.
    const glm::vec2 onScreen = game.app->ViewCamera().WorldToScreen(start, {540.0f, 960.0f}).pixels;
    EXPECT_NEAR(onScreen.x, 270.0f, 3.0f);
    EXPECT_NEAR(onScreen.y, 480.0f, 3.0f)
        << "camera at " << game.app->ViewCamera().position.y << ", " << game.app->ViewCamera().position.z;

    // A drag before play has begun is the first tap: it starts play but does not steer.
    Frame(game, Pointer(PointerPhase::Down, 270, 600));
    Frame(game, Pointer(PointerPhase::Up, 270, 600));
    EXPECT_TRUE(behavior.IsPlaying());
    Frames(game, 1.0);
    DragRight(game, 1.0);
    EXPECT_GT(behavior.GetTransform().Position().x, start.x + 0.5f);

    // The drawn world shows the map and the opening sits under the hole.
    const render::RenderWorld* scene = game.app->Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_GT(scene->InstanceCount(), 100);
    EXPECT_TRUE(scene->hole.open);
    EXPECT_NEAR(scene->hole.centre.x, behavior.GetTransform().Position().x, 0.05f);
    // A purchase's effect bursts out of the hole and is gone a moment later.
    const int before = scene->ParticleCount();
    PlayLoopLinks::Of(game.GetWorld())->ShowUpgradeFx(HoleStat::Speed);
    Frame(game);
    EXPECT_GT(scene->ParticleCount(), before);
    Frames(game, 2.0);
    EXPECT_EQ(scene->ParticleCount(), before);

    nlohmann::json report;
    game.app->AddToReport(report);
    EXPECT_EQ(report["scene"], 1);
    EXPECT_EQ(report["game_inited"], true);
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["props_restored"], 0);
    // Level one's layout stands (less whatever the drag swallowed).
    EXPECT_GE(report["props"].get<int>() + report["props_held"].get<int>(), 36);
}

TEST(GameApp, CoinsStillFlyingToTheCounterWhenTheGameQuitsArePaidAndSaved) {
    GameHarness game(WithShippedData());
    Frames(game, 7.0);
    EffectOverlay* overlay = EffectOverlay::Instance();
    ASSERT_NE(overlay, nullptr);
    const double before = game.Gm().RuntimeData->Money.Value();
    overlay->ShowStormOfcoin(glm::vec2(270.0f, 480.0f), 1200.0);  // twelve coins of 100
    Frame(game);
    ASSERT_GT(overlay->CoinsInFlight(), 0);
    EXPECT_DOUBLE_EQ(game.Gm().Money().Waiting(MoneyState::ToCounter), 1200.0);

    game.app->OnAppEvent(AppEvent::Quit);
    EXPECT_DOUBLE_EQ(game.Gm().RuntimeData->Money.Value(), before + 1200.0);
    EXPECT_DOUBLE_EQ(game.Gm().data->User.Money, before + 1200.0);
    EXPECT_DOUBLE_EQ(game.Gm().TemporalData.TotalMoney, before + 1200.0) << "the snapshot a restart binds";
    EXPECT_EQ(game.Gm().Money().Count(MoneyState::ToCounter), 0);
    // The coins that land afterwards pay nothing more.
    Frames(game, 3.0);
    EXPECT_DOUBLE_EQ(game.Gm().RuntimeData->Money.Value(), before + 1200.0);
}

// A press, `steps` frames of moves to `to` and back to where it started, and the release there.
void DragAwayAndBack(GameHarness& game, glm::vec2 from, glm::vec2 to, int steps) {
    Frame(game, Pointer(PointerPhase::Down, from.x, from.y));
    for (int i = 0; i < steps; ++i) Frame(game, Pointer(PointerPhase::Move, to.x, to.y));
    Frame(game, Pointer(PointerPhase::Move, from.x, from.y));
    Frame(game, Pointer(PointerPhase::Up, from.x, from.y));
}

TEST(GameApp, OverTheUpgradePopupADragSteersTheHoleAndADragEndingOnAPriceBuysNothing) {
    GameHarness game(WithShippedData());
    Frames(game, 7.0);
    ASSERT_NE(game.app->Hole(), nullptr);
    HoleBehavior& behavior = *game.app->Hole()->Parts().behavior;
    Frame(game, Pointer(PointerPhase::Down, 270, 600));
    Frame(game, Pointer(PointerPhase::Up, 270, 600));
    ASSERT_TRUE(behavior.IsPlaying());
    RuntimeData& runtime = *game.Gm().RuntimeData;
    runtime.Money.Set(1e6);
    PopupUpgrade* popup = PopupUpgrade::Show();
    ASSERT_NE(popup, nullptr);
    Frames(game, 1.0);  // the popup's entrance
    ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(game.GetWorld());
    ui::Button* price = popup->upgradeSpeedButton->Object().GetComponent<ui::Button>();
    ASSERT_NE(price, nullptr);
    const glm::vec2 onPrice = widgets.ScreenCentre(*price);
    ASSERT_EQ(widgets.ButtonAt(onPrice), price);

    // A thumb that lands on a price, steers and comes back to it before letting go buys nothing.
    const int speedLevel = runtime.SpeedLevel.Value();
    DragAwayAndBack(game, onPrice, onPrice + glm::vec2(80, -60), 20);
    EXPECT_EQ(runtime.SpeedLevel.Value(), speedLevel);
    EXPECT_DOUBLE_EQ(runtime.Money.Value(), 1e6);
    ASSERT_NE(PopupUpgrade::Instance(), nullptr);

    // A press on the popup's own background (not on a button) is the stick: the hole drives right.
    const ui::RectTransform* box = ui::FindRect(popup->Object().GetTransform().Find("Box")->Object());
    ASSERT_NE(box, nullptr);
    const ui::Rect area = widgets.Map().ToScreen(box->CanvasRect());
    glm::vec2 onBackground(-1.0f);
    for (float y = area.min.y + 4.0f; y < area.max.y && onBackground.x < 0.0f; y += 6.0f) {
        for (float x = area.min.x + 4.0f; x < area.max.x - 80.0f; x += 6.0f) {
            if (widgets.HitTest({x, y}) == &box->Object() && widgets.ButtonAt({x, y}) == nullptr) {
                onBackground = {x, y};
                break;
            }
        }
    }
    ASSERT_GE(onBackground.x, 0.0f) << "no bare background on the popup";
    const float startX = behavior.GetTransform().Position().x;
    Frame(game, Pointer(PointerPhase::Down, onBackground.x, onBackground.y));
    for (int i = 0; i < 50; ++i)
        Frame(game, Pointer(PointerPhase::Move, onBackground.x + 80, onBackground.y));
    Frame(game, Pointer(PointerPhase::Up, onBackground.x + 80, onBackground.y));
    EXPECT_GT(behavior.GetTransform().Position().x, startX + 0.5f);
    EXPECT_EQ(runtime.SpeedLevel.Value(), speedLevel);

    // A plain tap on the price still buys.
    Frame(game, Pointer(PointerPhase::Down, onPrice.x, onPrice.y));
    Frame(game, Pointer(PointerPhase::Up, onPrice.x, onPrice.y));
    EXPECT_EQ(runtime.SpeedLevel.Value(), speedLevel + 1);
    EXPECT_LT(runtime.Money.Value(), 1e6);
}

// Moves the hole in its frame step, as the level flow does when the next level appears.
class HoleMover final : public Component {
public:
    HoleMover(Transform& hole, glm::vec3 to) : hole_(hole), to_(to) {}
    void OnFrame(double) override { hole_.SetPosition(to_); }

private:
    Transform& hole_;
    glm::vec3 to_;
};

// A store in memory that counts the saves of the level in progress.
class CountingStore final : public IPreferenceStore {
public:
    explicit CountingStore(int* saves) : saves_(saves) {}
    bool HasKey(std::string_view key) override { return held_.HasKey(key); }
    std::optional<std::string> Get(std::string_view key) override { return held_.Get(key); }
    bool Set(std::string_view key, std::string_view value) override {
        if (key == Database::kTemporalDataKey) ++*saves_;
        return held_.Set(key, value);
    }
    bool Delete(std::string_view key) override { return held_.Delete(key); }
    bool Flush() override { return held_.Flush(); }
    bool BeginTransaction() override { return held_.BeginTransaction(); }
    bool CommitTransaction() override { return held_.CommitTransaction(); }
    void RollbackTransaction() override { held_.RollbackTransaction(); }

private:
    MemoryPreferenceStore held_;
    int* saves_;
};

// Left alone on a level, the game still saves it once a minute (a phone may kill it without warning), and
// not more often.
TEST(GameApp, AGameLeftAloneSavesItsLevelOnceAMinute) {
    int saves = 0;
    GameAppSetup setup = WithShippedData();
    setup.makeStore = [&saves] { return std::make_unique<CountingStore>(&saves); };
    GameHarness game(std::move(setup));
    Frames(game, 10.0);
    ASSERT_NE(game.app->Hole(), nullptr);
    const int started = saves;
    Frames(game, 48.0);
    EXPECT_EQ(saves, started) << "a save before the minute was up";
    Frames(game, 12.0);
    EXPECT_EQ(saves, started + 1);
    Frames(game, 60.0);
    EXPECT_EQ(saves, started + 2);
}

TEST(GameApp, TheSoundPlayerPlaysTheTableTheConfigurationLoaded) {
    RecordingAudioBackend audio;
    GameAppSetup setup = WithShippedData();
    setup.audio = &audio;
    GameHarness game(std::move(setup));
    Frames(game, 7.0);
    AudioAssistant* player = AudioAssistant::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(audio.ClipName(player->Music().Clip()), "music_main");
    audio.ClearHistory();
    AudioAssistant::Shot(TypeSound::OPENBUFF);
    ASSERT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(audio.ClipName(audio.History()[0].clip), "open_buff");
}

TEST(GameApp, TheOpeningIsDrawnWhereTheHoleIsAfterEveryComponentsFrameStep) {
    GameHarness game(WithShippedData());
    Frames(game, 7.0);
    ASSERT_NE(game.app->Hole(), nullptr);
    Transform& hole = game.app->Hole()->Parts().behavior->GetTransform();
    const glm::vec3 to = hole.Position() + glm::vec3(3.0f, 0.0f, 4.0f);
    game.GetWorld().CreateObject("Mover").AddComponent<HoleMover>(hole, to);
    Frame(game);
    EXPECT_NEAR(game.app->Scene()->hole.centre.x, to.x, 1e-4f);
    EXPECT_NEAR(game.app->Scene()->hole.centre.y, to.z, 1e-4f);
}

TEST(GameApp, TierOnePropsFarUpTheFirstMapFallInWhereTheyStand) {
    // The next map's preview stands beyond the exit, scaled up for the grown hole: its ground must not
    // reach back under this map's far end and hold props up over the mouth.
    GameHarness game(WithShippedData());
    Frames(game, 7.0);
    Frame(game, Pointer(PointerPhase::Down, 270, 600));
    Frame(game, Pointer(PointerPhase::Up, 270, 600));
    Frames(game, 1.0);
    ASSERT_NE(game.app->Hole(), nullptr);
    ASSERT_NE(game.app->Level(), nullptr);
    HoleBehavior& hole = *game.app->Hole()->Parts().behavior;
    std::vector<ObstacleBehavior*> props;
    for (ObstacleBehavior* prop : game.app->Level()->Loader().MainMap()->StandingProps())
        if (prop->itemTier == ItemTier::TIER1) props.push_back(prop);
    std::sort(props.begin(), props.end(), [](ObstacleBehavior* a, ObstacleBehavior* b) {
        return a->GetTransform().Position().z > b->GetTransform().Position().z;
    });
    ASSERT_GE(props.size(), 6u);
    props.resize(6);  // the farthest ones, well within the hole's capacity
    for (ObstacleBehavior* prop : props) {
        const glm::vec3 at = prop->GetTransform().Position();
        SCOPED_TRACE(prop->Object().Name() + " at z " + std::to_string(at.z));
        const Ref<GameObject> body(&prop->Object());
        hole.GetTransform().SetPosition({at.x, hole.GetTransform().Position().y, at.z});
        float lowest = at.y;
        for (int i = 0; i < 100 && body.Get() != nullptr; ++i) {
            Frame(game);
            if (body.Get() != nullptr) lowest = std::min(lowest, body.Get()->GetTransform().Position().y);
        }
        EXPECT_LT(lowest, -1.0f);
    }
    EXPECT_EQ(game.app->Ledger().PropsSwallowed(), 6);
}

}  // namespace
TEST(GameApp, ALevelEndingWithABuffPopupOpenCrashesNothingAndTheNextLevelDropsAfresh) {
    GameHarness game(WithShippedData());
    Frames(game, 7.0);
    Frame(game, Pointer(PointerPhase::Down, 270, 600));
    Frame(game, Pointer(PointerPhase::Up, 270, 600));
    RuntimeData& runtime = *game.app->Manager()->RuntimeData;
    // Level 1's first point: a capacity pick-up drops under the hole, and opens its popup once it landed.
    runtime.LevelProgressPercentage.Set(0.11f);
    Frames(game, 3.0);
    PopupCapacityBuff* popup = PopupCapacityBuff::Instance();
    ASSERT_NE(popup, nullptr);
    BuffController* buffs = game.GetWorld().GetService<BuffController>();
    ASSERT_NE(buffs, nullptr);
    ASSERT_EQ(buffs->GetTransform().Children().size(), 1u);

    // The level ends with the hole on the pick-up: the pick-ups are cleared, the popup's grant comes later.
    game.app->Level()->EndCurrentLevel();
    Frames(game, 1.0);
    EXPECT_TRUE(buffs->GetTransform().Children().empty());
    if (PopupCapacityBuff* open = PopupCapacityBuff::Instance()) open->OnAdsButton();  // free on level 1
    Frames(game, 7.0);
    EXPECT_TRUE(buffs->GetTransform().Children().empty());
    EXPECT_EQ(runtime.Level.Value(), 2);
    EXPECT_TRUE(buffs->canSpawnBuff);
    EXPECT_EQ(buffs->NextBuffSpawningLevel(), 0);
}

}  // namespace sinkhole::test
