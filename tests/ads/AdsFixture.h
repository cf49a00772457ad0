// AdsFixture.h: the advertisement managers over the simulated network in a bare world, answering at once.
#pragma once

#include <memory>

#include "ads/AdStack.h"
#include "platform/runtime/World.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/time/Random.h"

namespace sinkhole::test {

// Every format but app-open fills, answers a frame later and shows for its usual length; tests change the
// settings before Start().
struct AdsFixture {
    World world;
    Random random{11};
    AdNetworkSettings settings = Instant();
    std::unique_ptr<SimulatedAdNetwork> network;
    std::unique_ptr<AdStack> stack;

    static AdNetworkSettings Instant() {
        AdNetworkSettings s = AdNetworkSettings::BuiltIn();
        s.initSeconds = 0.0;
        for (AdFormatSettings& f : s.formats) f.loadSecondsMin = f.loadSecondsMax = 0.0;
        s.Of(AdKind::AppOpen).fill = 0.0;  // no app-open ad over the others unless a test asks for one
        return s;
    }
    void Start(AdStackSetup setup = {}) {
        network = std::make_unique<SimulatedAdNetwork>(world.Delayed(), world.Clock(), random, settings);
        stack = std::make_unique<AdStack>(world.Delayed(), *network, std::move(setup));
        stack->Ads().Init();
        Run(0.1);
    }
    ~AdsFixture() {
        stack.reset();
        network.reset();
    }
    AdManager& Ads() { return stack->Ads(); }
    const AdCounts& Counts(AdKind format) const { return stack->Tally().Of(format); }
    void Run(double seconds, double dt = 0.02) {
        const auto frames = static_cast<long>(seconds / dt + 0.5);
        for (long i = 0; i < frames; ++i) world.Update(dt, dt);
    }
    // Waits for the countdown and taps the close button.
    void WatchToTheEnd() {
        Run(6.0);
        network->Close();
        Run(0.1);
    }
};

}  // namespace sinkhole::test
