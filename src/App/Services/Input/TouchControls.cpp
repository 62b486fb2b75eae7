/*
 * Loads the action asset once and looks up its actions by name, so that later use goes through
 * stored pointers instead of string searches. Adding and removing callbacks share one table that
 * pairs each action with its method, which keeps the two symmetrical.
 */
#include "App/Services/Input/TouchControls.h"

#include "App/Services/Input/LoadInputActions.h"

namespace Corvel::App::Input {

TouchControls::TouchControls(platform::engine::World& world) : _asset(LoadInputActions(world, AssetAddress)) {
    auto& t = _touch;
    t.map = _asset->FindActionMap("Touch", true);
    // Names are qualified with the map, so "Move" is looked up as "Touch/Move". The results are
    // plain pointers into the asset this object owns and must not be used after it is gone.
    auto find = [this](const char* name) { return _asset->FindAction(std::string("Touch/") + name, true); };
    t.TouchInput = find("TouchInput");
    t.TouchPress = find("TouchPress");
    t.TouchPosition = find("TouchPosition");
    t.SingleTap = find("SingleTap");
    t.DoubleTap = find("DoubleTap");
    t.BackButton = find("BackButton");
    t.PrimaryTouch = find("PrimaryTouch");
    t.TouchDelta = find("TouchDelta");
    t.TouchHold = find("TouchHold");
    t.TouchDrag = find("TouchDrag");
    t.Move = find("Move");
    t.Look = find("Look");
    t.ActionButton = find("ActionButton");
    t.EastButton = find("EastButton");
}

namespace {
// A new action needs a line here as well as its field, its lookup and its interface method;
// without this line its callbacks would never be attached. The pointers are dereferenced
// unchecked, so the constructor must have filled them.
template <class F>
void ForEach(TouchControls::TouchActions& t, ITouchActions& c, F&& f) {
    using I = ITouchActions;
    f(*t.TouchInput, c, &I::OnTouchInput);
    f(*t.TouchPress, c, &I::OnTouchPress);
    f(*t.TouchPosition, c, &I::OnTouchPosition);
    f(*t.SingleTap, c, &I::OnSingleTap);
    f(*t.DoubleTap, c, &I::OnDoubleTap);
    f(*t.BackButton, c, &I::OnBackButton);
    f(*t.PrimaryTouch, c, &I::OnPrimaryTouch);
    f(*t.TouchDelta, c, &I::OnTouchDelta);
    f(*t.TouchHold, c, &I::OnTouchHold);
    f(*t.TouchDrag, c, &I::OnTouchDrag);
    f(*t.Move, c, &I::OnMove);
    f(*t.Look, c, &I::OnLook);
    f(*t.ActionButton, c, &I::OnActionButton);
    f(*t.EastButton, c, &I::OnEastButton);
}
}  // namespace

void TouchControls::AddCallbacks(ITouchActions& callbacks) {
    // One method hears all three phases, so an implementation has to tell them apart from the
    // context.
    ForEach(_touch, callbacks, [](platform::input::InputAction& a, ITouchActions& c, auto method) {
        a.started.Add(&c, method);
        a.performed.Add(&c, method);
        a.canceled.Add(&c, method);
    });
}

// Must be given the same object that was added. The actions refer to it by pointer, so remove it
// before it is destroyed if these controls live on.
void TouchControls::RemoveCallbacks(ITouchActions& callbacks) {
    ForEach(_touch, callbacks, [](platform::input::InputAction& a, ITouchActions& c, auto method) {
        a.started.Remove(&c, method);
        a.performed.Remove(&c, method);
        a.canceled.Remove(&c, method);
    });
}

}  // namespace Corvel::App::Input
