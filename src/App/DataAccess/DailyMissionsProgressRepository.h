/*
 * Describes the daily mission family to the shared progress repository template and gives the
 * template's operations the names the port asks for. The records type supplies the types and the
 * conversions between row and stored form; the repository class forwards each call to its base.
 */
#pragma once

// IDailyMissionsProgressAccess over the user gateway (UserService 4): the player's daily mission progress
// counters, stored as the per-player record "DailyMissionProgressHolder" (see ProgressTrackRepository). Main
// thread only.

#include <vector>

#include "App/DataAccess/DailyMissionDataMapper.h"
#include "App/DataAccess/ProgressTrackRepository.h"
#include "App/Services/Server/Gateway/Records/DailyMissionProgressHolder.h"
#include "Domain/DataAccess/IDailyMissionsProgressAccess.h"

namespace Corvel::App::DataAccess {

// The daily mission family as its progress repository sees it.
struct DailyMissionsProgressRecords {
    // Used as a type only, never as an object.
    DailyMissionsProgressRecords() = delete;

    using Port = Domain::DataAccess::IDailyMissionsProgressAccess;
    using Progress = Entities::DailyMissions::DailyMissionsProgress;
    using Holder = Services::Server::Gateway::DailyMissionProgressHolder;
    static constexpr const char* TableName = "daily mission progress";
    static constexpr const char* Noun = "daily mission";

    // Returns a reference into the holder, so the holder must outlive its use.
    static const Holder::DataList& Stored(const Holder& holder) { return holder.DailyMissionProgressData; }
    static Progress FromStored(const Holder::DataList::value_type& stored) {
        return DailyMissionDataMapper::ParseDailyMissionProgress(stored);
    }
    // Must stay the inverse of FromStored, so that flushed progress loads back unchanged.
    static Holder::DataList::value_type ToStored(const Progress& progress) {
        return DailyMissionDataMapper::ParseDailyMissionProgressData(progress);
    }
};

// Holds no state of its own; the constructors come from the base too.
class DailyMissionsProgressRepository final : public ProgressTrackRepository<DailyMissionsProgressRecords> {
public:
    using ProgressTrackRepository::ProgressTrackRepository;

    // Hands out a reference, while getAllDailyMissions returns a list by value that the caller may
    // change without effect here.
    Entities::DailyMissions::DailyMissionsProgress& getDailyMissionsProgress(int id) override {
        return Find(id);
    }
    std::vector<Entities::DailyMissions::DailyMissionsProgress> getAllDailyMissions() const override {
        return All();
    }
    void CreateDailyMissions(const std::vector<int>& ids) override { Create(ids); }
    platform::async::Task<> LoadDailyMissions() override { return Load(); }
    platform::async::Task<> FlushDailyMissions() override { return Flush(); }
    void UpdateDailyMissions(int id, int amountRepetitions, int amountCompleted, bool status) override {
        Update(id, amountRepetitions, amountCompleted, status);
    }
};

}  // namespace Corvel::App::DataAccess

// The argument list is inherited along with the constructor it serves, so a new dependency is
// added in the base.
template <>
struct platform::di::Inject<Corvel::App::DataAccess::DailyMissionsProgressRepository> {
    using Args = Corvel::App::DataAccess::DailyMissionsProgressRepository::InjectArgs;
};
