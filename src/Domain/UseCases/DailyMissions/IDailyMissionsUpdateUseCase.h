#pragma once

// Advances the daily mission counters of the counted game events (see IProgressUpdateUseCase). Main
// thread only.

#include "Domain/UseCases/ProgressTrack/IProgressUpdateUseCase.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class IDailyMissionsUpdateUseCase : public ProgressTrack::IProgressUpdateUseCase {};

}  // namespace Corvel::Domain::UseCases::DailyMissions
