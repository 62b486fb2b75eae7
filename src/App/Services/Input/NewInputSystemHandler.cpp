/*
 * Listens to the touch actions and dispatches a signal for presses, taps, holds and buttons, while
 * the query methods read the actions' current values. A press stores its start point and time, and
 * its release stores the end and checks the pair for a swipe. Swipe points are in world units, but
 * the hold point is in screen units, so the two must not be mixed. Tick keeps the UI object that
 * the next release consults to tell whether it fell on a button.
 */
#include "App/Services/Input/NewInputSystemHandler.h"

#include <glm/geometric.hpp>

#include "Domain/Services/Input/ActionButton.h"
#include "Domain/Services/Input/BackButtonDown.h"
#include "Domain/Services/Input/ClickDown.h"
#include "Domain/Services/Input/ClickUp.h"
#include "Domain/Services/Input/DoubleTap.h"
#include "Domain/Services/Input/DragBegin.h"
#include "Domain/Services/Input/DragEnded.h"
#include "Domain/Services/Input/EastButton.h"
#include "Domain/Services/Input/SingleTap.h"
#include "Domain/Services/Input/Swipe.h"
#include "platform/engine/World.h"
#include "platform/input/InputCallbackContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace Corvel::App::Services::Input {

using Shared::TouchDirection;
namespace signals = Domain::Services::Input;

NewInputSystemHandler::NewInputSystemHandler(
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::Services::Debug::IDebugService& debugService, platform::engine::World& world)
    : _eventDispatcherService(eventDispatcherService),
      _world(world),
      _touchControls(world),
      _debugService(debugService) {
    _camera = platform::render::Camera::Main(world);
    auto& t = _touchControls.Touch();
    // The actions keep a pointer to this object, so it must stay at one address. Press and hold
    // use separate start and end events, while taps and back need only performed. Everything is
    // subscribed before the actions are enabled.
    t.TouchPress->started.Add(this, &NewInputSystemHandler::TouchStart);
    t.TouchHold->performed.Add(this, &NewInputSystemHandler::HoldStart);
    t.TouchHold->canceled.Add(this, &NewInputSystemHandler::HoldEnd);
    t.TouchPress->canceled.Add(this, &NewInputSystemHandler::TouchEnd);
    t.SingleTap->performed.Add(this, &NewInputSystemHandler::Tap);
    t.DoubleTap->performed.Add(this, &NewInputSystemHandler::DoubleTapped);
    t.BackButton->performed.Add(this, &NewInputSystemHandler::Back);
    t.ActionButton->performed.Add(this, &NewInputSystemHandler::ActionDown);
    t.ActionButton->canceled.Add(this, &NewInputSystemHandler::ActionUp);
    t.EastButton->performed.Add(this, &NewInputSystemHandler::EastDown);
    t.EastButton->canceled.Add(this, &NewInputSystemHandler::EastUp);
    _touchControls.Enable();
    EnabledTouchSimulation();
}

NewInputSystemHandler::~NewInputSystemHandler() {
    // Runs while the object is still whole, because the actions in _touchControls still point to
    // its handlers.
    _touchControls.Disable();
}

platform::render::Camera* NewInputSystemHandler::TheCamera() {
    // Looked up again whenever the reference is empty, so a camera that appears after construction
    // is still found. Callers must handle null.
    if (!_camera) _camera = platform::render::Camera::Main(_world);
    return _camera ? &*_camera : nullptr;
}

glm::vec3 NewInputSystemHandler::ScreenToWorld(glm::vec2 screen) {
    platform::render::Camera* camera = TheCamera();
    if (camera == nullptr) return glm::vec3(0.0f);
    // The depth is the near plane, so world distances measured from these points, SwipeThreshold
    // included, depend on the camera's projection.
    return camera->ScreenToWorldPoint(glm::vec3(screen, camera->nearClipPlane));
}

glm::vec2 NewInputSystemHandler::GetPosition() {
    return _touchControls.Touch().TouchPosition->ReadValue<glm::vec2>();
}

glm::vec2 NewInputSystemHandler::GetDelta() {
    return _touchControls.Touch().TouchDelta->ReadValue<glm::vec2>();
}

glm::vec2 NewInputSystemHandler::GetLeftJoystick() {
    return _touchControls.Touch().Move->ReadValue<glm::vec2>();
}

glm::vec2 NewInputSystemHandler::GetRightJoystick() {
    return _touchControls.Touch().Look->ReadValue<glm::vec2>();
}

glm::vec3 NewInputSystemHandler::GetWorldPosition() {
    return ScreenToWorld(GetPosition());
}

