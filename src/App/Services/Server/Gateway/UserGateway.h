#pragma once

// The backend gateway of the logged-in player's data (IGateway and IPreLoaderService under
// UserService 4), written in the extended JSON form (ExtendedJson 5). Its key table, in order:
//   IsAlreadyUser "IsAlreadyUser", WalletAccount "WallerAccount" (the stored key is spelled so),
//   LevelProgressHolder "LevelProgressHolder", QuestListStatus "QuestListStatus",
//   AchievementProgressHolder "AchievementProgressHolder",
//   DailyMissionProgressHolder "DailyMissionProgressHolder".

#include "App/Services/Server/Gateway/PlayFabGateway.h"
#include "Shared/InjectionReferences.h"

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
    using Args = Corvel::App::Services::Server::Gateway::PlayFabGatewayArgs<
        platform::di::Id<Corvel::Domain::Services::Serializer::ISerializer, Refs::ExtendedJson>,
        Refs::UserService>;
};
