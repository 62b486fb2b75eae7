/*
 * Plays an ad service from a script: a call is logged, takes its next outcome from the settings,
 * and reports back later through the events, which are raised from the callback queue and not
 * inside the call. Loading, available and showing flags for the two ad formats decide which
 * requests go ahead. Rewarded videos keep themselves loaded once Init has been delivered, after a
 * finished show as well as after a failed load. Interstitials load only when the game asks, and a
 * shown one has to be asked for again.
 */
#include "platform/sdk/AdMediationSdk.h"

#include "SettingsReader.h"

namespace platform::sdk {

namespace {

AdsSettings Read(const detail::SettingsReader& reader) {
    AdsSettings settings;
    settings.Delivery = reader.Delivery();
    // These names are the keys the methods below pass to Outcomes.Next, so a renamed call has to
    // change in both places.
    settings.Outcomes = reader.Outcomes(
        {"init", "load-rewarded", "show-rewarded", "load-interstitial", "show-interstitial", "consent"});
    if (const auto* placements = reader.Array(reader.Root(), "placements")) {
        for (const auto& placement : *placements) {
            if (!placement.is_string()) reader.Fail("'placements' must hold text only");
            settings.Placements.push_back(placement.get<std::string>());
        }
    }
    settings.ClickDuringShow = reader.Bool(reader.Root(), "clickDuringShow", false);
    // With the default, a failed rewarded load is tried again 30 seconds after the failure is
    // delivered.
    settings.RetryLoadMilliseconds = reader.Int(reader.Root(), "retryLoadMilliseconds", 30000);
    if (settings.RetryLoadMilliseconds < 0) reader.Fail("'retryLoadMilliseconds' must not be negative");
    return settings;
}

}  // namespace

AdsSettings AdsSettings::Load(const std::string& path) {
    return Read(detail::SettingsReader::FromFile(path));
}

AdsSettings AdsSettings::Parse(const std::string& text, const std::string& source) {
    return Read(detail::SettingsReader::FromText(text, source));
}

AdMediationSdk::AdMediationSdk(loop::MainLoop& loop, AdsSettings settings)
    : _settings(std::move(settings)), _queue(loop) {}

// An empty placement list means no restriction, so settings without "placements" accept any name.
// Otherwise the match is exact, including case.
bool AdMediationSdk::KnownPlacement(const std::string& placement) const {
    if (_settings.Placements.empty()) return true;
    for (const auto& known : _settings.Placements) {
        if (known == placement) return true;
    }
    return false;
}

void AdMediationSdk::Init(const std::string& appKey) {
    _calls.Record("Ads.Init", "appKey=" + Quote(appKey));
    // Repeated calls are logged but take no outcome from the script. The flag is set before the
    // outcome is known, so after an init that did not succeed a second Init does not try again.
    if (_initStarted) return;
    _initStarted = true;
    const Outcome outcome = _settings.Outcomes.Next("init");
    if (!Succeeds(outcome)) return;
    _queue.Schedule(_settings.Delivery, [this] {
        _initialized = true;
        // The first rewarded load starts here without a request from the game; from then on the
        // loads chain themselves.
        LoadRewarded();
    });
}

void AdMediationSdk::SetNetworkStateTracking(bool follow) {
    _calls.Record("Ads.SetNetworkStateTracking", follow ? "true" : "false");
}

// Leaves no entry in the call log, since it is the service's own step and not a call by the game.
// The guard makes extra calls harmless: while a load is in flight or a video is available, no
// outcome is used up.
void AdMediationSdk::LoadRewarded() {
    if (_rewardedLoading || _rewardedAvailable) return;
    _rewardedLoading = true;
    const Outcome outcome = _settings.Outcomes.Next("load-rewarded");
    // The loading flag stays set here, so the guard above turns away later loads and no rewarded
    // video becomes available after this outcome.
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome] {
        _rewardedLoading = false;
        if (Succeeds(outcome)) {
            _rewardedAvailable = true;
            RewardedVideoAvailable.Invoke();
            return;
        }
        RewardedVideoUnavailable.Invoke();
        // Zero frames and the retry time: with 30000 the next attempt starts on the first queue
        // run at least 30 seconds from now, and its own result then takes the delivery timing on
        // top.
        _queue.Schedule(DeliveryTiming{0, _settings.RetryLoadMilliseconds}, [this] { LoadRewarded(); });
    });
}

bool AdMediationSdk::IsRewardedVideoAvailable() {
    _calls.Record("Ads.IsRewardedVideoAvailable");
    return _initialized && _rewardedAvailable && !_rewardedShowing;
}

