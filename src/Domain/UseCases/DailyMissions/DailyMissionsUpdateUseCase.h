/*
 * Binds the shared update logic to the daily-mission records and services, adding no behaviour of
 * its own beyond the inherited constructors.
 */
#pragma once

// IDailyMissionsUpdateUseCase: the progress-track update use case (ProgressUpdateUseCase) of the
// daily mission family.

#include "Domain/UseCases/DailyMissions/DailyMissionsTrack.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsUpdateUseCase.h"
#include "Domain/UseCases/ProgressTrack/ProgressUpdateUseCase.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class DailyMissionsUpdateUseCase final
    : public ProgressTrack::ProgressUpdateUseCase<DailyMissionsTrack, IDailyMissionsUpdateUseCase> {
public:
    using ProgressUpdateUseCase::ProgressUpdateUseCase;
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

// InjectArgs comes from the base template, so a change to its constructor parameters and their
// list is made there, not here.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::DailyMissions::DailyMissionsUpdateUseCase> {
    using Args = Corvel::Domain::UseCases::DailyMissions::DailyMissionsUpdateUseCase::InjectArgs;
};
