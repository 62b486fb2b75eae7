/*
 * Holds touch, mouse, keyboard and gamepad controls in one indexed list and feeds queued device
 * changes to registered actions. The constructor fills the list and the path lookup, and the rest
 * of the code refers to controls by index. Step takes the queue and passes each change to Apply,
 * which ends in Set; Set stores the value, updates the pressed state and the parent control, and
 * marks the index as changed. Dispatch then runs the actions and clears the marks, so each change
 * is seen on its own. Actions that come or go during a Step are parked or blanked, and
 * MergePending settles them at the end.
 */
#include "Core.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>

#include "ActionImpl.h"
#include "platform/input/InputErrors.h"

namespace platform::input::detail {

namespace {

// Indexed by the numeric value of Key, so the order must match the enum exactly. The assertion
// below catches a wrong count but not two swapped names.
constexpr std::string_view KeyNames[] = {
    "a",          "b",       "c",         "d",         "e",           "f",
    "g",          "h",       "i",         "j",         "k",           "l",
    "m",          "n",       "o",         "p",         "q",           "r",
    "s",          "t",       "u",         "v",         "w",           "x",
    "y",          "z",       "0",         "1",         "2",           "3",
    "4",          "5",       "6",         "7",         "8",           "9",
    "space",      "enter",   "tab",       "escape",    "backspace",   "delete",
    "insert",     "home",    "end",       "pageUp",    "pageDown",    "leftArrow",
    "rightArrow", "upArrow", "downArrow", "leftShift", "rightShift",  "leftCtrl",
    "rightCtrl",  "leftAlt", "rightAlt",  "backquote", "quote",       "semicolon",
    "comma",      "period",  "slash",     "backslash", "leftBracket", "rightBracket",
    "minus",      "equals",  "f1",        "f2",        "f3",          "f4",
    "f5",         "f6",      "f7",        "f8",        "f9",          "f10",
    "f11",        "f12"};
static_assert(std::size(KeyNames) == static_cast<std::size_t>(Key::Count));

// The position in this table is the index into padButtons. Set and Apply rely on 10 to 13 being
// up, down, left and right, so reordering these names means changing both.
constexpr std::string_view PadButtonNames[] = {
    "buttonSouth",   "buttonEast",     "buttonWest",      "buttonNorth", "leftShoulder",
    "rightShoulder", "leftStickPress", "rightStickPress", "start",       "select",
    "dpad/up",       "dpad/down",      "dpad/left",       "dpad/right"};

}  // namespace

// Yields an empty view for Key::Count or any value past the table, so callers can test for empty
// instead of checking the range first.
std::string_view KeyNameOf(Key key) {
    const auto k = static_cast<std::size_t>(key);
    return k < std::size(KeyNames) ? KeyNames[k] : std::string_view();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

Core::Core(loop::MainLoop& l, InputSettings s) : loop(&l), settings(s) {
    // Builds one touch with its parts as children. The parent must be added first and position
    // directly after it: Set reads the position at parent + 1, and CopyTouch walks the block by
    // offset.
    auto touch = [&](const std::string& prefix) {
        TouchIndices t;
        t.touch = Add(DeviceKind::Touchscreen, prefix, ControlKind::Touch);
        t.position = Add(DeviceKind::Touchscreen, prefix + "/position", ControlKind::Vector2, t.touch);
        t.delta = Add(DeviceKind::Touchscreen, prefix + "/delta", ControlKind::Vector2, t.touch);
        t.press = Add(DeviceKind::Touchscreen, prefix + "/press", ControlKind::Button, t.touch);
        t.tap = Add(DeviceKind::Touchscreen, prefix + "/tap", ControlKind::Button, t.touch);
        t.tapCount = Add(DeviceKind::Touchscreen, prefix + "/tapCount", ControlKind::Axis, t.touch);
        t.phase = Add(DeviceKind::Touchscreen, prefix + "/phase", ControlKind::Axis, t.touch);
        t.startPosition =
            Add(DeviceKind::Touchscreen, prefix + "/startPosition", ControlKind::Vector2, t.touch);
        // Magnitude reads the press part through this index, so a touch counts as pressed by
        // contact and not by its coordinates.
        controls[static_cast<std::size_t>(t.touch)].pressControl = t.press;
        controls[static_cast<std::size_t>(t.delta)].resetEachFrame = true;
        controls[static_cast<std::size_t>(t.tap)].resetEachFrame = true;
        // Works because the eight indices of a touch are consecutive, from the touch itself to
        // startPosition.
        for (int i = t.touch; i <= t.startPosition; ++i)
            controls[static_cast<std::size_t>(i)].writable = false;
        return t;
    };
    primaryIdx = touch("<Touchscreen>/primaryTouch");
    // The short touchscreen paths lead to the primary touch's own controls, so both spellings
    // resolve to the same index and state.
    Alias("<Touchscreen>/position", primaryIdx.position);
    Alias("<Touchscreen>/delta", primaryIdx.delta);
    Alias("<Touchscreen>/press", primaryIdx.press);
    for (int s = 0; s < Touchscreen::MaxTouches; ++s)
        touchIdx[static_cast<std::size_t>(s)] = touch("<Touchscreen>/touch" + std::to_string(s));

    mousePosition = Add(DeviceKind::Mouse, "<Mouse>/position", ControlKind::Vector2);
    mouseDelta = Add(DeviceKind::Mouse, "<Mouse>/delta", ControlKind::Vector2);
    mouseScroll = Add(DeviceKind::Mouse, "<Mouse>/scroll", ControlKind::Vector2);
    mouseButtons[0] = Add(DeviceKind::Mouse, "<Mouse>/leftButton", ControlKind::Button);
    mouseButtons[1] = Add(DeviceKind::Mouse, "<Mouse>/rightButton", ControlKind::Button);
    mouseButtons[2] = Add(DeviceKind::Mouse, "<Mouse>/middleButton", ControlKind::Button);
    mouseRadius = Add(DeviceKind::Mouse, "<Mouse>/radius", ControlKind::Vector2);
    controls[static_cast<std::size_t>(mouseRadius)].writable = false;
    // Movement and scroll are per-frame amounts, so Set schedules them for a reset in the next
    // Step.
    controls[static_cast<std::size_t>(mouseDelta)].resetEachFrame = true;
    controls[static_cast<std::size_t>(mouseScroll)].resetEachFrame = true;
    Alias("<Mouse>/press", mouseButtons[0]);

    for (std::size_t k = 0; k < keys.size(); ++k)
        keys[k] = Add(DeviceKind::Keyboard, "<Keyboard>/" + std::string(KeyNames[k]), ControlKind::Button);
    shift = Add(DeviceKind::Keyboard, "<Keyboard>/shift", ControlKind::Button);
    ctrl = Add(DeviceKind::Keyboard, "<Keyboard>/ctrl", ControlKind::Button);
    alt = Add(DeviceKind::Keyboard, "<Keyboard>/alt", ControlKind::Button);
    anyKey = Add(DeviceKind::Keyboard, "<Keyboard>/anyKey", ControlKind::Button);
    // These four are computed from the real keys by RecomputeKeyboard, so a value written directly
    // would be replaced at the next key change.
    for (int i : {shift, ctrl, alt, anyKey})
        controls[static_cast<std::size_t>(i)].writable = false;

    sticks[0] = Add(DeviceKind::Gamepad, "<Gamepad>/leftStick", ControlKind::Vector2);
    sticks[1] = Add(DeviceKind::Gamepad, "<Gamepad>/rightStick", ControlKind::Vector2);
    dpad = Add(DeviceKind::Gamepad, "<Gamepad>/dpad", ControlKind::Vector2);
    // Buttons 10 to 13 get the d-pad as parent, so a change to one direction also recomputes the
    // d-pad vector. The d-pad must therefore exist before this loop.
    for (std::size_t b = 0; b < padButtons.size(); ++b)
        padButtons[b] = Add(DeviceKind::Gamepad, "<Gamepad>/" + std::string(PadButtonNames[b]),
                            ControlKind::Button, b >= 10 ? dpad : -1);
    triggers[0] = Add(DeviceKind::Gamepad, "<Gamepad>/leftTrigger", ControlKind::Button);
    triggers[1] = Add(DeviceKind::Gamepad, "<Gamepad>/rightTrigger", ControlKind::Button);

    // Mark indexes this array by control, so it is sized once all controls exist. A control added
    // after this point would have no mark.
    _changedMark.assign(controls.size(), 0);
}

// Appends a control and returns its index, which stays valid as more are added. Paths are stored
// in lower case, which makes Find case-insensitive; a parent of -1 means there is none.
int Core::Add(DeviceKind device, const std::string& path, ControlKind kind, int parent) {
    ControlState c;
    c.path = path;
    c.kind = kind;
    c.device = device;
    c.parent = parent;
    controls.push_back(std::move(c));
    const int index = static_cast<int>(controls.size()) - 1;
    byPath.emplace(Lower(path), index);
    return index;
}

void Core::Alias(const std::string& path, int index) {
    byPath.emplace(Lower(path), index);
}

// Returns -1 for an unknown path, so the result must be checked before it is used as an index.
int Core::Find(std::string_view path) const {
    auto it = byPath.find(Lower(path));
    return it == byPath.end() ? -1 : it->second;
}

// Reduces a control to the one number that UpdatePressed compares with the press points: absolute
// value for buttons and axes, length for vectors, and the press part's value for a touch.
float Core::Magnitude(int index) const {
    const ControlState& c = controls[static_cast<std::size_t>(index)];
    switch (c.kind) {
        case ControlKind::Button:
        case ControlKind::Axis:
            return std::fabs(c.value.x);
        case ControlKind::Vector2:
            return glm::length(c.value);
        case ControlKind::Touch:
            return controls[static_cast<std::size_t>(c.pressControl)].value.x;
    }
    return 0.0f;
}

// Between the two points the old state is kept. With a press point of 0.5 and a release point of
// 0.4, a trigger at 0.45 stays pressed if it came from above and unpressed if it came from below.
// A press and release in the same frame leave both frame stamps on that frame.
void Core::UpdatePressed(ControlState& c, float magnitude) {
    // The test against zero keeps a control at rest from counting as pressed when the press point
    // is 0.
    if (!c.pressed && magnitude >= PressPoint() && magnitude > 0.0f) {
        c.pressed = true;
        c.pressedFrame = Frame();
    } else if (c.pressed && magnitude <= ReleasePoint()) {
        c.pressed = false;
        c.releasedFrame = Frame();
    }
}

// Records an index once per dispatch however often the control changes; Dispatch sets the marks
// back to 0.
void Core::Mark(int index) {
    auto& mark = _changedMark[static_cast<std::size_t>(index)];
    if (mark == 0) {
        mark = 1;
        _changed.push_back(index);
    }
}

// The base for adding to a delta. A stale value belongs to the previous frame and counts as zero,
// so the new frame's sum starts afresh while the stored value stays visible until it is replaced.
glm::vec2 Core::Accumulated(int index) const {
    const ControlState& c = controls[static_cast<std::size_t>(index)];
    return c.stale ? glm::vec2(0.0f) : c.value;
}

// The way values enter a control. An unchanged value leaves early, so nothing is marked and no
// pressed state is touched.
void Core::Set(int index, glm::vec2 v) {
    ControlState& c = controls[static_cast<std::size_t>(index)];
    // This and the reset scheduling must come before the equality test. A drag of 5 units in each
    // of two frames stores the same delta twice; if the flag stayed set, Step would put the delta
    // to rest although the finger moved.
    c.stale = false;
    // Zero needs no reset, and resetPending keeps the index from entering the list twice.
    if (c.resetEachFrame && v != glm::vec2(0.0f) && !c.resetPending) {
        c.resetPending = true;
        _resetNext.push_back(index);
    }
    if (c.value == v) return;
    c.value = v;
    UpdatePressed(c, Magnitude(index));
    Mark(index);
    // The parent is updated directly and not through Set, so this goes up one level only.
    if (c.parent >= 0) {
        ControlState& p = controls[static_cast<std::size_t>(c.parent)];
        if (p.kind == ControlKind::Touch) {
            p.value = controls[static_cast<std::size_t>(c.parent) + 1].value;  // its position part
        } else {  // the d-pad from its four directions
            auto v4 = [&](std::size_t b) {
                return controls[static_cast<std::size_t>(padButtons[b])].value.x;
            };
            // With up at 1 and left at 0.5 this gives (-0.5, 1). Opposite directions held equally
            // cancel to 0.
            p.value = glm::vec2(v4(13) - v4(12), v4(10) - v4(11));
        }
        UpdatePressed(p, Magnitude(c.parent));
        Mark(c.parent);
    }
}

// Takes the stronger of the left and right key for each modifier, and the strongest of all real
// keys for anyKey. Releasing one shift while the other is held therefore leaves shift pressed.
void Core::RecomputeKeyboard() {
    auto k = [&](Key key) {
        return controls[static_cast<std::size_t>(keys[static_cast<std::size_t>(key)])].value.x;
    };
    Set(shift, glm::vec2(std::max(k(Key::LeftShift), k(Key::RightShift)), 0.0f));
    Set(ctrl, glm::vec2(std::max(k(Key::LeftCtrl), k(Key::RightCtrl)), 0.0f));
    Set(alt, glm::vec2(std::max(k(Key::LeftAlt), k(Key::RightAlt)), 0.0f));
    float any = 0.0f;
    for (int i : keys)
        any = std::max(any, controls[static_cast<std::size_t>(i)].value.x);
    Set(anyKey, glm::vec2(any, 0.0f));
}

// Starts at offset 1 because the touch itself follows from its parts in Set. Reading through
// Accumulated keeps last frame's movement from being copied as new.
void Core::CopyTouch(const TouchIndices& from, const TouchIndices& to) {
    for (int off = 1; off <= to.startPosition - to.touch; ++off)
        Set(to.touch + off, Accumulated(from.touch + off));
}

// Maps a device touch id to a slot, updates that slot's controls and records a pointer change. The
// slot is held from Began until the finger lifts, and the slot number, not the device id, is the
// pointer id.
void Core::ApplyTouch(int touchId, TouchPhase phase, glm::vec2 position) {
    const double now = Now();
    int slot = -1;
    // Only slots that are down are compared, so an id that the device uses again after a release
    // starts a new touch.
    for (int s = 0; s < Touchscreen::MaxTouches; ++s)
        if (slots[static_cast<std::size_t>(s)].down && slots[static_cast<std::size_t>(s)].id == touchId)
            slot = s;
    if (phase == TouchPhase::Stationary) phase = TouchPhase::Moved;
    // A second Began for a finger that is already down continues that touch instead of taking
    // another slot.
    if (phase == TouchPhase::Began && slot >= 0) phase = TouchPhase::Moved;
    if (phase == TouchPhase::Began) {
        for (int s = 0; s < Touchscreen::MaxTouches && slot < 0; ++s)
            if (!slots[static_cast<std::size_t>(s)].down) slot = s;
        if (slot < 0) return;  // every slot is taken
    } else if (slot < 0 || phase == TouchPhase::None) {
        return;
    }
    TouchSlot& ts = slots[static_cast<std::size_t>(slot)];
    const TouchIndices& t = touchIdx[static_cast<std::size_t>(slot)];
    auto value = [&](int i) { return controls[static_cast<std::size_t>(i)].value; };
    PointerChange pc;
    pc.pointerId = slot;
    pc.position = position;
    if (phase == TouchPhase::Began) {
        ts.id = touchId;
        ts.down = true;
        ts.startTime = now;
        ts.start = position;
        Set(t.position, position);
        Set(t.startPosition, position);
        Set(t.press, glm::vec2(1.0f, 0.0f));
        pc.kind = PointerChange::Kind::Down;
    } else {
        // Must run before the position is replaced, since it needs the old one. Moving from x = 10
        // to 14 and then to 15 within one frame gives a delta of 4, then 5.
        Set(t.delta, Accumulated(t.delta) + (position - value(t.position)));
        Set(t.position, position);
        if (phase == TouchPhase::Moved) {
            pc.kind = PointerChange::Kind::Move;
        } else {
            // Any phase left at this point lifts the finger, but only Ended can produce a tap.
            ts.down = false;
            Set(t.press, glm::vec2(0.0f));
            pc.kind = PointerChange::Kind::Up;
            const bool quick =
                now - ts.startTime <= static_cast<double>(settings.defaultTapTime) + loop::TimeEpsilon;
            if (phase == TouchPhase::Ended && quick &&
                glm::length(position - ts.start) <= settings.tapRadius) {
                // The gap runs from the last tap's release to this touch's start. With a delay
                // setting of 0.3, a tap released at 1.0 and a touch begun at 1.2 give a count of
                // 2. The last tap is shared by all slots, so different fingers can continue a
                // series.
                const bool follows =
                    ts.startTime - lastTapTime <= static_cast<double>(settings.multiTapDelayTime) &&
                    glm::length(position - lastTapPosition) <= settings.tapRadius;
                lastTapCount = follows ? lastTapCount + 1 : 1;
                lastTapTime = now;
                lastTapPosition = position;
                Set(t.tapCount, glm::vec2(static_cast<float>(lastTapCount), 0.0f));
                Set(t.tap, glm::vec2(1.0f, 0.0f));
            }
        }
    }
    Set(t.phase, glm::vec2(static_cast<float>(phase), 0.0f));
    pointerChanges.push_back(pc);

    // primarySlot moves only when the current primary is up and no other finger is down. A second
    // finger still held when the first lifts is not promoted, so the primary touch doesn't jump to
    // its position.
    if (phase == TouchPhase::Began &&
        (primarySlot < 0 || !slots[static_cast<std::size_t>(primarySlot)].down)) {
        bool othersDown = false;
        for (int s = 0; s < Touchscreen::MaxTouches; ++s)
            if (s != slot && slots[static_cast<std::size_t>(s)].down) othersDown = true;
        if (!othersDown) primarySlot = slot;
    }
    // Comes last so the primary touch gets the finished state. The slot stays primary after
    // lifting, which lets the release and the tap reach it too.
    if (slot == primarySlot) CopyTouch(t, primaryIdx);
}

// Applies one change without dispatching it. A touch simulated from the mouse is handed back
// through followUp, so Step can show actions the mouse change first and the touch change after it.
void Core::Apply(const QueuedChange& ch, bool& follow, QueuedChange& followUp) {
    follow = false;
    auto value = [&](int i) { return controls[static_cast<std::size_t>(i)].value; };
    switch (ch.kind) {
        case QueuedChange::Kind::Write: {
            const ControlState& c = controls[static_cast<std::size_t>(ch.control)];
            // A d-pad write is split into its four directions, and Set rebuilds the vector from
            // them. Writing (-0.5, 1) sets left to 0.5 and up to 1, and clears right and down.
            if (ch.control == dpad) {
                Set(padButtons[10], glm::vec2(std::max(ch.value.y, 0.0f), 0.0f));
                Set(padButtons[11], glm::vec2(std::max(-ch.value.y, 0.0f), 0.0f));
                Set(padButtons[12], glm::vec2(std::max(-ch.value.x, 0.0f), 0.0f));
                Set(padButtons[13], glm::vec2(std::max(ch.value.x, 0.0f), 0.0f));
            } else {
                Set(ch.control, ch.value);
            }
            if (c.device == DeviceKind::Keyboard) RecomputeKeyboard();
            break;
        }
        case QueuedChange::Kind::Touch:
            ApplyTouch(ch.touchId, ch.phase, ch.value);
            break;
        case QueuedChange::Kind::MousePosition: {
            const glm::vec2 old = value(mousePosition);
            if (old == ch.value) break;
            // Uses the old position, so it comes before mousePosition is set. Several moves in one
            // frame add up.
            Set(mouseDelta, Accumulated(mouseDelta) + (ch.value - old));
            Set(mousePosition, ch.value);
            pointerChanges.push_back(PointerChange{-1, PointerChange::Kind::Move, ch.value});
            if (simulate && simulatedDown) {
                follow = true;
                followUp = QueuedChange{QueuedChange::Kind::Touch, -1, ch.value, SimulatedTouchId,
                                        TouchPhase::Moved,         0};
            }
            break;
        }
        case QueuedChange::Kind::MouseDelta:
            Set(mouseDelta, Accumulated(mouseDelta) + ch.value);
            break;
        case QueuedChange::Kind::MouseScroll:
            Set(mouseScroll, Accumulated(mouseScroll) + ch.value);
            break;
        case QueuedChange::Kind::MouseButton: {
            const int index = mouseButtons[static_cast<std::size_t>(ch.button)];
            const bool down = ch.value.x > 0.0f;
            // A repeated down or up is ignored, so the pointer changes for the left button
            // alternate between Down and Up.
            if ((value(index).x > 0.0f) == down) break;
            Set(index, glm::vec2(down ? 1.0f : 0.0f, 0.0f));
            if (ch.button != 0) break;
            pointerChanges.push_back(PointerChange{
                -1, down ? PointerChange::Kind::Down : PointerChange::Kind::Up, value(mousePosition)});
            // simulatedDown remembers whether the simulated finger is on the screen; mouse moves
            // become touch moves only while it is.
            if (simulate && down != simulatedDown) {
                simulatedDown = down;
                follow = true;
                followUp = QueuedChange{QueuedChange::Kind::Touch,
                                        -1,
                                        value(mousePosition),
                                        SimulatedTouchId,
                                        down ? TouchPhase::Began : TouchPhase::Ended,
                                        0};
            }
            break;
        }
    }
}

// Runs the live actions in list order for the changes marked since the last call.
void Core::Dispatch() {
    if (_changed.empty()) return;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ActionImpl* impl = actions[i].impl;
        if (impl == nullptr) continue;
        // The lock keeps the owner's data alive while the action runs, even if a callback drops
        // the last other reference. An expired owner means the action is skipped.
        auto keep = actions[i].owner.lock();
        if (!keep) continue;
        impl->OnChanged(*this);
    }
    for (int i : _changed)
        _changedMark[static_cast<std::size_t>(i)] = 0;
    _changed.clear();
}

void Core::Step() {
    // While this is set, Register parks new actions and Unregister only blanks entries, so the
    // loops over actions never see the list grow or shift.
    stepping = true;
    pointerChanges.clear();
    auto each = [&](auto&& fn) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            ActionImpl* impl = actions[i].impl;
            if (impl == nullptr) continue;
            auto keep = actions[i].owner.lock();
            if (keep) fn(*impl);
        }
    };
    each([&](ActionImpl& a) { a.OnTimeouts(*this); });

    std::vector<int> resets;
    // Swapped out so that values set during this Step schedule their reset for the next one.
    resets.swap(_resetNext);
    // Taps go back to 0 now. Deltas and scroll only count as zero for this frame's movement, and
    // are set to rest after the queued changes if none moved them: a drag that goes on from frame
    // to frame is one stream of values, not a return to rest and a new start every frame.
    for (int i : resets) {
        ControlState& c = controls[static_cast<std::size_t>(i)];
        c.resetPending = false;
        if (c.kind == ControlKind::Vector2) {
            c.stale = true;
            _staleDeltas.push_back(i);
        } else {
            Set(i, glm::vec2(0.0f));
        }
    }
    // Sent before the queue is handled, so a tap that follows one from the last frame is seen as a
    // return to 0 and a new rise.
    Dispatch();

    each([&](ActionImpl& a) {
        if (a.pendingInitialCheck) a.InitialCheck(*this);
    });

    std::vector<QueuedChange> changes;
    // Takes the queue as it stands; changes queued by callbacks from here on wait for the next
    // Step.
    changes.swap(queue);
    for (const QueuedChange& ch : changes) {
        bool follow = false;
        QueuedChange followUp;
        Apply(ch, follow, followUp);
        // Dispatching after each change lets actions see a press and a release that were queued in
        // the same frame, which one dispatch at the end would merge into no change.
        Dispatch();
        if (follow) {
            ApplyTouch(followUp.touchId, followUp.phase, followUp.value);
            Dispatch();
        }
    }
    std::vector<int> stale;
    stale.swap(_staleDeltas);
    for (int i : stale)
        if (controls[static_cast<std::size_t>(i)].stale) Set(i, glm::vec2(0.0f));
    Dispatch();
    // Must be cleared before MergePending, whose Register calls would otherwise put the entries
    // straight back into pendingActions.
    stepping = false;
    MergePending();
}

