/*
 * Fits the generic progress-track repository to achievements. AchievementsProgressRecords supplies
 * the types, names and record conversions the base works with, and the repository class maps the
 * port's achievement-specific method names onto the base's general ones.
 */
#pragma once

// IAchievementsProgressAccess over the user gateway (UserService 4): the player's achievement progress
// counters, stored as the per-player record "AchievementProgressHolder" (see ProgressTrackRepository). Main
// thread only.

#include <vector>

#include "App/DataAccess/AchievementDataMapper.h"
#include "App/DataAccess/ProgressTrackRepository.h"
#include "App/Services/Server/Gateway/Records/AchievementProgressHolder.h"
#include "Domain/DataAccess/IAchievementsProgressAccess.h"

namespace Corvel::App::DataAccess {

// The achievement family as its progress repository sees it.
struct AchievementsProgressRecords {
    // Used only as a template argument and through its static members, so no instance can be made.
    AchievementsProgressRecords() = delete;

    using Port = Domain::DataAccess::IAchievementsProgressAccess;
    using Progress = Entities::Achievements::AchievementsProgress;
    using Holder = Services::Server::Gateway::AchievementProgressHolder;
    // Texts that tell this family's table and items apart from those of other families sharing the
    // base.
    static constexpr const char* TableName = "achievement progress";
    static constexpr const char* Noun = "achievement";

    // Returns a reference into the holder, so the holder must outlive any use of the list.
    static const Holder::DataList& Stored(const Holder& holder) { return holder.AchievementProgressData; }
    // This and ToStored must stay inverses, or progress would change on its way through storage.
    // The element type is taken from the holder's list, so it follows the record.
    static Progress FromStored(const Holder::DataList::value_type& stored) {
        return AchievementDataMapper::ParseAchievementProgress(stored);
    }
    static Holder::DataList::value_type ToStored(const Progress& progress) {
        return AchievementDataMapper::ParseAchievementProgressData(progress);
    }
};

// Holds no state or logic of its own; each override passes its arguments on unchanged, and the
// constructors are inherited.
class AchievementsProgressRepository final : public ProgressTrackRepository<AchievementsProgressRecords> {
public:
    using ProgressTrackRepository::ProgressTrackRepository;

    // Gives a reference to the row, for changes in place, while getAllAchievements returns a
    // separate vector.
    Entities::Achievements::AchievementsProgress& getAchievementsProgress(int id) override {
        return Find(id);
    }
    std::vector<Entities::Achievements::AchievementsProgress> getAllAchievements() const override {
        return All();
    }
    void CreateAchievements(const std::vector<int>& ids) override { Create(ids); }
    platform::async::Task<> LoadAchievements() override { return Load(); }
    platform::async::Task<> FlushAchievements() override { return Flush(); }
    // The two counters are both int, so the compiler would not notice a swap: repetitions come
    // first, then completed.
    void UpdateAchievements(int id, int amountRepetitions, int amountCompleted, bool status) override {
        Update(id, amountRepetitions, amountCompleted, status);
    }
};

}  // namespace Corvel::App::DataAccess

// Takes the constructor arguments from the base's InjectArgs, to match the inherited constructors.
template <>
struct platform::di::Inject<Corvel::App::DataAccess::AchievementsProgressRepository> {
    using Args = Corvel::App::DataAccess::AchievementsProgressRepository::InjectArgs;
};
