/*
 * Binds the daily mission types to the shared reward box template, which supplies the behaviour.
 */
#pragma once

// IDailyMissionsDataAccess: the reward boxes of the daily missions list window (see
// ProgressRewardBoxDataAccess).

#include "App/DataAccess/ProgressRewardBoxDataAccess.h"
#include "Domain/DataAccess/IDailyMissionsDataAccess.h"
#include "Domain/Services/DailyMissions/IDailyMissionsDataService.h"
#include "InterfacesAdapters/Achievements/DailyMissionsPresenter.h"

namespace Corvel::App::DataAccess {

// Adds no members of its own: the four arguments choose the port, the data service, the reference
// for that service and the presenter, and the base constructors are inherited.
class DailyMissionsDataAccess final
    : public ProgressRewardBoxDataAccess<Domain::DataAccess::IDailyMissionsDataAccess,
                                         Domain::Services::DailyMissions::IDailyMissionsDataService,
                                         Shared::InjectionReferences::DailyMissionsDataService,
                                         InterfacesAdapters::Achievements::DailyMissionsPresenter> {
public:
    using ProgressRewardBoxDataAccess::ProgressRewardBoxDataAccess;
};

}  // namespace Corvel::App::DataAccess

// Reuses the base's argument list, which has to match the inherited constructor.
template <>
struct platform::di::Inject<Corvel::App::DataAccess::DailyMissionsDataAccess> {
    using Args = Corvel::App::DataAccess::DailyMissionsDataAccess::InjectArgs;
};
