// AdNetwork.h: what the game asks of an ad-mediation network and the events the network answers with.
#pragma once

#include <string>
#include <string_view>

namespace sinkhole {

enum class AdKind { Interstitial, Rewarded, Banner, AppOpen };
inline constexpr int kAdKindCount = 4;

const char* AdKindName(AdKind format);

// Error codes as the network reports them.
enum class AdErrorCode {
    NoFill = 204,
    NoConnection = -1009,
    NotReady = -24,
    AlreadyShowing = -23,
    DisplayFailed = -4205,
    NoViewer = -4206,  // nobody could see the ad (a run without a screen or a player)
    NotInitialised = -5,
};

const char* AdErrorName(AdErrorCode code);

// What the network says about one ad: its unit, who served it, the placement it was shown for and what
// the impression paid.
struct AdInfo {
    AdKind format = AdKind::Interstitial;
    std::string unit;
    std::string network;
    std::string placement;
    double revenue = 0.0;
};

// Every event arrives on the game's frame, in a later frame update than the call that caused it, never
// inside another event's call stack.
class IAdNetworkListener {
public:
    virtual ~IAdNetworkListener() = default;
    virtual void OnAdNetworkInitialised() {}
    virtual void OnAdLoaded(const AdInfo& ad) { (void)ad; }
    virtual void OnAdLoadFailed(AdKind format, AdErrorCode code) {
        (void)format;
        (void)code;
    }
    virtual void OnAdDisplayed(const AdInfo& ad) { (void)ad; }
    virtual void OnAdClicked(const AdInfo& ad) { (void)ad; }
    virtual void OnAdRevenuePaid(const AdInfo& ad) { (void)ad; }
    virtual void OnAdRewardReceived(const AdInfo& ad) { (void)ad; }
    virtual void OnAdHidden(const AdInfo& ad) { (void)ad; }
    virtual void OnAdDisplayFailed(const AdInfo& ad, AdErrorCode code) {
        (void)ad;
        (void)code;
    }
};

// The full-screen ad on screen now, as the card draws it.
struct AdScreen {
    AdKind format = AdKind::Interstitial;
    double secondsLeft = 0.0;  // of the countdown; 0 once it ended
    double seconds = 0.0;  // the whole countdown
    bool closable = false;  // the close button shows
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void AddListener(IAdNetworkListener* listener) = 0;
    virtual void RemoveListener(IAdNetworkListener* listener) = 0;

    // Starts the network; "initialised" follows. The key is checked for presence only, never logged.
    virtual void Initialise(std::string_view sdkKey, std::string_view userId) = 0;
    virtual bool IsInitialised() const = 0;

    // Interstitial, rewarded and app-open ads: one load at a time per format; loaded or load failed
    // follows. Show answers with displayed (then revenue paid, maybe clicked, the reward for a rewarded
    // ad, hidden) or display failed.
    virtual void Load(AdKind format, std::string_view unit) = 0;
    virtual bool IsReady(AdKind format) const = 0;
    virtual void Show(AdKind format, std::string_view unit, std::string_view placement) = 0;

    // The banner: made once, loaded (and refreshed) by the network, visible while shown and loaded.
    virtual void CreateBanner(std::string_view unit, std::string_view placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerVisible() const = 0;

    // The two-letter country of the device, as the network's configuration says.
    virtual std::string CountryCode() const = 0;
};

}  // namespace sinkhole
