/*
 * Binds the generic reward-box data access to the achievements family purely through template
 * arguments, adding no behaviour of its own.
 */
#pragma once

// IAchievementsDataAccess: the reward boxes of the achievements list window (see
// ProgressRewardBoxDataAccess).

#include "App/DataAccess/ProgressRewardBoxDataAccess.h"
#include "Domain/DataAccess/IAchievementsDataAccess.h"
#include "Domain/Services/Achievements/IAchievementsDataService.h"
#include "InterfacesAdapters/Achievements/AchievementsPresenter.h"

namespace Corvel::App::DataAccess {

// The arguments name, in order, the port implemented, the data service, the reference that service
// is injected under, and the presenter. Constructors are inherited, so construction follows the
// base.
class AchievementsDataAccess final
    : public ProgressRewardBoxDataAccess<Domain::DataAccess::IAchievementsDataAccess,
                                         Domain::Services::Achievements::IAchievementsDataService,
                                         Shared::InjectionReferences::AchievementDataService,
                                         InterfacesAdapters::Achievements::AchievementsPresenter> {
public:
    using ProgressRewardBoxDataAccess::ProgressRewardBoxDataAccess;
};

}  // namespace Corvel::App::DataAccess

// Reuses the argument list the base publishes, so the container's view stays in step with the
// inherited constructor.
template <>
struct platform::di::Inject<Corvel::App::DataAccess::AchievementsDataAccess> {
    using Args = Corvel::App::DataAccess::AchievementsDataAccess::InjectArgs;
};
