/*
 * Keeps the player's account, wallet and quest progress in memory and mirrors changes to the user
 * gateway. Changes follow one pattern: put the whole record into the gateway with Set, then start
 * Save. The quest methods share one in-memory list, which LoadQuest or CreateQuestList must fill
 * before progress is saved, removed or looked up. LoadUser and LoadQuest read what the gateway
 * already holds and return finished tasks.
 */
#include "App/DataAccess/UserRepository.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "App/Services/Server/Gateway/Records/IsAlreadyUser.h"
#include "App/Services/Server/Gateway/Records/WalletAccount.h"
#include "Shared/Helpers.h"

namespace Corvel::App::DataAccess {

namespace gw = Services::Server::Gateway;
using platform::async::Task;
using Shared::MissionProgressData;

// Gives a reference into the stored list, so callers edit it in place and must then Set it. The
// callers are not coroutines, so this exception leaves their call directly and not through the
// returned task.
gw::QuestListStatus& UserRepository::Quests() {
    if (!_questListStatus)
        throw std::logic_error("The quest list is used before the user set-up loaded or created it");
    return *_questListStatus;
}

bool UserRepository::IsNewUser() {
    // Contains is asked first, so Get runs only on a present record. A record whose flag is false
    // still counts as a new user.
    return !_userGateway.Contains<gw::IsAlreadyUser>() || !_userGateway.Get<gw::IsAlreadyUser>().IsAlready;
}

bool UserRepository::QuestInitialized() {
    // This asks the gateway, not the in-memory list: after a true answer LoadQuest is still needed
    // before the quest methods work.
    return _userGateway.Contains<gw::QuestListStatus>();
}

std::string UserRepository::GetUserId() const {
    if (!_authenticateService.UserId().empty()) return _authenticateService.UserId();
    return _authenticateServiceFallback.UserId();
}

Task<> UserRepository::CreateUser() {
    _userGateway.Set(gw::IsAlreadyUser(true));
    _user = Entities::User(_userGateway.Get<gw::IsAlreadyUser>().IsAlready);
    return _userGateway.Save();
}

Task<> UserRepository::LoadUser() {
    _user = Entities::User(_userGateway.Get<gw::IsAlreadyUser>().IsAlready);
    if (_userGateway.Contains<gw::WalletAccount>()) {
        // The wallet is set after _user has been replaced above; the other way round the new user
        // object would overwrite it.
        _user.SetUserWallet(_userGateway.Get<gw::WalletAccount>().Account);
        _debugService.Log(Shared::Helpers::Magenta(_user.UserWallet));
    }
    return Task<>::CompletedTask();
}

Task<> UserRepository::LoadQuest() {
    _questListStatus = _userGateway.Get<gw::QuestListStatus>();
    return Task<>::CompletedTask();
}

Task<> UserRepository::CreateQuestList() {
    // Each call makes a separate vector, so the four collections of the first entry do not share
    // storage and can change independently.
    auto zero = [] { return std::make_shared<std::vector<int>>(std::vector<int>{0}); };
    gw::MissionSaveData first(
        0, 0, std::make_shared<std::map<int, int>>(std::map<int, int>{{0, 0}}),
        std::make_shared<std::vector<Shared::Key>>(std::vector<Shared::Key>{Shared::Key{}}), zero(), zero(),
        zero(), zero());
    // The list starts with one entry for mission id 0, so GetQuestLine(0) finds it until it is
    // removed or replaced.
    _questListStatus = gw::QuestListStatus(std::vector<gw::MissionSaveData>{std::move(first)});
    _userGateway.Set(*_questListStatus);
    return _userGateway.Save();
}

Task<> UserRepository::SaveMissionProgress(const MissionProgressData& progress) {
    auto& saves = Quests().MissionSave;
    const auto found = std::find_if(saves.begin(), saves.end(), [&](const gw::MissionSaveData& s) {
        return s.MissionID == progress.MissionID;
    });
    // Erasing before appending keeps one entry per mission id and moves the saved one to the end:
    // ids 0, 3, 5 become 0, 5, 3 after saving 3. The check matters because erasing end() is
    // undefined.
    if (found != saves.end()) saves.erase(found);
    // The collections are taken over as they are: the mission runner keeps working on them.
    saves.emplace_back(progress.MissionID, progress.LastMission, progress.Collectable, progress.Keys,
                       progress.ActiveMissionIndex, progress.ActiveMissionStep, progress.EnemiesKilled,
                       progress.MissionIndex);
    _userGateway.Set(*_questListStatus);
    return _userGateway.Save();
}

// Only the mission id of the progress is used. An id that is not in the list removes nothing, yet
// the list is still set and saved.
Task<> UserRepository::RemoveQuestLine(const MissionProgressData& progress) {
    auto& saves = Quests().MissionSave;
    const auto found = std::find_if(saves.begin(), saves.end(), [&](const gw::MissionSaveData& s) {
        return s.MissionID == progress.MissionID;
    });
    if (found != saves.end()) saves.erase(found);
    _userGateway.Set(*_questListStatus);
    return _userGateway.Save();
}

std::optional<MissionProgressData> UserRepository::GetQuestLine(int id) {
    for (const auto& save : Quests().MissionSave) {
        if (save.MissionID != id) continue;
        return MissionProgressData(save.MissionID, save.LastMissionID, save.Collectable, save.Keys,
                                   save.ActiveMissionIndex, save.ActiveMissionStep, save.EnemiesKilled,
                                   save.MissionIndex);
    }
    return std::nullopt;
}

void UserRepository::SetUserWalletAccount(const std::string& text) {
    // Unchanged text returns early, which spares an upload. The comparison is with the in-memory
    // user, so LoadUser should have run first.
    if (text == _user.UserWallet) return;
    _userGateway.Set(gw::WalletAccount(text));
    _user.SetUserWallet(text);
    // The save is not awaited: the caller returns at once and does not learn how the upload ended.
    _userGateway.Save().Forget();
}

}  // namespace Corvel::App::DataAccess
