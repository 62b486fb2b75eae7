#pragma once

// IDailyMissionsProgressAccess over the user gateway (UserService 4): the player's daily mission progress
// counters, kept in memory as a table in id order and stored as the per-player record
// "DailyMissionProgressHolder". Create or Load makes the table; every other operation needs it.
// Main thread only.

#include <vector>

#include "App/DataAccess/ProgressTable.h"
#include "App/Services/Server/Gateway/IGateway.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "Domain/DataAccess/IDailyMissionsProgressAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class DailyMissionsProgressRepository final : public Domain::DataAccess::IDailyMissionsProgressAccess {
public:
    using Interfaces = SystemUtilities::InterfaceList<Domain::DataAccess::IDailyMissionsProgressAccess>;

    DailyMissionsProgressRepository(Services::Server::Gateway::IGateway& userGateway,
                                    Domain::DataAccess::IAuthenticateService& authenticateService,
                                    Domain::Services::Debug::IDebugService& debugService)
        : _userGateway(userGateway), _authenticateService(authenticateService), _debugService(debugService) {}

    bool IsNewUser() override;
    Entities::DailyMissions::DailyMissionsProgress& getDailyMissionsProgress(int id) override;
    std::vector<Entities::DailyMissions::DailyMissionsProgress> getAllDailyMissions() const override;
    void CreateDailyMissions(const std::vector<int>& ids) override;
    platform::async::Task<> LoadDailyMissions() override;
    platform::async::Task<> FlushDailyMissions() override;
    void UpdateDailyMissions(int id, int amountRepetitions, int amountCompleted, bool status) override;

private:
    Services::Server::Gateway::IGateway& _userGateway;
    Domain::DataAccess::IAuthenticateService& _authenticateService;  // held, not used
    Domain::Services::Debug::IDebugService& _debugService;
    ProgressTable<Entities::DailyMissions::DailyMissionsProgress> _table{"daily mission progress"};
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::DailyMissionsProgressRepository> {
    using Args = platform::di::Args<platform::di::Id<Corvel::App::Services::Server::Gateway::IGateway,
                                                     Corvel::Shared::InjectionReferences::UserService>,
                                    Corvel::Domain::DataAccess::IAuthenticateService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
