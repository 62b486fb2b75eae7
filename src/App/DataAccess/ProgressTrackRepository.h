#pragma once

// The progress repository of a progress list (achievements, daily missions) over the user gateway
// (UserService 4).

#include <string>
#include <utility>
#include <vector>

#include "App/DataAccess/ProgressTable.h"
#include "App/Services/Server/Gateway/IGateway.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Shared/Exceptions.h"
#include "Shared/Helpers.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

// The player's progress counters, kept in memory as a table in id order and stored as the family's
// per-player holder record. Create or Load makes the table; every other operation needs it. The
// family's own class names the operations (its port's names) and answers them with the protected
// ones here. Main thread only.
//
// Records describes the family: Port (its progress access), Progress, Holder (the stored record, with
// DataList), Stored(holder) (the holder's list), FromStored / ToStored (its mapper), TableName (the
// table's name in the error of a too early use) and Noun (in the log line of an unknown id).
template <class Records>
class ProgressTrackRepository : public Records::Port {
    using Progress = typename Records::Progress;
    using Holder = typename Records::Holder;

public:
    using Interfaces = SystemUtilities::InterfaceList<typename Records::Port>;
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<
        platform::di::Id<Services::Server::Gateway::IGateway, Shared::InjectionReferences::UserService>,
        Domain::DataAccess::IAuthenticateService, Domain::Services::Debug::IDebugService>;

    ProgressTrackRepository(Services::Server::Gateway::IGateway& userGateway,
                            Domain::DataAccess::IAuthenticateService& authenticateService,
                            Domain::Services::Debug::IDebugService& debugService)
        : _userGateway(userGateway), _authenticateService(authenticateService), _debugService(debugService) {}

    // No stored progress holder.
    bool IsNewUser() override { return !_userGateway.template Contains<Holder>(); }

protected:
    Progress& Find(int id) {
        if (Progress* progress = _table.Find(id)) return *progress;
        throw Shared::KeyNotFoundException(std::to_string(id));
    }

    std::vector<Progress> All() const { return _table.Rows(); }

    void Create(const std::vector<int>& ids) {
        std::vector<Progress> table;
        table.reserve(ids.size());
        for (const int id : ids)
            table.emplace_back(id, 0, 0, false);
        _table.Replace(std::move(table));
    }

    platform::async::Task<> Load() {
        const auto holder = _userGateway.template Get<Holder>();
        std::vector<Progress> table;
        table.reserve(Records::Stored(holder).size());
        for (const auto& stored : Records::Stored(holder))
            table.push_back(Records::FromStored(stored));
        _table.Replace(std::move(table));
        return platform::async::Task<>::CompletedTask();
    }

    platform::async::Task<> Flush() {
        typename Holder::DataList stored;
        for (const auto& progress : _table.Rows())
            stored.push_back(Records::ToStored(progress));
        _userGateway.Set(Holder(std::move(stored)));
        return _userGateway.Save();
    }

    void Update(int id, int amountRepetitions, int amountCompleted, bool status) {
        if (Progress* progress = _table.Find(id)) {
            progress->updateValues(amountRepetitions, amountCompleted, status);
            return;
        }
        _debugService.LogError(Shared::Helpers::Red("Can't update " + std::string(Records::Noun) + ". ID " +
                                                    std::to_string(id) + " not found "));
    }

private:
    Services::Server::Gateway::IGateway& _userGateway;
    [[maybe_unused]] Domain::DataAccess::IAuthenticateService& _authenticateService;  // held, not used
    Domain::Services::Debug::IDebugService& _debugService;
    ProgressTable<Progress> _table{Records::TableName};
};

}  // namespace Corvel::App::DataAccess
