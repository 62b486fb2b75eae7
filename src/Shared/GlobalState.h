#pragma once

// Two process-wide flags, both false at load, read and written on the main thread only.
//   IsNewGame    set by the user set-up for a player without a record; the menu footer's play
//                button then loads the first level directly and clears it after that load.
//   IsShowingAd  set when a rewarded advertisement starts; the level HUD reads it when the
//                application loses or regains focus, and clears it on focus return.
// Tests put both back with ResetProcessWideState() (Shared/ProcessWideState.h).

namespace Corvel::Shared {

struct GlobalState {
    GlobalState() = delete;

    static inline bool IsNewGame = false;
    static inline bool IsShowingAd = false;
};

}  // namespace Corvel::Shared
