/*
 * Binds the generic update logic to achievements through two template arguments:
 * AchievementsTrack, which supplies the record types and service calls, and the interface type.
 */
#pragma once

// IAchievementsUpdateUseCase: the progress-track update use case (ProgressUpdateUseCase) of the
// achievement family.

#include "Domain/UseCases/Achievements/AchievementsTrack.h"
#include "Domain/UseCases/Achievements/IAchievementsUpdateUseCase.h"
#include "Domain/UseCases/ProgressTrack/ProgressUpdateUseCase.h"

namespace Corvel::Domain::UseCases::Achievements {

class AchievementsUpdateUseCase final
    : public ProgressTrack::ProgressUpdateUseCase<AchievementsTrack, IAchievementsUpdateUseCase> {
public:
    using ProgressUpdateUseCase::ProgressUpdateUseCase;
};

}  // namespace Corvel::Domain::UseCases::Achievements

// InjectArgs comes from the base, as do the constructors, so the injected arguments stay defined
// beside them.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Achievements::AchievementsUpdateUseCase> {
    using Args = Corvel::Domain::UseCases::Achievements::AchievementsUpdateUseCase::InjectArgs;
};
