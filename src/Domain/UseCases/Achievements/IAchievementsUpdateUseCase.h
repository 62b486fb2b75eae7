#pragma once

// Advances the achievement counters of the counted game events (see IProgressUpdateUseCase). Main
// thread only.

#include "Domain/UseCases/ProgressTrack/IProgressUpdateUseCase.h"

namespace Corvel::Domain::UseCases::Achievements {

class IAchievementsUpdateUseCase : public ProgressTrack::IProgressUpdateUseCase {};

}  // namespace Corvel::Domain::UseCases::Achievements
