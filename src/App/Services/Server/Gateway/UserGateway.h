#pragma once

// The backend gateway of the logged-in player's data (IGateway and IPreLoaderService under
// UserService 4), written in the extended JSON form (ExtendedJson 5). Its key table, in order:
//   IsAlreadyUser "IsAlreadyUser", WalletAccount "WallerAccount" (the stored key is spelled so),
//   LevelProgressHolder "LevelProgressHolder", QuestListStatus "QuestListStatus",
//   AchievementProgressHolder "AchievementProgressHolder",
//   DailyMissionProgressHolder "DailyMissionProgressHolder".

#include "App/Services/Server/Gateway/PlayFabGateway.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Gateway {

class UserGateway final : public PlayFabGateway {
public:
    using PlayFabGateway::PlayFabGateway;

protected:
    void InitializeType(KeyTable& typeToKey) override;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::UserGateway> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<
        platform::di::Id<Corvel::Domain::Services::Serializer::ISerializer, Refs::ExtendedJson>,
        platform::di::Id<Corvel::App::Services::Server::Playfab::IGetDataService, Refs::UserService>,
        platform::di::Id<Corvel::App::Services::Server::Playfab::ISetDataService, Refs::UserService>,
        Corvel::Domain::Services::Debug::IDebugService>;
};
