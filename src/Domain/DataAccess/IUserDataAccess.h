#pragma once

// The player's account record in the backend's per-player data: new-user test, the player id every
// backend call carries, the user, the wallet account text, and the mission save list (one saved
// entry per quest line). The user set-up runs CreateUser or LoadUser, then LoadQuest or
// CreateQuestList, before the quest-line operations are used. Every change is saved at once; a
// failed upload faults the returned task and keeps the change in memory. Main thread only.

#include <optional>
#include <string>

#include "Entities/User.h"
#include "Shared/MissionProgressData/MissionProgressData.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IUserDataAccess {
public:
    virtual ~IUserDataAccess() = default;

    virtual bool IsNewUser() = 0;
    virtual bool QuestInitialized() = 0;
    // The id of whichever login succeeded (the device login first).
    virtual std::string GetUserId() const = 0;
    virtual const Entities::User& GetUser() const = 0;
    virtual platform::async::Task<> CreateUser() = 0;
    virtual platform::async::Task<> LoadUser() = 0;
    virtual platform::async::Task<> LoadQuest() = 0;
    virtual platform::async::Task<> CreateQuestList() = 0;
    virtual platform::async::Task<> SaveMissionProgress(const Shared::MissionProgressData& progress) = 0;
    virtual platform::async::Task<> RemoveQuestLine(const Shared::MissionProgressData& progress) = 0;
    // The saved progress of the quest line (sharing the saved lists), or none.
    virtual std::optional<Shared::MissionProgressData> GetQuestLine(int id) = 0;
    virtual void SetUserWalletAccount(const std::string& text) = 0;
    virtual std::string GetUserWalletAccount() const = 0;
};

}  // namespace Corvel::Domain::DataAccess
