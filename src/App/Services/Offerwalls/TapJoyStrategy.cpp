/*
 * Drives the offerwall SDK through one placement: connect, create the placement, request its
 * content, show it and request again. The SDK notifications and the coroutines share the placement
 * id, the loaded flag and a single pending callback. Init has to come first, because
 * RequestContent does nothing until a successful connection has created the placement. The pending
 * callback is settled by the outcome of a content request, not by the player closing the content.
 */
#include "App/Services/Offerwalls/TapJoyStrategy.h"

#include <utility>

#include "Shared/EnumTraits.h"
#include "platform/async/Waits.h"
#include "platform/sdk/OfferwallSdk.h"

namespace Corvel::App::Services::Offerwalls {

using Shared::RewardedAdStatus;

TapJoyStrategy::TapJoyStrategy(Domain::Services::Debug::IDebugService& debugService,
                               Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                               platform::sdk::OfferwallSdk& sdk)
    : _debugService(debugService), _analyticsService(analyticsService), _sdk(sdk) {}

// The subscribed handlers capture this, and the SDK is only held by reference, so they are taken
// out before the object goes. If Init never ran, the list is empty and there is nothing to remove.
TapJoyStrategy::~TapJoyStrategy() {
    // In the order of Init's subscriptions.
    if (_subscriptions.size() != 5) return;
    _sdk.RequestSucceeded.Remove(_subscriptions[0]);
    _sdk.RequestFailed.Remove(_subscriptions[1]);
    _sdk.ContentReady.Remove(_subscriptions[2]);
    _sdk.ContentShown.Remove(_subscriptions[3]);
    _sdk.ContentDismissed.Remove(_subscriptions[4]);
}

void TapJoyStrategy::Answer(RewardedAdStatus status) {
    // The member is emptied before the call, so if the callback leads to a new pending one, that
    // one is not cleared afterwards. An outcome that arrives with nothing pending calls nobody.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(status);
}

void TapJoyStrategy::Init(Entities::OfferWalls::OfferwallConfiguration config) {
    _sdk.Connect(config.Id, [this](bool connected, const std::string& message) {
        if (!connected) {
            _debugService.LogError(std::string("TapJoy Offerwall Strategy - Connect failed: ") + message);
            return;
        }
        // The SDK takes placements only once connected.
        _sdk.CreatePlacement(_placementId);
        _offerwallPlacement = true;
        RequestContent();
    });
    // A repeated Init connects again but does not subscribe again; otherwise each outcome would be
    // handled twice and the count the destructor checks would no longer be five.
    if (_subscriptions.empty()) {
        _subscriptions.push_back(_sdk.RequestSucceeded.Add([this](const std::string&) {
            _debugService.Log(std::string("TapJoy Offerwall Strategy - HandlePlacementRequestSuccess!!"));
            Answer(RewardedAdStatus::Ok);
            ScheduleRequest();
        }));
        _subscriptions.push_back(_sdk.RequestFailed.Add([this](const std::string&, const std::string& error) {
            _debugService.Log(std::string("TapJoy Offerwall Strategy - HandlePlacementRequestFailure: ") +
                              error);
            Answer(RewardedAdStatus::Error);
            ScheduleRequest();
        }));
        _subscriptions.push_back(_sdk.ContentReady.Add([this](const std::string&) { _isLoaded = true; }));
        _subscriptions.push_back(_sdk.ContentShown.Add([this](const std::string&) {
            _debugService.Log(std::string("TapJoy Offerwall Strategy - Showed "));
        }));
        _subscriptions.push_back(_sdk.ContentDismissed.Add([this](const std::string&) { RequestContent(); }));
    }
    _placementId = config.PlacementId;
}

void TapJoyStrategy::RequestContent() {
    if (_offerwallPlacement) _sdk.RequestContent(_placementId);
}

void TapJoyStrategy::ScheduleRequest() {
    // Outcomes that arrive during the wait share one request: failures at 0 and 2 seconds lead to
    // a single new request at about 5 seconds, timed from the first.
    if (_requestScheduled) return;
    _requestScheduled = true;
    _routines.Start(RequestAgain());
}

platform::async::Task<> TapJoyStrategy::RequestAgain() {
    co_await platform::async::Delay(RequestPaceMilliseconds);
    // Cleared before the request, so that an outcome reported from inside RequestContent can
    // schedule the next one. In the opposite order the guard in ScheduleRequest would drop it and
    // the repetition would stop.
    _requestScheduled = false;
    RequestContent();
}

void TapJoyStrategy::LoadOfferWall() {
    RequestContent();
}

void TapJoyStrategy::ShowOfferWall(Callback callback, Shared::AdRewardType type) {
    _routines.Start(Show(std::move(callback), type));
}

platform::async::Task<> TapJoyStrategy::Show(Callback callback, Shared::AdRewardType type) {
    _debugService.Log(std::string("TapJoyOfferWallStrategy - ShowOfferWall"));
    while (!_isLoaded)
        co_await platform::async::NextFrame();
    _debugService.Log(std::string("TapJoyOfferWallStrategy - ShowOfferWall - Loaded"));
    // The loaded flag only ends the wait. Showing also needs the placement to exist and the SDK to
    // report its content ready at this moment.
    const bool ready = _offerwallPlacement && _sdk.IsContentReady(_placementId);
    _debugService.Log(std::string("TapJoyOfferWallStrategy - ShowOfferWall - Available: ") +
                      (ready ? "True" : "False"));
    if (!ready) {
        _callback = nullptr;
        if (callback) callback(RewardedAdStatus::Error);
        co_return;
    }
    _callback = std::move(callback);
    _debugService.Log(std::string("TapJoyOfferWallStrategy - ShowOfferWall - Showing"));
    // The content waits for the analytics call to complete; if that call throws, ShowContent is
    // not reached.
    co_await _analyticsService.SendAdRewardedVideoEvent(Shared::EnumToText(type), _placementId, AdNetwork);
    _sdk.ShowContent(_placementId);
}

}  // namespace Corvel::App::Services::Offerwalls
