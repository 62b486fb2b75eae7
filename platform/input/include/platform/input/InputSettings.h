#pragma once

// The defaults that interactions, processors and touch tracking fall back to when an asset leaves
// a parameter at 0. Times are seconds of real time; distances are screen pixels.

namespace platform::input {

struct InputSettings {
    float defaultButtonPressPoint = 0.5f;  // actuation at which a button counts as pressed
    float buttonReleaseThreshold = 0.75f;  // released below pressPoint * this
    float defaultHoldTime = 0.4f;          // Hold's duration
    float defaultTapTime = 0.2f;           // MultiTap's tapTime (tapDelay defaults to twice it)
    float multiTapDelayTime = 0.75f;       // a touch tap within this of the last one adds to tapCount
    float tapRadius = 5.0f;                // a touch that moved further is no tap
    float defaultDeadzoneMin = 0.125f;     // AxisDeadzone / StickDeadzone min
    float defaultDeadzoneMax = 0.925f;     // AxisDeadzone / StickDeadzone max
};

}  // namespace platform::input
