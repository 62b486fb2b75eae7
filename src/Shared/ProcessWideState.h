#pragma once

namespace Corvel::Shared {

// Puts every process-wide value of the shared layer back to its value at load:
// GameDefault::GameStatus 0, GameDefault::ShouldOpenWindow None, GlobalState::IsNewGame and
// GlobalState::IsShowingAd false. The program never calls it; tests do, between cases.
void ResetProcessWideState();

}  // namespace Corvel::Shared
