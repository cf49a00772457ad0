// SimulatedAdNetwork.h: an ad network that behaves like a real mediation SDK: late answers, no fill,
// failed shows, rewards before or after the hide, all drawn from the game's seeded random source.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdNetworkSettings.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

class GameTime;
class Random;

// Loads and answers run on game time through the world's delayed calls; the countdown of an ad on screen
// runs on real time (the game is paused under it). Every event is posted to the next frame update.
class SimulatedAdNetwork final : public IAdNetwork {
public:
    SimulatedAdNetwork(DelayedCalls& calls, const GameTime& clock, Random& random,
                       AdNetworkSettings settings);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Whether the device reaches the internet (empty: always). Offline, every load fails.
    std::function<bool()> online;
    // A full-screen ad starts covering the game (true) or stops (false); posted like the events.
    std::function<void(bool covered)> onCover;
    // Someone can see an ad and close it (a window, or the autopilot). Without one, every full-screen
    // show fails to display with NoViewer, so a run with nobody to close an ad never stalls.
    void SetViewer(bool viewer) { viewer_ = viewer; }
    bool HasViewer() const { return viewer_; }

    AdNetworkSettings& Settings() { return settings_; }
    const AdNetworkSettings& Settings() const { return settings_; }

    // The full-screen ad on screen, or null.
    const AdScreen* Showing() const;
    // The close button: closes the ad on screen once its countdown ended. True when one closed.
    bool Close();
    // A tap on the ad itself: reports a click.
    void Click();

    // IAdNetwork
    void AddListener(IAdNetworkListener* listener) override;
    void RemoveListener(IAdNetworkListener* listener) override;
    void Initialise(std::string_view sdkKey, std::string_view userId) override;
    bool IsInitialised() const override { return initialised_; }
    void Load(AdKind format, std::string_view unit) override;
    bool IsReady(AdKind format) const override;
    void Show(AdKind format, std::string_view unit, std::string_view placement) override;
    void CreateBanner(std::string_view unit, std::string_view placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool BannerVisible() const override { return bannerCreated_ && bannerLoaded_ && bannerWanted_; }
    std::string CountryCode() const override { return settings_.country; }

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
    };
    using Event = std::function<void(IAdNetworkListener&)>;

    void Post(std::function<void()> call, double seconds = 0.0, TimeKind clock = TimeKind::Game);
    void Emit(Event event);
    void FailDisplay(AdInfo info, AdErrorCode code);
    void CountdownEnded();
    void EmitRewards();
    void LoadBanner();
    void BannerImpression();
    double DrawLatency(AdKind format);
    bool Online() const { return !online || online(); }
    Slot& SlotOf(AdKind format) { return slots_[static_cast<std::size_t>(format)]; }

    DelayedCalls& calls_;
    const GameTime& clock_;
    Random& random_;
    AdNetworkSettings settings_;
    std::vector<IAdNetworkListener*> listeners_;
    std::array<Slot, kAdKindCount> slots_{};
    bool initialising_ = false;
    bool initialised_ = false;
    bool viewer_ = true;

    bool showing_ = false;
    AdInfo shown_;
    Ticks shownAt_ = 0;
    bool rewardBeforeHidden_ = false;
    mutable AdScreen screen_;

    bool bannerCreated_ = false;
    bool bannerLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    bool bannerPaid_ = false;  // this load's impression was reported
    std::string bannerUnit_;
    std::string bannerPlacement_;
};

}  // namespace sinkhole
