// HoleSkinTest.cpp: the hole's skin follows the worn skin (none shown outside the list), and the worn skin's
// income bonus on every bundle the hole credits, with the books balanced.
#include <gtest/gtest.h>

#include "HoleFixture.h"
#include "gameplay/hole/HoleSkin.h"

namespace sinkhole {
namespace {

// The skins shown: the index of each active visual.
std::vector<int> Shown(const HoleSkin& skin) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < skin.skins.size(); ++i) {
        if (skin.skins[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
}

TEST(HoleSkin, ShowsTheWornSkinAloneAndNothingForAnIndexOutsideTheList) {
    testing::HoleWorld w;
    w.runtime.CurrentSkin.Set(5);
    w.Steps(1);
    HoleSkin& skin = *w.hole.skin;
    ASSERT_EQ(skin.skins.size(), 27u);
    EXPECT_EQ(Shown(skin), std::vector<int>{5}) << "the worn skin at the start";
    struct Case {
        int worn;
        std::vector<int> shown;
    };
    const Case cases[] = {{26, {26}}, {0, {0}}, {-1, {}}, {27, {}}, {-27, {}}, {1000, {}}, {3, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worn);
        w.runtime.CurrentSkin.Set(c.worn);
        EXPECT_EQ(Shown(skin), c.shown);
        EXPECT_EQ(skin.ShownSkin(), c.shown.empty() ? -1 : c.worn);
        EXPECT_EQ(&skin.OpeningLook(), SkinLookOf(c.shown.empty() ? HoleSkin::kClassicSkin : c.worn));
    }
    // A preview puts another skin on without wearing it; the next wear follows the worn skin again.
    w.hole.behavior->ChangeSkin(12);
    EXPECT_EQ(Shown(skin), std::vector<int>{12});
    EXPECT_EQ(w.runtime.CurrentSkin.Value(), 3);
    w.runtime.CurrentSkin.Set(8);
    EXPECT_EQ(Shown(skin), std::vector<int>{8});
}

TEST(HoleSkin, EveryBundleIsCreditedWithTheWornSkinsIncomeBonusAndTheBooksBalance) {
    testing::HoleWorld w;
    w.hole.behavior->skinDetails = &testing::ShippedConfig().Player.skinDetail;
    w.Steps(1);
    struct Case {
        int worn;
        bool sellingBuff;
        double credited;  // for a bundle of 100
    };
    // Skin 4 earns 5 % more, skin 24 30 %, skin 5 (a scale bonus) and a skin outside the list nothing.
    const Case cases[] = {{4, false, 105.0}, {24, false, 130.0}, {24, true, 156.0}, {5, false, 100.0},
                          {-1, true, 120.0}, {99, false, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worn);
        w.runtime.CurrentSkin.Set(c.worn);
        w.runtime.SellingBuffCounter.Set(c.sellingBuff ? 10 : 0);
        const double before = w.runtime.Money.Value();
        // A bundle of 100 swallowed, as the holder under the hole hands it over.
        w.ledger.BundleSwallowed(100.0);
        w.hole.behavior->AddMoneyToQueue(w.money.Enter(MoneyState::Queued, 100.0));
        w.Steps(3);
        EXPECT_NEAR(w.runtime.Money.Value() - before, c.credited, 1e-4);
        const std::vector<std::string> broken = w.ledger.Check();
        EXPECT_TRUE(broken.empty()) << broken.front();
    }
}

}  // namespace
}  // namespace sinkhole
