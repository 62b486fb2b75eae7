#include "App/Services/Server/Gateway/TitleDataGateway.h"

#include "App/Services/Server/Gateway/Records/EnemyBalance.h"
#include "App/Services/Server/Gateway/Records/IAPWindow.h"
#include "App/Services/Server/Gateway/Records/InitialWeapons.h"
#include "App/Services/Server/Gateway/Records/LevelOrder.h"
#include "App/Services/Server/Gateway/Records/VersionData.h"

namespace Corvel::App::Services::Server::Gateway {

void TitleDataGateway::InitializeType(KeyTable& typeToKey) {
    typeToKey = {
        KeyOf<VersionData>("Version"),   KeyOf<InitialWeapons>("InitialWeapons"),
        KeyOf<LevelOrder>("LevelOrder"), KeyOf<EnemyBalance>("EnemyBalance"),
        KeyOf<IAPWindow>("IAPWindow"),
    };
}

}  // namespace Corvel::App::Services::Server::Gateway
