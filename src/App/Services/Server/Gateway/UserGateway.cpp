#include "App/Services/Server/Gateway/UserGateway.h"

#include "App/Services/Server/Gateway/Records/AchievementProgressHolder.h"
#include "App/Services/Server/Gateway/Records/DailyMissionProgressHolder.h"
#include "App/Services/Server/Gateway/Records/IsAlreadyUser.h"
#include "App/Services/Server/Gateway/Records/LevelProgressHolder.h"
#include "App/Services/Server/Gateway/Records/QuestListStatus.h"
#include "App/Services/Server/Gateway/Records/WalletAccount.h"

namespace Corvel::App::Services::Server::Gateway {

void UserGateway::InitializeType(KeyTable& typeToKey) {
    typeToKey = {
        KeyOf<IsAlreadyUser>("IsAlreadyUser"),
        KeyOf<WalletAccount>("WallerAccount"),
        KeyOf<LevelProgressHolder>("LevelProgressHolder"),
        KeyOf<QuestListStatus>("QuestListStatus"),
        // The mission-progress holders get keys of their own so their repositories can store them.
        KeyOf<AchievementProgressHolder>("AchievementProgressHolder"),
        KeyOf<DailyMissionProgressHolder>("DailyMissionProgressHolder"),
    };
}

}  // namespace Corvel::App::Services::Server::Gateway
