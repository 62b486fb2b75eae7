#pragma once

// Turns the pointer (touch, mouse), the escape key and the gamepad into the application's input
// signals on the signal bus, through the "TouchControls" actions, and answers position and gesture
// queries (see IInputHandler).

#include "App/Services/Input/TouchControls.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Input/IInputHandler.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/ObjectRef.h"

namespace platform::engine {
class GameObject;
class World;
}  // namespace platform::engine
namespace platform::input {
struct InputCallbackContext;
}
namespace platform::render {
class Camera;
}

namespace Corvel::App::Services::Input {

// Hold: DragBegin and DragEnded; taps: SingleTap and DoubleTap with the screen position; escape:
// BackButtonDown; the gamepad's south and east buttons: ActionButton and EastButton. Without a camera
// every world point is the origin, so no swipe is recognised. Times are the input callbacks' real
// times. Bound once for the application. Main thread only.
class NewInputSystemHandler final : public Domain::Services::Input::IInputHandler,
                                    public platform::di::ITickable {
public:
    static constexpr float SwipeThreshold = 0.04f;          // world units on the near plane
    static constexpr float SwipeTimeThreshold = 1.2f;       // seconds
    static constexpr float SwipeDirectionThreshold = 0.8f;  // least dot product

    NewInputSystemHandler(Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                          Domain::Services::Debug::IDebugService& debugService,
                          platform::engine::World& world);
    ~NewInputSystemHandler() override;

    void Disable() override { _touchControls.Disable(); }
    void Enable() override { _touchControls.Enable(); }
    glm::vec2 GetPosition() override;
    glm::vec2 GetDelta() override;
    glm::vec2 GetDeltaHold() override;
    glm::vec3 GetDragValue() override;
    glm::vec3 GetWorldPosition() override;
    glm::vec2 GetStartWorldPosition() override { return _touchStartedPosition; }
    glm::vec2 GetStartPosition() override { return _touchStartedPosition; }
    Shared::TouchDirection GetTemporalSwipe() override;
    glm::vec2 GetLeftJoystick() override;
    glm::vec2 GetRightJoystick() override;

    void EnabledTouchSimulation();
    void DisabledTouchSimulation();
    // Every frame: refreshes the UI object under the pointer.
    void Tick() override;

    // Press start: ClickDown; the press point (world x, y on the camera's near plane) and time kept.
    void SwipeStart(glm::vec2 position, float time);
    // Release: the release point and time kept; a Swipe when the points lie at least SwipeThreshold
    // apart and the press lasted at most SwipeTimeThreshold seconds; then ClickUp, with IsButton when the
    // pointer is over a UI object that carries a button.
    void SwipeEnd(glm::vec2 position, float time);

    // The direction class of a unit vector (None for the zero vector), by SwipeDirectionThreshold: the
    // four axes first, then the four diagonals.
    static Shared::TouchDirection Classify(glm::vec2 direction);

private:
    void TouchStart(const platform::input::InputCallbackContext& context);
    void TouchEnd(const platform::input::InputCallbackContext& context);
    void HoldStart(const platform::input::InputCallbackContext& context);
    void HoldEnd(const platform::input::InputCallbackContext& context);
    void Tap(const platform::input::InputCallbackContext& context);
    void DoubleTapped(const platform::input::InputCallbackContext& context);
    void Back(const platform::input::InputCallbackContext& context);
    void ActionDown(const platform::input::InputCallbackContext& context);
    void ActionUp(const platform::input::InputCallbackContext& context);
    void EastDown(const platform::input::InputCallbackContext& context);
    void EastUp(const platform::input::InputCallbackContext& context);
    void DetectSwipe();
    glm::vec2 PressPosition(const platform::input::InputCallbackContext& context);
    glm::vec3 ScreenToWorld(glm::vec2 screen);
    platform::render::Camera* TheCamera();
    bool PointerOverButton() const;

    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    platform::engine::World& _world;
    ::Corvel::App::Input::TouchControls _touchControls;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
    platform::engine::ObjectRef<platform::render::Camera> _camera;
    float _touchStarted = 0.0f;
    float _touchEnded = 0.0f;
    glm::vec2 _touchStartedPosition{0.0f};
    glm::vec2 _touchEndedPosition{0.0f};
    glm::vec2 _touchHoldStartedPosition{0.0f};
    platform::engine::ObjectRef<platform::engine::GameObject> _pointerObject;
};

}  // namespace Corvel::App::Services::Input

template <>
struct platform::di::Inject<Corvel::App::Services::Input::NewInputSystemHandler> {
    using Args = platform::di::Args<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::Domain::Services::Debug::IDebugService, platform::engine::World>;
};