void Core::Register(ActionImpl* impl, std::weak_ptr<AssetData> owner, std::uint64_t order) {
    ActionEntry entry{order, std::move(owner), impl};
    if (stepping) {
        pendingActions.push_back(std::move(entry));
        return;
    }
    // upper_bound places an entry after those with an equal order, so equal ones run in the order
    // they were registered.
    auto at = std::upper_bound(actions.begin(), actions.end(), order,
                               [](std::uint64_t o, const ActionEntry& e) { return o < e.order; });
    actions.insert(at, std::move(entry));
}

void Core::Unregister(ActionImpl* impl) {
    std::erase_if(pendingActions, [&](const ActionEntry& e) { return e.impl == impl; });
    // Blanked first, because a loop in Step or Dispatch may be in the middle of the list; the
    // entries are erased at once outside a Step, otherwise in MergePending.
    for (ActionEntry& e : actions)
        if (e.impl == impl) e.impl = nullptr;
    if (!stepping) std::erase_if(actions, [](const ActionEntry& e) { return e.impl == nullptr; });
}

void Core::MergePending() {
    std::erase_if(actions, [](const ActionEntry& e) { return e.impl == nullptr; });
    std::vector<ActionEntry> pending;
    // Register may touch pendingActions, so the loop runs over a separate list.
    pending.swap(pendingActions);
    for (ActionEntry& e : pending)
        Register(e.impl, std::move(e.owner), e.order);
}

}  // namespace platform::input::detail