// The checks run in a fixed order and the first that fails decides the error code: before
// initialisation an unknown placement still reports NotInitialized. A refused show takes no
// outcome from the script and leaves the loaded video in place.
void AdMediationSdk::ShowRewardedVideo(const std::string& placement) {
    _calls.Record("Ads.ShowRewardedVideo", "placement=" + Quote(placement));
    // Refusals go through the queue as well, so the game hears of them after this call has
    // returned, just like a real show result.
    auto refuse = [this](int code, std::string message) {
        _queue.Schedule(_settings.Delivery, [this, error = AdError{code, std::move(message)}] {
            RewardedVideoShowFailed.Invoke(error);
        });
    };
    if (!_initialized) return refuse(AdErrorCodes::NotInitialized, "the SDK is not initialised");
    if (_rewardedShowing) return refuse(AdErrorCodes::ShowInProgress, "a rewarded video is already showing");
    if (!_rewardedAvailable) return refuse(AdErrorCodes::NothingLoaded, "no rewarded video is loaded");
    if (!KnownPlacement(placement))
        return refuse(AdErrorCodes::UnknownPlacement, "unknown placement " + placement);

    const Outcome outcome = _settings.Outcomes.Next("show-rewarded");
    // The video is used up when the show starts, not when it ends. The LoadRewarded call at the
    // end relies on this, because it returns at once while a video counts as available.
    _rewardedAvailable = false;
    _rewardedShowing = true;
    // The show never ends: the showing flag stays set and later shows are refused with
    // ShowInProgress.
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, placement] {
        _rewardedShowing = false;
        if (outcome.Kind == OutcomeKind::Failure) {
            RewardedVideoShowFailed.Invoke(AdError{outcome.Code, outcome.Message});
        } else {
            RewardedVideoShown.Invoke(placement);
            if (_settings.ClickDuringShow) RewardedVideoClicked.Invoke(placement);
            // Anything but Failure counts as shown and closed, yet the reward needs Succeeds to
            // accept the outcome. Listeners therefore get Shown, Clicked if configured, Rewarded
            // if earned, then Closed.
            if (Succeeds(outcome)) {
                RewardedVideoRewarded.Invoke(placement);
            }
            RewardedVideoClosed.Invoke(placement);
        }
        // Runs after a failed show too, since the video was used up either way.
        LoadRewarded();
    });
}

void AdMediationSdk::LoadInterstitial() {
    _calls.Record("Ads.LoadInterstitial");
    if (!_initialized) {
        _queue.Schedule(_settings.Delivery, [this] {
            InterstitialLoadFailed.Invoke(
                AdError{AdErrorCodes::NotInitialized, "the SDK is not initialised"});
        });
        return;
    }
    if (_interstitialLoading) return;
    const Outcome outcome = _settings.Outcomes.Next("load-interstitial");
    // Returns before the loading flag is set, unlike the rewarded load, so a later
    // LoadInterstitial goes ahead with the next scripted outcome.
    if (outcome.Kind == OutcomeKind::Never) return;
    _interstitialLoading = true;
    _queue.Schedule(_settings.Delivery, [this, outcome] {
        _interstitialLoading = false;
        if (Succeeds(outcome)) {
            _interstitialReady = true;
            InterstitialReady.Invoke();
        } else {
            // A failed load leaves the ready flag alone: an interstitial that was ready before
            // this request can still be shown.
            InterstitialLoadFailed.Invoke(AdError{outcome.Code, outcome.Message});
        }
    });
}

bool AdMediationSdk::IsInterstitialReady() {
    _calls.Record("Ads.IsInterstitialReady");
    return _initialized && _interstitialReady && !_interstitialShowing;
}

// Same order of checks as for rewarded videos, but there is no reward step and no reload at the
// end; until the game calls LoadInterstitial again, further shows are refused with NothingLoaded.
void AdMediationSdk::ShowInterstitial(const std::string& placement) {
    _calls.Record("Ads.ShowInterstitial", "placement=" + Quote(placement));
    auto refuse = [this](int code, std::string message) {
        _queue.Schedule(_settings.Delivery, [this, error = AdError{code, std::move(message)}] {
            InterstitialShowFailed.Invoke(error);
        });
    };
    if (!_initialized) return refuse(AdErrorCodes::NotInitialized, "the SDK is not initialised");
    if (_interstitialShowing)
        return refuse(AdErrorCodes::ShowInProgress, "an interstitial is already showing");
    if (!_interstitialReady) return refuse(AdErrorCodes::NothingLoaded, "no interstitial is loaded");
    if (!KnownPlacement(placement))
        return refuse(AdErrorCodes::UnknownPlacement, "unknown placement " + placement);

    const Outcome outcome = _settings.Outcomes.Next("show-interstitial");
    _interstitialReady = false;
    _interstitialShowing = true;
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, placement] {
        _interstitialShowing = false;
        if (outcome.Kind == OutcomeKind::Failure) {
            InterstitialShowFailed.Invoke(AdError{outcome.Code, outcome.Message});
            return;
        }
        InterstitialShown.Invoke(placement);
        if (_settings.ClickDuringShow) InterstitialClicked.Invoke(placement);
        InterstitialClosed.Invoke(placement);
    });
}

// Needs no initialisation and keeps no state: two calls in a row take two outcomes and deliver two
// results.
void AdMediationSdk::ShowConsentDialog() {
    _calls.Record("Ads.ShowConsentDialog");
    const Outcome outcome = _settings.Outcomes.Next("consent");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome] {
        if (outcome.Kind == OutcomeKind::Failure) {
            ConsentDialogFailed.Invoke(AdError{outcome.Code, outcome.Message});
        } else {
            ConsentDialogShown.Invoke();
        }
    });
}

void AdMediationSdk::OnApplicationPause(bool paused) {
    _calls.Record("Ads.OnApplicationPause", paused ? "true" : "false");
    _paused = paused;
}

}  // namespace platform::sdk
