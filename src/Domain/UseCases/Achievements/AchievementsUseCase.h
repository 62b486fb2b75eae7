#pragma once

// IAchievementsUseCase: the progress-track reading use case (ProgressReadUseCase) of the achievement
// family, over its data service and its progress service.

#include <vector>

#include "Domain/UseCases/Achievements/AchievementsTrack.h"
#include "Domain/UseCases/Achievements/IAchievementsUseCase.h"
#include "Domain/UseCases/ProgressTrack/ProgressReadUseCase.h"

namespace Corvel::Domain::UseCases::Achievements {

class AchievementsUseCase final
    : public ProgressTrack::ProgressReadUseCase<AchievementsTrack, IAchievementsUseCase> {
public:
    using ProgressReadUseCase::ProgressReadUseCase;

    std::vector<Entities::Achievements::AchievementsData*> getAchievements() override { return Records(); }
    Entities::Achievements::AchievementsData& getAchievement(int id) override {
        return RecordWithProgress(id);
    }
};

}  // namespace Corvel::Domain::UseCases::Achievements

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Achievements::AchievementsUseCase> {
    using Args = Corvel::Domain::UseCases::Achievements::AchievementsUseCase::InjectArgs;
};
