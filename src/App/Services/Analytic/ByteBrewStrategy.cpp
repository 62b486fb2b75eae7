/*
 * Translates the application's analytics calls into SDK calls. Init has to run first, because each
 * send checks IsInitialized and returns a completed task when the SDK is not ready; such events
 * are dropped, not queued. Ad and progression sends report twice: once through the SDK's dedicated
 * call and once as a custom event through the int form of SendEvent.
 */
#include "App/Services/Analytic/ByteBrewStrategy.h"

#include <stdexcept>
#include <string>

#include "platform/format/NumberFormat.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace Corvel::App::Services::Analytic {

namespace {

// The sends are ordinary functions that return this empty coroutine's task, not coroutines
// themselves. Their exceptions therefore leave the call directly instead of surfacing when the
// task is awaited.
platform::async::Task<> Done() {
    co_return;
}

const char* DifficultyText(Shared::SolvaneLevelDifficulty difficulty) {
    switch (difficulty) {
        case Shared::SolvaneLevelDifficulty::Easy:
            return "easy";
        case Shared::SolvaneLevelDifficulty::Normal:
            return "normal";
        case Shared::SolvaneLevelDifficulty::Hard:
            return "hard";
    }
    // Reached only by a value outside the three enumerators, for instance one cast from an
    // integer.
    throw std::out_of_range("difficulty");
}

}  // namespace

void ByteBrewStrategy::Init(Entities::Analytics::AnalyticsConfiguration config) {
    // The flag is stored before the SDK starts, so it is already in place for the first purchase
    // that passes the IsInitialized check.
    _validatePurchaseAndroid = config.ValidatePurchaseAndroid;
    _sdk.Initialize();
}

platform::async::Task<> ByteBrewStrategy::SendEvent(std::string eventName, std::string parameterName,
                                                    float parameterValue) {
    if (_sdk.IsInitialized())
        _sdk.NewCustomEvent(eventName, parameterName + "=" + platform::format::ToString(parameterValue));
    return Done();
}

platform::async::Task<> ByteBrewStrategy::SendEvent(std::string eventName, std::string parameterName,
                                                    int parameterValue) {
    // An int is written without decimals: parameter "amount" with value 1 gives "amount=1".
    if (_sdk.IsInitialized())
        _sdk.NewCustomEvent(eventName, parameterName + "=" + std::to_string(parameterValue));
    return Done();
}

platform::async::Task<> ByteBrewStrategy::SendAdTrackingEvent(Shared::AnalyticAdType adType,
                                                              std::string eventName, std::string adUnit,
                                                              std::string adNetwork) {
    if (!_sdk.IsInitialized()) return Done();
    platform::sdk::AdEventKind kind{};
    const char* kindName = nullptr;
    switch (adType) {
        case Shared::AnalyticAdType::RewardedVideo:
            kind = platform::sdk::AdEventKind::Reward;
            kindName = "RewardedVideo";
            break;
        case Shared::AnalyticAdType::Interstitial:
            kind = platform::sdk::AdEventKind::Interstitial;
            kindName = "Interstitial";
            break;
        case Shared::AnalyticAdType::Banner:
            kind = platform::sdk::AdEventKind::Banner;
            kindName = "Banner";
            break;
        // Throwing here, ahead of both SDK calls, keeps an unknown type from being half reported.
        default:
            throw std::out_of_range("adType");
    }
    _sdk.NewTrackedAdEvent(kind, eventName, adUnit, adNetwork);
    // A Banner with eventName "Shown" becomes the custom event "BannerShown". The literal 1
    // selects the int overload.
    return SendEvent(kindName + eventName, "amount", 1);
}

platform::async::Task<> ByteBrewStrategy::SendProgressionEvent(
    Shared::AnalyticProgressionType progressionType, std::string area, std::string level,
    Shared::SolvaneLevelDifficulty difficulty, int score) {
    if (!_sdk.IsInitialized()) return Done();
    // Level "12" on Hard gives "12_hard". This runs before the type check, so when both arguments
    // are out of range the difficulty is the one reported.
    const std::string stage = level + "_" + DifficultyText(difficulty);
    using Type = Shared::AnalyticProgressionType;
    if (progressionType != Type::Started && progressionType != Type::Failed &&
        progressionType != Type::Completed)
        throw std::out_of_range("progressionType");
    switch (progressionType) {
        case Type::Started:
            _sdk.NewProgressionEvent(platform::sdk::ProgressionKind::Started, area, stage);
            return SendEvent(stage + "_Started", "started", 1);
        case Type::Failed:
            _sdk.NewProgressionEvent(platform::sdk::ProgressionKind::Failed, area, stage);
            return SendEvent(stage + "_Failed", "failed", 0);
        case Type::Completed:
            // The SDK value is a float, which holds whole numbers exactly only up to 16777216; the
            // custom event below carries the score as an int, so its text stays exact.
            _sdk.NewProgressionEvent(platform::sdk::ProgressionKind::Completed, area, stage,
                                     static_cast<float>(score));
            return SendEvent(stage + "_Completed", "score", score);
    }
    // The check above has already rejected other values, so this return only gives the function a
    // result on every path.
    return Done();
}

platform::async::Task<> ByteBrewStrategy::SendInAppPurchaseEvent(std::string store, std::string currency,
                                                                 float price, std::string productId,
                                                                 std::string productType, std::string receipt,
                                                                 std::string signature) {
    if (!_sdk.IsInitialized()) return Done();
    if (_validatePurchaseAndroid)
        _sdk.TrackValidatedPurchaseEvent(store, currency, price, productId, productType, receipt, signature);
    else
        _sdk.TrackInAppPurchaseEvent(store, currency, price, productId, productType);
    return Done();
}

}  // namespace Corvel::App::Services::Analytic
