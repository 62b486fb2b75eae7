/*
 * Assigns four values of GameDefault and GlobalState one after another, without taking a lock
 * here.
 */
#include "Shared/ProcessWideState.h"

#include "Shared/GameDefault.h"
#include "Shared/GlobalState.h"

namespace Corvel::Shared {

void ResetProcessWideState() {
    GameDefault::GameStatus = 0;
    GameDefault::ShouldOpenWindow = ForceLoad::None;
    GlobalState::IsNewGame = false;
    GlobalState::IsShowingAd = false;
}

}  // namespace Corvel::Shared
