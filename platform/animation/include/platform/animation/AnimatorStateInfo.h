#pragma once

// What an animator answers about the state a layer plays (GetCurrentAnimatorStateInfo): a copy,
// taken at the call; it does not follow the animator afterwards.

#include <string_view>

#include "platform/animation/StringToHash.h"

namespace platform::animation {

struct AnimatorStateInfo {
    // The state's id: StringToHash of its name, or the explicit hash its data gives. 0 when the
    // layer plays nothing (no controller, or no such layer).
    int shortNameHash = 0;
    // StringToHash("<layer name>.<state name>").
    int fullPathHash = 0;
    // StringToHash of the state's own name (equals shortNameHash unless the data gives a hash).
    int nameHash = 0;
    // Time in the state in units of its length: 0 on entry, 1 after one length, and it goes on
    // growing past 1 (for looping states the whole part counts the finished cycles; a state that
    // does not loop holds its last pose but its time still grows).
    float normalizedTime = 0.0f;
    // One cycle at speed 1, in seconds (the state's data).
    float length = 0.0f;
    // The state's own speed factor, and the value of its speed-multiplier parameter (1 without).
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True when `name` is the state's name or its full path ("Base Layer.Run").
    bool IsName(std::string_view name) const {
        if (shortNameHash == 0 && fullPathHash == 0) return false;
        const int h = StringToHash(name);
        return h == nameHash || h == fullPathHash;
    }
};

}  // namespace platform::animation
