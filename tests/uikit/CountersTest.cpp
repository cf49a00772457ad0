// CountersTest.cpp: the counting label and the fill bar end exactly on their targets, on fixed steps.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Label.h"

namespace sinkhole {
namespace {

using testing::UiFixture;

// Steps two GUIManager coroutines, one counting a label and one filling a bar, and checks the
// values after each stage. Both advance on fixed steps, so the expected values do not depend on
// the frame rate. Each ends by setting the target itself, and the extra steps at the end show that
// nothing moves it afterwards.
TEST(TextAnim, CountsAboutHalfWayThenShowsTheFinalAmount) {
    struct Case {
        std::int64_t from, to;
        std::vector<std::string> shown;  // after each fixed step
    };
    // The step is the distance divided by 30 with the fraction dropped: 100000 gives 3333, and
    // -3000 gives -100. After 14 steps the count stands at 46,662 or 3,600, and step 15 jumps to
    // the final amount.
    const Case cases[] = {
        {100, 110, {}},  // |speed| <= 1: the final amount at once
        {0,
         100000,
         {"3,333", "6,666", "9,999", "13,332", "16,665", "19,998", "23,331", "26,664", "29,997", "33,330",
          "36,663", "39,996", "43,329", "46,662", "100,000"}},
        {5000,
         2000,
         {"4,900", "4,800", "4,700", "4,600", "4,500", "4,400", "4,300", "4,200", "4,100", "4,000", "3,900",
          "3,800", "3,700", "3,600", "2,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        UiFixture f(false);
        GameObject& object = f.world.CreateObject("Money", &f.gui->layerScreen->GetTransform());
        auto& label = object.AddComponent<ui::Label>();
        object.AddComponent<ui::RectTransform>();
        label.StartRoutine(GUIManager::TextAnim(RefOf(&label), c.from, c.to));
        if (c.shown.empty()) {
            EXPECT_EQ(label.Text(), GUIManager::GroupThousands(c.to));
            continue;
        }
        std::vector<std::string> shown;
        // Stops at the first text that shows the target. The limit of 40 ends the loop if it is
        // missed, and empty() is tested first because back() needs an element.
        for (int i = 0; i < 40 && (shown.empty() || shown.back() != GUIManager::GroupThousands(c.to)); ++i) {
            f.FixedSteps(1);
            shown.push_back(label.Text());
        }
        EXPECT_EQ(shown, c.shown);
        f.FixedSteps(5);
        EXPECT_EQ(label.Text(), GUIManager::GroupThousands(c.to));
    }
}

TEST(ProgressAnim, EndsAfterOneSecondOfFixedStepsExactlyOnTheTarget) {
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {0.1f, 0.73f}, {0.9f, 0.2f}};
    for (const auto& [from, to] : cases) {
        UiFixture f(false);
        auto& bar = f.world.CreateObject("Bar").AddComponent<ui::Image>();
        bar.StartRoutine(GUIManager::ProgressAnim(RefOf(&bar), from, to));
        f.FixedSteps(49);
        EXPECT_NE(bar.fillAmount, to);
        // 49 of 50 steps is 0.98 of the way: from 0.1 to 0.73 that is 0.7174.
        EXPECT_NEAR(bar.fillAmount, from + (to - from) * 0.98f, 1e-4f);
        f.FixedSteps(1);
        // Compared exactly, as adding up 50 float steps could end slightly beside the target.
        EXPECT_EQ(bar.fillAmount, to);
        f.FixedSteps(3);
        EXPECT_EQ(bar.fillAmount, to);
    }
}

}  // namespace
}  // namespace sinkhole
