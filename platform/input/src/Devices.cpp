/*
 * Implements the public face of the input system as thin wrappers over the shared Core. Queue
 * methods check their arguments, pack them into a QueuedChange and append it, so errors surface at
 * the call while the control table stays untouched until the loop runs Core's step. Read methods
 * go the other way, turning a device part into a table index and that into an InputControl handle.
 * InputSystem owns the Core together with the four devices, registers the step with the main loop
 * and removes it again on destruction.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include "ActionImpl.h"
#include "Core.h"
#include "platform/engine/World.h"
#include "platform/input/InputErrors.h"
#include "platform/input/InputSystem.h"

namespace platform::input {

namespace {
// Path() returns a reference, so an empty handle needs a string that outlives the call.
const std::string EmptyPath;

// Devices take only finite values: a NaN would pass every comparison unnoticed and stick.
glm::vec2 Finite(glm::vec2 v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) throw InputError(std::string(what) + " must be finite");
    return v;
}

template <typename E>
std::size_t Checked(E value, std::size_t count, const char* what) {
    // A negative enum value wraps to a huge unsigned number, so the one comparison below refuses
    // both ends: -1 becomes the largest size_t and fails for any count.
    const auto index = static_cast<std::size_t>(value);
    if (index >= count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " does not exist");
    return index;
}

// Does no checking of its own; callers pass an index from Core's table and a value that is already
// finite.
detail::QueuedChange Write(int control, glm::vec2 value) {
    detail::QueuedChange ch;
    ch.kind = detail::QueuedChange::Kind::Write;
    ch.control = control;
    ch.value = value;
    return ch;
}
}  // namespace

const char* PhaseName(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Disabled:
            return "Disabled";
        case InputActionPhase::Waiting:
            return "Waiting";
        case InputActionPhase::Started:
            return "Started";
        case InputActionPhase::Performed:
            return "Performed";
        case InputActionPhase::Canceled:
            return "Canceled";
    }
    // Reached when the enum holds a number that matches no case.
    return "?";
}

// ---- InputControl

const std::string& InputControl::Path() const {
    return _core ? _core->controls[static_cast<std::size_t>(_index)].path : EmptyPath;
}
ControlKind InputControl::Kind() const {
    // An empty handle reports Button too, so the kind alone does not tell whether a control was
    // found.
    return _core ? _core->controls[static_cast<std::size_t>(_index)].kind : ControlKind::Button;
}
float InputControl::ReadFloat() const {
    // An empty handle reads as zero before the kind is looked at, so it does not throw here or in
    // ReadVector2.
    if (!_core) return 0.0f;
    const auto& c = _core->controls[static_cast<std::size_t>(_index)];
    // This check and the one in ReadVector2 each list the kinds they refuse. A kind added later
    // passes both reads until it is named in one of them.
    if (c.kind == ControlKind::Vector2 || c.kind == ControlKind::Touch)
        throw InputValueTypeError("control " + c.path + " holds a 2-vector, not a float");
    return c.value.x;
}
glm::vec2 InputControl::ReadVector2() const {
    if (!_core) return glm::vec2(0.0f);
    const auto& c = _core->controls[static_cast<std::size_t>(_index)];
    if (c.kind == ControlKind::Button || c.kind == ControlKind::Axis)
        throw InputValueTypeError("control " + c.path + " holds a float, not a 2-vector");
    return c.value;
}
float InputControl::Magnitude() const {
    return _core ? _core->Magnitude(_index) : 0.0f;
}
bool InputControl::IsPressed() const {
    return _core && _core->controls[static_cast<std::size_t>(_index)].pressed;
}
bool InputControl::WasPressedThisFrame() const {
    // Controls that were not pressed yet carry frame 0, so without the second test they would all
    // count as pressed while the loop is still at frame 0.
    return _core && _core->controls[static_cast<std::size_t>(_index)].pressedFrame == _core->Frame() &&
           _core->Frame() != 0;
}
bool InputControl::WasReleasedThisFrame() const {
    return _core && _core->controls[static_cast<std::size_t>(_index)].releasedFrame == _core->Frame() &&
           _core->Frame() != 0;
}

// ---- Touchscreen

void Touchscreen::QueueTouch(int touchId, TouchPhase phase, glm::vec2 position) {
    detail::QueuedChange ch;
    ch.kind = detail::QueuedChange::Kind::Touch;
    ch.touchId = touchId;
    ch.phase = phase;
    // The position travels in value. The touch id and phase are queued as given, without a check.
    ch.value = Finite(position, "a touch position");
    _core->Enqueue(ch);
}

TouchControl Touchscreen::Touch(int slot) const {
    // Negative slots must be refused here because the helpers below read them as the primary
    // touch; without the check, Touch(-1) would quietly return that one.
    if (slot < 0 || slot >= MaxTouches)
        throw std::out_of_range("touch slot " + std::to_string(slot) + " does not exist");
    return TouchControl(_core, slot);
}

namespace {
// The primary touch has controls of its own, chosen by a negative slot, while the other slots
// index the array directly.
const detail::TouchIndices& Indices(const detail::Core* core, int slot) {
    return slot < 0 ? core->primaryIdx : core->touchIdx[static_cast<std::size_t>(slot)];
}
// Ids and start times live in the slots, not in controls, so for the primary touch this finds the
// slot it currently follows. The result is -1 when there is none, and callers must test for that
// before indexing.
int PhysicalSlot(const detail::Core* core, int slot) {
    return slot < 0 ? core->primarySlot : slot;
}
}  // namespace

InputControl TouchControl::Touch() const {
    return _core->View(Indices(_core, _slot).touch);
}
InputControl TouchControl::Position() const {
    return _core->View(Indices(_core, _slot).position);
}
InputControl TouchControl::Delta() const {
    return _core->View(Indices(_core, _slot).delta);
}
InputControl TouchControl::Press() const {
    return _core->View(Indices(_core, _slot).press);
}
InputControl TouchControl::Tap() const {
    return _core->View(Indices(_core, _slot).tap);
}
InputControl TouchControl::TapCount() const {
    return _core->View(Indices(_core, _slot).tapCount);
}
InputControl TouchControl::StartPosition() const {
    return _core->View(Indices(_core, _slot).startPosition);
}
TouchPhase TouchControl::Phase() const {
    // The phase is stored as a float in x and converted back through int, so 2.0 becomes the phase
    // numbered 2.
    return static_cast<TouchPhase>(
        static_cast<int>(_core->controls[static_cast<std::size_t>(Indices(_core, _slot).phase)].value.x));
}
int TouchControl::TouchId() const {
    const int s = PhysicalSlot(_core, _slot);
    return s < 0 ? -1 : _core->slots[static_cast<std::size_t>(s)].id;
}
bool TouchControl::IsInProgress() const {
    // Tests the raw value instead of the pressed flag, so the press point setting has no say in
    // it.
    return _core->controls[static_cast<std::size_t>(Indices(_core, _slot).press)].value.x > 0.0f;
}
double TouchControl::StartTime() const {
    const int s = PhysicalSlot(_core, _slot);
    return s < 0 ? 0.0 : _core->slots[static_cast<std::size_t>(s)].startTime;
}

// ---- Mouse

void Mouse::QueuePosition(glm::vec2 position) {
    detail::QueuedChange ch;
    ch.kind = detail::QueuedChange::Kind::MousePosition;
    ch.value = Finite(position, "a mouse position");
    _core->Enqueue(ch);
}
void Mouse::QueueDelta(glm::vec2 delta) {
    detail::QueuedChange ch;
    ch.kind = detail::QueuedChange::Kind::MouseDelta;
    ch.value = Finite(delta, "a mouse delta");
    _core->Enqueue(ch);
}
void Mouse::QueueScroll(glm::vec2 scroll) {
    detail::QueuedChange ch;
    ch.kind = detail::QueuedChange::Kind::MouseScroll;
    ch.value = Finite(scroll, "a scroll");
    _core->Enqueue(ch);
}
void Mouse::QueueButton(MouseButton button, bool down) {
    detail::QueuedChange ch;
    ch.kind = detail::QueuedChange::Kind::MouseButton;
    // The change carries the button's number, not a control index as key and gamepad changes do.
    // The limit of 3 must match the size of Core's mouseButtons.
    ch.button = static_cast<int>(Checked(button, 3, "mouse button"));
    ch.value = glm::vec2(down ? 1.0f : 0.0f, 0.0f);
    _core->Enqueue(ch);
}
InputControl Mouse::Position() const {
    return _core->View(_core->mousePosition);
}
InputControl Mouse::Delta() const {
    return _core->View(_core->mouseDelta);
}
InputControl Mouse::Scroll() const {
    return _core->View(_core->mouseScroll);
}
InputControl Mouse::Button(MouseButton button) const {
    return _core->View(_core->mouseButtons[Checked(button, 3, "mouse button")]);
}

// ---- Keyboard

void Keyboard::QueueKey(input::Key key, bool down) {
    // The index is resolved now, so a bad key throws to the caller and leaves the queue as it was.
    _core->Enqueue(
        Write(_core->keys[Checked(key, _core->keys.size(), "key")], glm::vec2(down ? 1.0f : 0.0f, 0.0f)));
}
InputControl Keyboard::Key(input::Key key) const {
    return _core->View(_core->keys[Checked(key, _core->keys.size(), "key")]);
}
InputControl Keyboard::AnyKey() const {
    return _core->View(_core->anyKey);
}

std::string_view KeyName(Key key) {
    return detail::KeyNameOf(key);
}

// ---- Gamepad

void Gamepad::QueueStick(GamepadStick stick, glm::vec2 value) {
    // The value is checked for being finite but not limited in length; a stick value of (2, 0) is
    // queued as it is.
    _core->Enqueue(Write(_core->sticks[Checked(stick, 2, "stick")], Finite(value, "a stick value")));
}
void Gamepad::QueueButton(GamepadButton button, bool down) {
    _core->Enqueue(Write(_core->padButtons[Checked(button, _core->padButtons.size(), "gamepad button")],
                         glm::vec2(down ? 1.0f : 0.0f, 0.0f)));
}
void Gamepad::QueueTrigger(GamepadTrigger trigger, float value) {
    _core->Enqueue(Write(_core->triggers[Checked(trigger, 2, "trigger")],
                         Finite(glm::vec2(value, 0.0f), "a trigger value")));
}
InputControl Gamepad::Stick(GamepadStick stick) const {
    return _core->View(_core->sticks[Checked(stick, 2, "stick")]);
}
InputControl Gamepad::Button(GamepadButton button) const {
    return _core->View(_core->padButtons[Checked(button, _core->padButtons.size(), "gamepad button")]);
}
InputControl Gamepad::Trigger(GamepadTrigger trigger) const {
    return _core->View(_core->triggers[Checked(trigger, 2, "trigger")]);
}
InputControl Gamepad::Dpad() const {
    return _core->View(_core->dpad);
}

// ---- InputSystem

InputSystem::InputSystem(engine::World& world) : InputSystem(world.Loop()) {}

// The devices keep plain pointers to the Core, so _core has to be declared before them in the
// class: members are initialised in declaration order.
InputSystem::InputSystem(loop::MainLoop& loop, InputSettings settings)
    : _loop(&loop),
      _core(std::make_shared<detail::Core>(loop, settings)),
      _touchscreen(_core.get()),
      _mouse(_core.get()),
      _keyboard(_core.get()),
      _gamepad(_core.get()) {
    // The Core already has these settings; this call is here to validate them. It runs before the
    // step is registered, so a throw leaves nothing behind in the loop.
    SetSettings(settings);
    // The callback holds a plain pointer to the Core, which is why the destructor must remove it.
    // The loop therefore has to outlive this object.
    _handle = loop.Add(
        loop::Phase::Input, [core = _core.get()] { core->Step(); }, UpdateOrder);
}

InputSystem::~InputSystem() {
    _loop->Remove(_handle);
}

const InputSettings& InputSystem::Settings() const {
    return _core->settings;
}
void InputSystem::SetSettings(const InputSettings& s) {
    // All checks come before the assignment at the end, so refused settings leave the previous
    // ones in force. Later range checks can rely on finite numbers.
    for (float v : {s.defaultButtonPressPoint, s.buttonReleaseThreshold, s.defaultHoldTime, s.defaultTapTime,
                    s.multiTapDelayTime, s.tapRadius, s.defaultDeadzoneMin, s.defaultDeadzoneMax})
        if (!std::isfinite(v) || v < 0.0f) throw InputError("input settings must be finite and not negative");
    if (!(s.defaultButtonPressPoint > 0.0f && s.defaultButtonPressPoint <= 1.0f))
        throw InputError("the press point must be above 0 and at most 1");
    if (!(s.buttonReleaseThreshold > 0.0f && s.buttonReleaseThreshold <= 1.0f))
        throw InputError("the release threshold must be above 0 and at most 1");
    // Equal values are refused as well, so there is always some range between the two.
    if (!(s.defaultDeadzoneMin < s.defaultDeadzoneMax))
        throw InputError("the deadzone min must be below its max");
    _core->settings = s;
}

InputControl InputSystem::FindControl(std::string_view path) const {
    const int index = _core->Find(path);
    // An unknown path gives an empty handle here, while QueueValue throws for it.
    return index < 0 ? InputControl() : _core->View(index);
}

namespace {
// Resolves a path for writing and throws unless the control exists, is writable and takes the
// caller's type. A float sent to a 2-vector control is refused rather than stored in x with y at
// 0.
int WritableControl(const detail::Core& core, std::string_view path, bool vector) {
    const int index = core.Find(path);
    if (index < 0) throw InputError("no control has the path '" + std::string(path) + "'");
    const auto& c = core.controls[static_cast<std::size_t>(index)];
    if (!c.writable)
        throw InputError("control " + c.path + " is made from other controls and cannot be written");
    const bool isVector = c.kind == ControlKind::Vector2;
    if (isVector != vector)
        throw InputError("control " + c.path + (isVector ? " takes a 2-vector" : " takes a float"));
    return index;
}
}  // namespace

void InputSystem::QueueValue(std::string_view path, float value) {
    const glm::vec2 v = Finite(glm::vec2(value, 0.0f), "a control value");
    _core->Enqueue(Write(WritableControl(*_core, path, false), v));
}
void InputSystem::QueueValue(std::string_view path, glm::vec2 value) {
    const glm::vec2 v = Finite(value, "a control value");
    _core->Enqueue(Write(WritableControl(*_core, path, true), v));
}

void InputSystem::SetTouchSimulation(bool enabled) {
    if (_core->simulate == enabled) return;
    // Switching off while the simulated touch is down would leave it without an end, so a Canceled
    // touch is queued. It joins the queue behind earlier changes, but its position is the mouse
    // position already in the table, not one still waiting.
    if (!enabled && _core->simulatedDown) {
        _core->simulatedDown = false;
        detail::QueuedChange ch;
        ch.kind = detail::QueuedChange::Kind::Touch;
        ch.touchId = detail::SimulatedTouchId;
        ch.phase = TouchPhase::Canceled;
        ch.value = _core->controls[static_cast<std::size_t>(_core->mousePosition)].value;
        _core->Enqueue(ch);
    }
    _core->simulate = enabled;
}
bool InputSystem::TouchSimulation() const {
    return _core->simulate;
}

const std::vector<PointerChange>& InputSystem::PointerChangesThisFrame() const {
    // This refers to the Core's own list, so a caller that runs other code while walking it should
    // take a copy.
    return _core->pointerChanges;
}

}  // namespace platform::input
