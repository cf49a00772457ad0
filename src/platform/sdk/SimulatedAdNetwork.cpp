// SimulatedAdNetwork.cpp: loads, shows, the countdown, rewards and the banner of the simulated network.
#include "platform/sdk/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/time/GameTime.h"
#include "platform/time/Random.h"

namespace sinkhole {

// Plays the part of an ad network with timers and random draws. Load() marks a format's slot ready
// after a drawn latency, Show() uses that slot up and starts a countdown, CountdownEnded() makes
// the ad closable, and Close() ends it. The banner has a cycle of its own, from CreateBanner()
// through LoadBanner() to one impression per load. State changes at once while listeners hear of
// it through posted events, so a getter can be ahead of the events. `calls_` is used in the
// destructor too and must outlive this object.
SimulatedAdNetwork::SimulatedAdNetwork(DelayedCalls& calls, const GameTime& clock, Random& random,
                                       AdNetworkSettings settings)
    : calls_(calls), clock_(clock), random_(random), settings_(std::move(settings)) {}

// The posted calls capture `this`; cancelling them by owner keeps them from running on a destroyed
// object.
SimulatedAdNetwork::~SimulatedAdNetwork() {
    calls_.CancelAll(this);
}

// Tags each call with this object as owner, which is what the destructor cancels by. The default
// is no delay on game time.
void SimulatedAdNetwork::Post(std::function<void()> call, double seconds, TimeKind clock) {
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "SimulatedAdNetwork";
    options.clock = clock;
    calls_.After(seconds, std::move(call), options);
}

void SimulatedAdNetwork::Emit(Event event) {
    Post([this, event = std::move(event)] {
        // A copy: a listener may add or remove listeners while it handles the event.
        const std::vector<IAdNetworkListener*> listeners = listeners_;
        for (IAdNetworkListener* listener : listeners) {
            // The copy may hold a listener that an earlier one has just removed, perhaps before
            // destroying it, so each is looked up in the live list before it is called. One added
            // meanwhile hears the next event.
            if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
                event(*listener);
        }
    });
}

// Adding the same listener twice has no effect, so it never gets an event twice for that reason.
void SimulatedAdNetwork::AddListener(IAdNetworkListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void SimulatedAdNetwork::RemoveListener(IAdNetworkListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void SimulatedAdNetwork::Initialise(std::string_view sdkKey, std::string_view userId) {
    (void)userId;
    // Repeated calls, during the start or after it, do nothing and bring no second event.
    if (initialising_ || initialised_) return;
    initialising_ = true;
    if (sdkKey.empty()) log::Info("ads", "no ad network key set: the simulated network starts without one");
    Post(
        [this] {
            initialising_ = false;
            // Set before the event is emitted, so a listener can call Load() straight from
            // OnAdNetworkInitialised().
            initialised_ = true;
            Emit([](IAdNetworkListener& l) { l.OnAdNetworkInitialised(); });
        },
        settings_.initSeconds);
}

// Maps a random draw onto the format's range: with a minimum of 1, a maximum of 3 and a draw of
// 0.25 the load takes 1.5 seconds.
double SimulatedAdNetwork::DrawLatency(AdKind format) {
    const AdFormatSettings& f = settings_.Of(format);
    return f.loadSecondsMin + (f.loadSecondsMax - f.loadSecondsMin) * random_.NextDouble();
}

void SimulatedAdNetwork::Load(AdKind format, std::string_view unit) {
    (void)unit;
    // A load asked too early fails through the event and leaves the slot untouched, so the caller
    // has to ask again after the start.
    if (!initialised_) {
        Emit([format](IAdNetworkListener& l) { l.OnAdLoadFailed(format, AdErrorCode::NotInitialised); });
        return;
    }
    Slot& slot = SlotOf(format);
    if (slot.loading || slot.ready) return;  // one load at a time; a loaded ad stays until shown
    slot.loading = true;
    // The unit is copied into a string because the view may no longer be valid when the load ends.
    Post(
        [this, format, unitId = std::string(unit)] {
            Slot& s = SlotOf(format);
            // Cleared before the outcome is known, so a new Load() is possible after a failure as
            // well.
            s.loading = false;
            // The connection is checked when the load ends, not when it was asked. Offline, no
            // fill chance is drawn.
            if (!Online()) {
                Emit(
                    [format](IAdNetworkListener& l) { l.OnAdLoadFailed(format, AdErrorCode::NoConnection); });
                return;
            }
            if (!random_.Chance(static_cast<float>(settings_.Of(format).fill))) {
                Emit([format](IAdNetworkListener& l) { l.OnAdLoadFailed(format, AdErrorCode::NoFill); });
                return;
            }
            s.ready = true;
            // The amount is 0.0 for a loaded ad; Show() builds its own info with the format's
            // revenue.
            AdInfo info{format, unitId, settings_.networkName, {}, 0.0};
            Emit([info](IAdNetworkListener& l) { l.OnAdLoaded(info); });
        },
        DrawLatency(format));
}

bool SimulatedAdNetwork::IsReady(AdKind format) const {
    return slots_[static_cast<std::size_t>(format)].ready;
}

void SimulatedAdNetwork::FailDisplay(AdInfo info, AdErrorCode code) {
    Emit([info = std::move(info), code](IAdNetworkListener& l) { l.OnAdDisplayFailed(info, code); });
}

// The order of the checks decides what becomes of the loaded ad. AlreadyShowing leaves the slot
// ready for a later try; NoViewer and DisplayFailed come after the slot was cleared, so the ad is
// used up and needs a new Load().
void SimulatedAdNetwork::Show(AdKind format, std::string_view unit, std::string_view placement) {
    AdInfo info{format, std::string(unit), settings_.networkName, std::string(placement),
                settings_.Of(format).revenue};
    if (showing_) return FailDisplay(std::move(info), AdErrorCode::AlreadyShowing);
    Slot& slot = SlotOf(format);
    if (!slot.ready) return FailDisplay(std::move(info), AdErrorCode::NotReady);
    slot.ready = false;
    if (!viewer_) return FailDisplay(std::move(info), AdErrorCode::NoViewer);
    if (random_.Chance(static_cast<float>(settings_.Of(format).displayFailure)))
        return FailDisplay(std::move(info), AdErrorCode::DisplayFailed);

    showing_ = true;
    shown_ = info;
    shownAt_ = clock_.RealTicks();
    // Drawn once here and read by both CountdownEnded() and Close(), so exactly one of them sends
    // the rewards of a rewarded ad that gets closed.
    rewardBeforeHidden_ = random_.Chance(static_cast<float>(settings_.rewardBeforeHidden));
    const bool clicked = random_.Chance(static_cast<float>(settings_.Of(format).clickChance));
    screen_ = AdScreen{format, settings_.Of(format).showSeconds, false};
    Post([this] {
        if (onCover) onCover(true);
    });
    Emit([info](IAdNetworkListener& l) { l.OnAdDisplayed(info); });
    Emit([info](IAdNetworkListener& l) { l.OnAdRevenuePaid(info); });
    if (clicked) Emit([info](IAdNetworkListener& l) { l.OnAdClicked(info); });
    // Real time is needed because game time may stand still under the ad, and the countdown would
    // then never end.
    Post([this] { CountdownEnded(); }, settings_.Of(format).showSeconds, TimeKind::Real);
}

void SimulatedAdNetwork::CountdownEnded() {
    if (!showing_) return;
    // This is the only place that makes the ad closable, so Close() cannot succeed before the
    // countdown has run out, and a rewarded ad closed early cannot happen.
    screen_.closable = true;
    if (shown_.format == AdKind::Rewarded && rewardBeforeHidden_) EmitRewards();
}

void SimulatedAdNetwork::EmitRewards() {
    const AdInfo info = shown_;
    // `rewardReports` sets how often the same reward is told: 2 makes each listener hear it twice,
    // 0 not at all. A listener that grants something must be ready for repeats.
    for (int i = 0; i < settings_.rewardReports; ++i)
        Emit([info](IAdNetworkListener& l) { l.OnAdRewardReceived(info); });
}

// Refreshes the one shared `screen_` and returns its address, so a later call changes what an
// earlier pointer shows. With 5 seconds to show, 2 elapsed give 3 left, and 7 elapsed give 0.
const AdScreen* SimulatedAdNetwork::Showing() const {
    if (!showing_) return nullptr;
    const double elapsed = TicksToSeconds(clock_.RealTicks() - shownAt_);
    screen_.seconds = settings_.Of(shown_.format).showSeconds;
    screen_.secondsLeft = std::max(0.0, screen_.seconds - elapsed);
    return &screen_;
}

bool SimulatedAdNetwork::Close() {
    if (!showing_ || !screen_.closable) return false;
    // Takes effect at once: a second Close() returns false, and Show() no longer answers
    // AlreadyShowing, even before OnAdHidden arrives.
    showing_ = false;
    Post([this] {
        if (onCover) onCover(false);
    });
    const AdInfo info = shown_;
    const bool rewardAfter = info.format == AdKind::Rewarded && !rewardBeforeHidden_;
    Emit([info](IAdNetworkListener& l) { l.OnAdHidden(info); });
    // Some networks tell of the reward only after the ad was hidden: one frame later here.
    if (rewardAfter) Post([this] { EmitRewards(); });
    return true;
}

// Adds to the click that Show() may have drawn by chance; each tap reports one more.
void SimulatedAdNetwork::Click() {
    if (!showing_) return;
    const AdInfo info = shown_;
    Emit([info](IAdNetworkListener& l) { l.OnAdClicked(info); });
}

void SimulatedAdNetwork::CreateBanner(std::string_view unit, std::string_view placement) {
    // The first unit and placement stay; later calls change nothing.
    if (bannerCreated_) return;
    bannerCreated_ = true;
    bannerUnit_ = std::string(unit);
    bannerPlacement_ = std::string(placement);
    LoadBanner();
}

void SimulatedAdNetwork::LoadBanner() {
    if (bannerLoading_) return;
    bannerLoading_ = true;
    Post(
        [this] {
            bannerLoading_ = false;
            const bool filled =
                Online() && random_.Chance(static_cast<float>(settings_.Of(AdKind::Banner).fill));
            if (!filled) {
                const AdErrorCode code = Online() ? AdErrorCode::NoFill : AdErrorCode::NoConnection;
                Emit([code](IAdNetworkListener& l) { l.OnAdLoadFailed(AdKind::Banner, code); });
                // Only a failure schedules another try; a filled banner ends the cycle.
                Post([this] { LoadBanner(); }, settings_.bannerRefreshSeconds);
                return;
            }
            bannerLoaded_ = true;
            // A new load may be paid for again.
            bannerPaid_ = false;
            AdInfo info{AdKind::Banner, bannerUnit_, settings_.networkName, bannerPlacement_, 0.0};
            Emit([info](IAdNetworkListener& l) { l.OnAdLoaded(info); });
            // Covers ShowBanner() having been called before the load was done; otherwise
            // ShowBanner() itself reports the impression.
            if (bannerWanted_) BannerImpression();
        },
        DrawLatency(AdKind::Banner));
}

void SimulatedAdNetwork::BannerImpression() {
    // Reports once per load, and only when created, loaded and wanted all hold. Hiding and showing
    // the same banner again brings no second payment.
    if (bannerPaid_ || !BannerVisible()) return;
    bannerPaid_ = true;
    AdInfo info{AdKind::Banner, bannerUnit_, settings_.networkName, bannerPlacement_,
                settings_.Of(AdKind::Banner).revenue};
    Emit([info](IAdNetworkListener& l) { l.OnAdDisplayed(info); });
    Emit([info](IAdNetworkListener& l) { l.OnAdRevenuePaid(info); });
}

void SimulatedAdNetwork::ShowBanner() {
    bannerWanted_ = true;
    BannerImpression();
}

// The loaded banner is kept, so ShowBanner() makes it visible again without a load.
void SimulatedAdNetwork::HideBanner() {
    bannerWanted_ = false;
}

}  // namespace sinkhole