void NewInputSystemHandler::EnabledTouchSimulation() {
    _world.Module<platform::input::InputSystem>().SetTouchSimulation(true);
}

void NewInputSystemHandler::DisabledTouchSimulation() {
    _world.Module<platform::input::InputSystem>().SetTouchSimulation(false);
}

// For a unit vector the result is None only if it is zero: when no axis exceeds 0.8, both
// components are at least 0.6 in size, so the matching diagonal gives at least about 1.4. For
// example, (0.5, 0.866) is Up by 0.866, while (0.707, 0.707) fails the axes and is UpRight by
// 1.414.
TouchDirection NewInputSystemHandler::Classify(glm::vec2 d) {
    const float t = SwipeDirectionThreshold;
    // The axes must come before the diagonals: (0, 1) also scores 1 against (1, 1) and would
    // otherwise be classed as UpRight.
    if (glm::dot(d, glm::vec2(0, 1)) > t) return TouchDirection::Up;
    if (glm::dot(d, glm::vec2(0, -1)) > t) return TouchDirection::Down;
    if (glm::dot(d, glm::vec2(-1, 0)) > t) return TouchDirection::Left;
    if (glm::dot(d, glm::vec2(1, 0)) > t) return TouchDirection::Right;
    // The diagonal vectors are not normalised, as the original rule has them.
    if (glm::dot(d, glm::vec2(1, 1)) > t) return TouchDirection::UpRight;
    if (glm::dot(d, glm::vec2(-1, 1)) > t) return TouchDirection::UpLeft;
    if (glm::dot(d, glm::vec2(1, -1)) > t) return TouchDirection::DownRight;
    if (glm::dot(d, glm::vec2(-1, -1)) > t) return TouchDirection::DownLeft;
    return TouchDirection::None;
}

namespace {
// Normalises a vector, giving zero for one too short to divide by, which Classify answers with
// None.
glm::vec2 Unit(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}
}  // namespace

void NewInputSystemHandler::DetectSwipe() {
    // Both limits are inclusive: a move of 0.05 in 1.0 second counts, one of 0.03 does not, and
    // neither does one that took 1.3 seconds.
    if (glm::distance(_touchStartedPosition, _touchEndedPosition) < SwipeThreshold) return;
    if (_touchEnded - _touchStarted > SwipeTimeThreshold) return;
    _eventDispatcherService.Dispatch(
        signals::Swipe(Classify(Unit(_touchEndedPosition - _touchStartedPosition))));
}

TouchDirection NewInputSystemHandler::GetTemporalSwipe() {
    const glm::vec3 now = GetWorldPosition();
    const glm::vec2 current(now.x, now.y);
    // Measures from the stored press point to where the pointer is now, so it can answer before
    // the release and dispatches nothing.
    if (glm::distance(current, _touchStartedPosition) < SwipeThreshold) return TouchDirection::None;
    if (_touchEnded - _touchStarted > SwipeTimeThreshold) return TouchDirection::None;
    return Classify(Unit(current - _touchStartedPosition));
}

glm::vec2 NewInputSystemHandler::GetDeltaHold() {
    const glm::vec2 delta = GetDelta();
    // The dot product is a squared length, so movement below about 0.32 this frame counts as
    // standing still. Otherwise the answer is the direction from the hold point to the pointer,
    // not the direction of the delta itself.
    if (glm::dot(delta, delta) < 0.1f) return glm::vec2(0.0f);
    return Unit(GetPosition() - _touchHoldStartedPosition);
}

// Answers where the camera should stand so that the world follows the pointer; it does not move
// the camera. With the camera at x 5 and the pointer dragged from world x 2 to 3, the answer has x
// 4. Height is kept.
glm::vec3 NewInputSystemHandler::GetDragValue() {
    const glm::vec2 p = GetPosition();
    const glm::vec3 wp = ScreenToWorld(p);
    // The hold point is stored in screen units and converted with the camera as it stands now, so
    // both points share one view and a camera move between calls adds no false drag.
    const glm::vec3 wh = ScreenToWorld(_touchHoldStartedPosition);
    platform::render::Camera* camera = TheCamera();
    const glm::vec3 at = camera != nullptr ? camera->GetTransform().Position() : glm::vec3(0.0f);
    // Each call uses up the drag so far: a second call with the pointer unmoved answers the
    // camera's own position. GetDeltaHold then measures from this new point too.
    _touchHoldStartedPosition = p;
    return glm::vec3(at.x - (wp.x - wh.x), at.y, at.z - (wp.z - wh.z));
}

void NewInputSystemHandler::SwipeStart(glm::vec2 position, float time) {
    _touchStartedPosition = position;
    _touchStarted = time;
}

