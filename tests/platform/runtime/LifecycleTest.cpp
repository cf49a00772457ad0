// LifecycleTest.cpp: the order of component steps across activation, parents, children and fixed steps.
#include <gtest/gtest.h>

#include "Recorder.h"

namespace sinkhole::test {
namespace {

using Lines = std::vector<std::string>;

TEST(Lifecycle, FirstFrameRunsCreateEnableStartFrame) {
    World world;
    Journal journal;
    GameObject& a = world.CreateObject("A");
    a.AddComponent<Recorder>(journal);
    EXPECT_EQ(journal.lines, (Lines{"A.create", "A.enable"}));
    world.Update(0.016, 0.016);
    world.Update(0.016, 0.016);
    EXPECT_EQ(journal.lines, (Lines{"A.create", "A.enable", "A.start", "A.frame", "A.frame"}));
}

}  // namespace
}  // namespace sinkhole::test
