// MoneyClaimFxTest.cpp: the money icon effect credits its whole value, split over its icons.
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "game/MoneyInPlay.h"
#include "screens/effects/MoneyClaimFx.h"

namespace sinkhole {
namespace {

using testing::OverlayFixture;

// Claims money through a MoneyClaimFx wired by hand in a fixture world, then checks that nothing
// is credited at the start and that the final total, haptic pulses and remaining children fit the
// expected icon count. A row pairs the amount and the loop count asked for with the icons that
// should fly.
struct ClaimCase {
    int value;
    int loops;
    int icons;
};

TEST(MoneyClaimFx, EveryIconLandsAndTheWholeValueIsCreditedWithALightPulseEach) {
    // 100 over 3 icons doesn't divide evenly: whole shares of 33 would stop at 99 and fail. Loop
    // counts of 0 and -2 still expect one icon carrying the full value.
    const ClaimCase cases[] = {{100, 3, 3}, {7, 1, 1}, {100, 0, 1}, {50, -2, 1}};
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.loops);
        OverlayFixture f;
        f.world.Templates().Load(Json::parse(R"({"name": "TestMoneyIcon"})"), "TestMoneyIcon.json");
        GameObject& root = f.world.CreateObject("Claim");
        GameObject& icon = f.world.CreateObject("MoneyIcon", &root.GetTransform());
        icon.GetTransform().SetPosition(glm::vec3(0, 10, 0));
        GameObject& spawn = f.world.CreateObject("Spawn", &root.GetTransform());
        auto& fx = root.AddComponent<MoneyClaimFx>();
        fx.moneyIcon = &icon.GetTransform();
        fx.spawnTrans = &spawn.GetTransform();
        fx.moneyIconTemplate = "TestMoneyIcon";
        const std::size_t pulses = f.ui.haptics.Pulses().size();

        fx.ClaimMoney(c.value, nullptr, c.loops, 0.1f);
        f.Seconds(0.05);
        EXPECT_DOUBLE_EQ(f.runtime.Money.Value(), 0.0);
        // The wait grows with the 0.1 s interval passed to ClaimMoney: 1.6 s for three icons, 1.4
        // s for one.
        f.Seconds(0.3 + 0.1 * c.icons + 1.0);
        EXPECT_DOUBLE_EQ(f.runtime.Money.Value(), c.value);
        EXPECT_EQ(fx.IconsInFlight(), 0);
        EXPECT_EQ(f.ui.haptics.Pulses().size() - pulses, static_cast<std::size_t>(c.icons));
        f.world.FlushDestroyed();
        // The two children left are the source icon and the spawn point made above.
        EXPECT_EQ(root.GetTransform().ChildCount(), 2) << "the icons are gone";
    }
}

}  // namespace
}  // namespace sinkhole
