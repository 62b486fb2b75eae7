/*
 * Keeps the whole input state in one object, built around a flat table of controls that everything
 * else addresses by index, with -1 for none. The device classes look up an index here and append a
 * QueuedChange; the queue then waits for Step, which the main loop runs in its Input phase.
 * Readers get InputControl handles, a pointer to this object plus an index, and so see the table
 * as it stands at the time of the read.
 */
#pragma once

// The input system's state shared by devices, controls and actions: the control table of the
// virtual devices, the queue of changes, the enabled actions and the Input-phase step.

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/InputControl.h"
#include "platform/input/InputSettings.h"
#include "platform/input/InputTypes.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Touchscreen.h"
#include "platform/loop/MainLoop.h"

namespace platform::input::detail {

struct ActionImpl;
struct AssetData;

// The touch id of the mouse-driven touch (InputSystem::SimulatedTouchId).
inline constexpr int SimulatedTouchId = 0x51A7;

// Float controls keep their number in value.x, so a button that is down holds (1, 0).
struct ControlState {
    std::string path;
    ControlKind kind = ControlKind::Button;
    DeviceKind device = DeviceKind::Gamepad;
    glm::vec2 value{0.0f};
    int pressControl = -1;  // a touch: its press part
    int parent = -1;        // a touch part: the touch; a d-pad direction: the d-pad
    bool writable = true;
    bool resetEachFrame = false;
    bool resetPending = false;
    bool stale = false;  // a delta of the previous frame: counts as zero for this frame's movement
    bool pressed = false;
    // Frame 0 stands for "not yet", which is why the readers of both stamps also test that the
    // current frame is not 0.
    std::uint64_t pressedFrame = 0;
    std::uint64_t releasedFrame = 0;
};

struct TouchIndices {
    int touch = -1, position = -1, delta = -1, press = -1, tap = -1, tapCount = -1, phase = -1,
        startPosition = -1;
};

struct TouchSlot {
    int id = -1;
    bool down = false;
    double startTime = 0.0;
    glm::vec2 start{0.0f};
};

// The kind decides which fields count: Write uses control and value, Touch uses touchId, phase and
// value as the position, MouseButton uses button and value.x, and the other mouse kinds use value
// alone.
struct QueuedChange {
    enum class Kind : std::uint8_t { Write, Touch, MousePosition, MouseDelta, MouseScroll, MouseButton };
    Kind kind = Kind::Write;
    int control = -1;
    glm::vec2 value{0.0f};
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    int button = 0;
};

struct ActionEntry {
    std::uint64_t order = 0;
    std::weak_ptr<AssetData> owner;
    ActionImpl* impl = nullptr;
};

class Core {
public:
    Core(loop::MainLoop& loop, InputSettings settings);

    loop::MainLoop* loop;
    InputSettings settings;

    // Indices and handles are positions in this vector, so erasing or reordering entries would
    // make them point at other controls.
    std::vector<ControlState> controls;
    std::unordered_map<std::string, int> byPath;  // lower-case path -> control

    std::array<TouchIndices, Touchscreen::MaxTouches> touchIdx{};
    TouchIndices primaryIdx{};
    int mousePosition = -1, mouseDelta = -1, mouseScroll = -1, mouseRadius = -1;
    // Unlike the single indices, these arrays start at 0, which is a valid index, so they must be
    // filled before a device uses them.
    std::array<int, 3> mouseButtons{};
    std::array<int, static_cast<std::size_t>(Key::Count)> keys{};
    int shift = -1, ctrl = -1, alt = -1, anyKey = -1;
    std::array<int, 2> sticks{};
    std::array<int, 14> padButtons{};
    std::array<int, 2> triggers{};
    int dpad = -1;

    std::vector<QueuedChange> queue;
    std::vector<PointerChange> pointerChanges;
    std::array<TouchSlot, Touchscreen::MaxTouches> slots{};
    int primarySlot = -1;
    // Minus infinity makes the time since the last tap infinite before there has been one.
    double lastTapTime = -std::numeric_limits<double>::infinity();
    glm::vec2 lastTapPosition{0.0f};
    int lastTapCount = 0;
    bool simulate = false;
    bool simulatedDown = false;

    std::vector<ActionEntry> actions;  // by order
    std::vector<ActionEntry> pendingActions;
    bool stepping = false;
    std::uint64_t nextAssetSeq = 1;

    double Now() const { return loop->RealTime(); }
    std::uint64_t Frame() const { return loop->FrameCount(); }
    float PressPoint() const { return settings.defaultButtonPressPoint; }
    // A press point of 0.5 with a threshold of 0.75 gives 0.375. SetSettings keeps the threshold
    // above 0 and at most 1, so this cannot exceed the press point.
    float ReleasePoint() const { return settings.defaultButtonPressPoint * settings.buttonReleaseThreshold; }

    // -1 when no control has the path.
    int Find(std::string_view path) const;
    InputControl View(int index) const { return InputControl(this, index); }
    float Magnitude(int index) const;

    void Enqueue(QueuedChange change) { queue.push_back(change); }
    void Step();

    void Register(ActionImpl* impl, std::weak_ptr<AssetData> owner, std::uint64_t order);
    void Unregister(ActionImpl* impl);

    // Whether `index` changed in the change being dispatched now.
    bool Changed(int index) const { return index >= 0 && _changedMark[static_cast<std::size_t>(index)] != 0; }

private:
    int Add(DeviceKind device, const std::string& path, ControlKind kind, int parent = -1);
    void Alias(const std::string& path, int index);
    void Set(int index, glm::vec2 value);
    glm::vec2 Accumulated(int index) const;
    void Mark(int index);
    void UpdatePressed(ControlState& c, float magnitude);
    void RecomputeKeyboard();
    void Apply(const QueuedChange& change, bool& simulatedFollowUp, QueuedChange& followUp);
    void ApplyTouch(int touchId, TouchPhase phase, glm::vec2 position);
    void CopyTouch(const TouchIndices& from, const TouchIndices& to);
    void Dispatch();
    void MergePending();

    std::vector<int> _changed;
    std::vector<char> _changedMark;
    std::vector<int> _resetNext;
    std::vector<int> _staleDeltas;
};

std::string Lower(std::string_view text);
std::string_view KeyNameOf(Key key);

}  // namespace platform::input::detail
