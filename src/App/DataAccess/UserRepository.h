#pragma once

// IUserDataAccess over the user gateway (UserService 4, the logged-in player's backend data). The
// player id is the device login's when it succeeded, else the fallback login's. Every change is
// stored as a whole record and saved at once; the gateway forgets the changed keys as soon as the
// upload starts, so saves may follow each other. Main thread only.

#include <optional>

#include "App/Services/Server/Gateway/IGateway.h"
#include "App/Services/Server/Gateway/Records/QuestListStatus.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class UserRepository final : public Domain::DataAccess::IUserDataAccess {
public:
    UserRepository(Services::Server::Gateway::IGateway& userGateway,
                   Domain::DataAccess::IAuthenticateService& authenticateService,
                   Domain::DataAccess::IAuthenticateService& authenticateServiceFallback,
                   Domain::Services::Debug::IDebugService& debugService)
        : _userGateway(userGateway),
          _authenticateService(authenticateService),
          _authenticateServiceFallback(authenticateServiceFallback),
          _debugService(debugService) {}

    bool IsNewUser() override;
    bool QuestInitialized() override;
    std::string GetUserId() const override;
    const Entities::User& GetUser() const override { return _user; }
    platform::async::Task<> CreateUser() override;
    platform::async::Task<> LoadUser() override;
    platform::async::Task<> LoadQuest() override;
    platform::async::Task<> CreateQuestList() override;
    platform::async::Task<> SaveMissionProgress(const Shared::MissionProgressData& progress) override;
    platform::async::Task<> RemoveQuestLine(const Shared::MissionProgressData& progress) override;
    std::optional<Shared::MissionProgressData> GetQuestLine(int id) override;
    void SetUserWalletAccount(const std::string& text) override;
    std::string GetUserWalletAccount() const override { return _user.UserWallet; }

private:
    Services::Server::Gateway::QuestListStatus& Quests();

    Services::Server::Gateway::IGateway& _userGateway;
    Domain::DataAccess::IAuthenticateService& _authenticateService;
    Domain::DataAccess::IAuthenticateService& _authenticateServiceFallback;
    Domain::Services::Debug::IDebugService& _debugService;
    Entities::User _user;
    std::optional<Services::Server::Gateway::QuestListStatus> _questListStatus;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::UserRepository> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<
        platform::di::Id<Corvel::App::Services::Server::Gateway::IGateway, Refs::UserService>,
        Corvel::Domain::DataAccess::IAuthenticateService,
        platform::di::Id<Corvel::Domain::DataAccess::IAuthenticateService, Refs::FallBackLogin>,
        Corvel::Domain::Services::Debug::IDebugService>;
};
