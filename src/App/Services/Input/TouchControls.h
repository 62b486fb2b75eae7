#pragma once

// The "TouchControls" action asset and its map "Touch" with one accessor per action. The asset is
// content (content/input/TouchControls.json, listed at AssetAddress), read when the wrapper is made;
// a missing or broken file fails the construction as LoadInputActions says.

#include <memory>

#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputCallbackContext.h"

namespace platform::engine {
class World;
}

namespace Corvel::App::Input {

// Callbacks for every action of the map "Touch", in map order; each hears its action's started,
// performed and canceled.
class ITouchActions {
public:
    using Context = platform::input::InputCallbackContext;
    virtual ~ITouchActions() = default;
    virtual void OnTouchInput(const Context& context) = 0;
    virtual void OnTouchPress(const Context& context) = 0;
    virtual void OnTouchPosition(const Context& context) = 0;
    virtual void OnSingleTap(const Context& context) = 0;
    virtual void OnDoubleTap(const Context& context) = 0;
    virtual void OnBackButton(const Context& context) = 0;
    virtual void OnPrimaryTouch(const Context& context) = 0;
    virtual void OnTouchDelta(const Context& context) = 0;
    virtual void OnTouchHold(const Context& context) = 0;
    virtual void OnTouchDrag(const Context& context) = 0;
    virtual void OnMove(const Context& context) = 0;
    virtual void OnLook(const Context& context) = 0;
    virtual void OnActionButton(const Context& context) = 0;
    virtual void OnEastButton(const Context& context) = 0;
};

class TouchControls {
public:
    static constexpr const char* AssetAddress = "Input/TouchControls";

    // Reads the asset from the world's content for the world's input system.
    explicit TouchControls(platform::engine::World& world);

    platform::input::InputActionAsset& Asset() { return *_asset; }
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }

    // The map "Touch".
    struct TouchActions {
        platform::input::InputActionMap* map = nullptr;
        platform::input::InputAction* TouchInput = nullptr;
        platform::input::InputAction* TouchPress = nullptr;
        platform::input::InputAction* TouchPosition = nullptr;
        platform::input::InputAction* SingleTap = nullptr;
        platform::input::InputAction* DoubleTap = nullptr;
        platform::input::InputAction* BackButton = nullptr;
        platform::input::InputAction* PrimaryTouch = nullptr;
        platform::input::InputAction* TouchDelta = nullptr;
        platform::input::InputAction* TouchHold = nullptr;
        platform::input::InputAction* TouchDrag = nullptr;
        platform::input::InputAction* Move = nullptr;
        platform::input::InputAction* Look = nullptr;
        platform::input::InputAction* ActionButton = nullptr;
        platform::input::InputAction* EastButton = nullptr;
    };
    TouchActions& Touch() { return _touch; }
    // Adds (or removes) every callback of `callbacks` to the map's actions.
    void AddCallbacks(ITouchActions& callbacks);
    void RemoveCallbacks(ITouchActions& callbacks);

private:
    std::unique_ptr<platform::input::InputActionAsset> _asset;
    TouchActions _touch;
};

}  // namespace Corvel::App::Input
