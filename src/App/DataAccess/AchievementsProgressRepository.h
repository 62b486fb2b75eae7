#pragma once

// IAchievementsProgressAccess over the user gateway (UserService 4): the player's achievement progress
// counters, kept in memory as a table in id order and stored as the per-player record
// "AchievementProgressHolder". Create or Load makes the table; every other operation needs it.
// Main thread only.

#include <vector>

#include "App/DataAccess/ProgressTable.h"
#include "App/Services/Server/Gateway/IGateway.h"
#include "Domain/DataAccess/IAchievementsProgressAccess.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class AchievementsProgressRepository final : public Domain::DataAccess::IAchievementsProgressAccess {
public:
    using Interfaces = SystemUtilities::InterfaceList<Domain::DataAccess::IAchievementsProgressAccess>;

    AchievementsProgressRepository(Services::Server::Gateway::IGateway& userGateway,
                                   Domain::DataAccess::IAuthenticateService& authenticateService,
                                   Domain::Services::Debug::IDebugService& debugService)
        : _userGateway(userGateway), _authenticateService(authenticateService), _debugService(debugService) {}

    bool IsNewUser() override;
    Entities::Achievements::AchievementsProgress& getAchievementsProgress(int id) override;
    std::vector<Entities::Achievements::AchievementsProgress> getAllAchievements() const override;
    void CreateAchievements(const std::vector<int>& ids) override;
    platform::async::Task<> LoadAchievements() override;
    platform::async::Task<> FlushAchievements() override;
    void UpdateAchievements(int id, int amountRepetitions, int amountCompleted, bool status) override;

private:
    Services::Server::Gateway::IGateway& _userGateway;
    Domain::DataAccess::IAuthenticateService& _authenticateService;  // held, not used
    Domain::Services::Debug::IDebugService& _debugService;
    ProgressTable<Entities::Achievements::AchievementsProgress> _table{"achievement progress"};
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::AchievementsProgressRepository> {
    using Args = platform::di::Args<platform::di::Id<Corvel::App::Services::Server::Gateway::IGateway,
                                                     Corvel::Shared::InjectionReferences::UserService>,
                                    Corvel::Domain::DataAccess::IAuthenticateService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
