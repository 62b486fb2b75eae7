/*
 * Fulfils the offerwall interface without any SDK: initialisation, loading and consent do nothing,
 * so a show request depends on no earlier call. The debug service, held by reference, is its one
 * dependency and is named in the injection description at the end.
 */
#pragma once

// The offerwall strategy the application binds: shows nothing and answers every request Ok at
// once, inside the call.

#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/OfferWalls/IOfferWallStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Offerwalls {

class NoOfferWallsStrategy final : public InterfacesAdapters::OfferWalls::IOfferWallStrategy {
public:
    explicit NoOfferWallsStrategy(Domain::Services::Debug::IDebugService& debugService)
        : _debugService(debugService) {}

    void ShowOfferWall(Callback callback, Shared::AdRewardType) override {
        _debugService.Log(std::string("FAKE: NoOfferWallStrategy.ShowOfferWall"));
        // The caller is answered before ShowOfferWall returns, so its own state has to be ready
        // before it makes the call. An empty callback is skipped.
        if (callback) callback(Shared::RewardedAdStatus::Ok);
    }
    void LoadOfferWall() override {}
    void Init(Entities::OfferWalls::OfferwallConfiguration) override {}
    void ShowConsent() override {}

private:
    Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::App::Services::Offerwalls

template <>
struct platform::di::Inject<Corvel::App::Services::Offerwalls::NoOfferWallsStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};
