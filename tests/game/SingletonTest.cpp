// SingletonTest.cpp: the singleton lookup: found, made, kept across loads, two of a kind, after quit, per
// world.
#include <gtest/gtest.h>

#include "game/Singleton.h"
#include "platform/log/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

namespace sinkhole::test {
namespace {

// Looks up three kinds of singleton component in small worlds and checks which object comes back.
// Instance returns the one already present or makes a holder for it. Probe and Kept stay across a
// scene load, while Local goes with its scene and is made again on demand. Quitting makes Probe's
// lookup return null, and that state belongs to the world, so each test builds its own world
// before the first lookup.
class Probe final : public Singleton<Probe> {
public:
    static constexpr std::string_view kTypeName = "Probe";
};

class Local final : public SingletonDestroy<Local> {
public:
    static constexpr std::string_view kTypeName = "Local";
};

class Kept final : public SingletonDontDestroy<Kept> {
public:
    static constexpr std::string_view kTypeName = "Kept";
};

// A world with two empty scenes, the first one loaded.
struct TwoScenes {
    World world;
    TwoScenes() {
        world.Scenes().Register(0, "A", nullptr, 1);
        world.Scenes().Register(1, "B", nullptr, 1);
        world.Scenes().LoadNow(0);
    }
    void LoadSecond() { world.Scenes().LoadNow(1); }
};

TEST(Singleton, MakesOneHolderThatSurvivesSceneLoads) {
    TwoScenes scenes;
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "(singleton) Probe");
    EXPECT_EQ(Probe::Instance(), made);
    scenes.LoadSecond();
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_FALSE(made->Destroyed());
    EXPECT_EQ(scenes.world.FindObjectsOfType<Probe>().size(), 1u);
}

TEST(Singleton, FindsTheOnePlacedInTheScene) {
    TwoScenes scenes;
    GameObject& placed = scenes.world.CreateObject("Managers");
    Probe& probe = placed.AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), &probe);
    EXPECT_TRUE(placed.SurvivesSceneLoads());
    // The lookup took the placed component, so no holder object was made beside it.
    EXPECT_EQ(scenes.world.Find("(singleton) Probe"), nullptr);
}

TEST(Singleton, TwoPlacedOnesLogTheErrorAndTheFirstStays) {
    TwoScenes scenes;
    // Plain components with the creation step skipped would not claim; place them inactive so the
    // lookup itself meets two.
    GameObject& first = scenes.world.CreateObject("First");
    first.SetActive(false);
    // On an inactive object the component does not claim the singleton when added, which leaves
    // the choice to the lookup.
    Probe& a = first.AddComponent<Probe>();
    GameObject& second = scenes.world.CreateObject("Second");
    second.SetActive(false);
    second.AddComponent<Probe>();
    log::Capture capture;
    EXPECT_EQ(Probe::Instance(), &a);
    EXPECT_EQ(capture.Count(
                  "[Singleton] Something went really wrong  - there should never be more than 1 singleton!"),
              1);
    // The error is only reported: the second component is not destroyed. The argument true
    // includes inactive objects in the search.
    EXPECT_EQ(scenes.world.FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST(Singleton, AfterQuitTheLookupWarnsAndGivesNull) {
    TwoScenes scenes;
    Probe* probe = Probe::Instance();
    // Sent straight to the component, so the quitting state is set while the world still exists
    // and a new holder could otherwise be made.
    probe->OnApplicationQuit();
    log::Capture capture;
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(capture.Count(
                  "[Singleton] Instance 'Probe' already destroyed on application quit. Won't create again - "
                  "returning null."),
              1);
    EXPECT_TRUE(Probe::ApplicationIsQuitting());
}

TEST(Singleton, EveryWorldStartsFromNothing) {
    {
        // Lives in an inner block so that this world, with its quit state and its three instances,
        // is gone before the next one is built.
        TwoScenes scenes;
        Probe::Instance()->OnApplicationQuit();
        Local::Instance();
        Kept::Instance();
    }
    TwoScenes fresh;
    EXPECT_FALSE(Probe::ApplicationIsQuitting());
    // Asked before Instance, which would make a Probe and hide one left over from the old world.
    EXPECT_EQ(Probe::Existing(), nullptr);
    ASSERT_NE(Probe::Instance(), nullptr);
    EXPECT_EQ(&Probe::Instance()->GetWorld(), &fresh.world);
    EXPECT_EQ(&Local::Instance()->GetWorld(), &fresh.world);
    EXPECT_EQ(&Kept::Instance()->GetWorld(), &fresh.world);
}

TEST(Singleton, LighterVariantsDifferOnlyInSurvivingLoads) {
    TwoScenes scenes;
    Local* local = Local::Instance();
    Kept* kept = Kept::Instance();
    EXPECT_EQ(Local::Instance(), local);
    EXPECT_EQ(Kept::Instance(), kept);
    scenes.LoadSecond();
    EXPECT_EQ(Kept::Instance(), kept);
    Local* again = Local::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Destroyed());
    // The scene index shows that this is a new object: the first Local was made in scene 0.
    // Comparing addresses would prove little, since memory can be reused.
    EXPECT_EQ(again->Object().SceneIndex(), 1);
}

}  // namespace
}  // namespace sinkhole::test