void NewInputSystemHandler::SwipeEnd(glm::vec2 position, float time) {
    _touchEndedPosition = position;
    _touchEnded = time;
    DetectSwipe();
}

// The position of the pointer whose press drove `context` (its device state already holds the
// frame's change, which the position action may not have taken yet when the press is reported).
glm::vec2 NewInputSystemHandler::PressPosition(const platform::input::InputCallbackContext& context) {
    const std::string& path = context.controlPath;
    const std::string suffix = "/press";
    // Swaps the last part of the path, so a control ending in "/press" is read at its sibling
    // "/position". The strict size test needs something in front of the suffix.
    if (path.size() > suffix.size() &&
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
        const std::string position = path.substr(0, path.size() - suffix.size()) + "/position";
        try {
            return _world.Module<platform::input::InputSystem>().FindControl(position).ReadVector2();
        } catch (const std::exception&) {
            // Not a pointer with a position: fall back on the position action.
        }
    }
    return GetPosition();
}

void NewInputSystemHandler::TouchStart(const platform::input::InputCallbackContext& context) {
    _eventDispatcherService.Dispatch(signals::ClickDown());
    const glm::vec3 w = ScreenToWorld(PressPosition(context));
    _touchStartedPosition = glm::vec2(w.x, w.y);
    // The start time of the press, paired with the callback time taken in TouchEnd, gives the
    // press duration in seconds.
    _touchStarted = static_cast<float>(context.startTime);
}

void NewInputSystemHandler::TouchEnd(const platform::input::InputCallbackContext& context) {
    const glm::vec3 w = ScreenToWorld(PressPosition(context));
    _touchEndedPosition = glm::vec2(w.x, w.y);
    _touchEnded = static_cast<float>(context.time);
    // Needs the end point and time stored just above. A recognised swipe is therefore dispatched
    // before the ClickUp of the same release.
    DetectSwipe();
    _eventDispatcherService.Dispatch(signals::ClickUp(PointerOverButton()));
}

// Answers from the object kept by the last Tick, not from a fresh lookup at the moment of release.
bool NewInputSystemHandler::PointerOverButton() const {
    if (!_pointerObject) return false;
    return _pointerObject->GetComponent<platform::ui::Button>() != nullptr;
}

void NewInputSystemHandler::HoldStart(const platform::input::InputCallbackContext&) {
    _eventDispatcherService.Dispatch(signals::DragBegin());
    // Kept in screen units as the starting point for GetDeltaHold and GetDragValue.
    _touchHoldStartedPosition = GetPosition();
}

void NewInputSystemHandler::HoldEnd(const platform::input::InputCallbackContext&) {
    _eventDispatcherService.Dispatch(signals::DragEnded());
}

void NewInputSystemHandler::Tap(const platform::input::InputCallbackContext&) {
    // The screen position fills x and y; z is just 0 and carries no depth.
    _eventDispatcherService.Dispatch(signals::SingleTap(glm::vec3(GetPosition(), 0.0f)));
}

void NewInputSystemHandler::DoubleTapped(const platform::input::InputCallbackContext&) {
    _eventDispatcherService.Dispatch(signals::DoubleTap(glm::vec3(GetPosition(), 0.0f)));
}

void NewInputSystemHandler::Back(const platform::input::InputCallbackContext&) {
    _eventDispatcherService.Dispatch(signals::BackButtonDown());
}

void NewInputSystemHandler::ActionDown(const platform::input::InputCallbackContext&) {
    // True is sent on performed and false on canceled, so listeners can follow how long the button
    // is held. The east button works the same way.
    _eventDispatcherService.Dispatch(signals::ActionButton(true));
}

void NewInputSystemHandler::ActionUp(const platform::input::InputCallbackContext&) {
    _eventDispatcherService.Dispatch(signals::ActionButton(false));
}

void NewInputSystemHandler::EastDown(const platform::input::InputCallbackContext&) {
    _eventDispatcherService.Dispatch(signals::EastButton(true));
}

void NewInputSystemHandler::EastUp(const platform::input::InputCallbackContext&) {
    _eventDispatcherService.Dispatch(signals::EastButton(false));
}

void NewInputSystemHandler::Tick() {
    auto* events = _world.FindModule<platform::ui::EventSystem>();
    // The selected object is taken only while the pointer is over the UI. Otherwise, or without an
    // event system, the reference is cleared so that an old selection cannot mark a later release
    // as a button click.
    if (events != nullptr && events->IsPointerOverGameObject())
        _pointerObject = events->CurrentSelectedGameObject();
    else
        _pointerObject = nullptr;
}

}  // namespace Corvel::App::Services::Input
