#pragma once

// The backend gateway of the title data (IGateway and IPreLoaderService under TitleData 511), read
// strictly with the default (runtime) JSON reader. Read-only in use: nothing calls its Set or Save.
// Its key table, in order: VersionData "Version", InitialWeapons "InitialWeapons",
// LevelOrder "LevelOrder", EnemyBalance "EnemyBalance", IAPWindow "IAPWindow".

#include "App/Services/Server/Gateway/PlayFabGateway.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::App::Services::Server::Gateway {

class TitleDataGateway final : public PlayFabGateway {
public:
    using PlayFabGateway::PlayFabGateway;

protected:
    void InitializeType(KeyTable& typeToKey) override;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::TitleDataGateway> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = Corvel::App::Services::Server::Gateway::PlayFabGatewayArgs<
        Corvel::Domain::Services::Serializer::ISerializer, Refs::TitleData>;
};
