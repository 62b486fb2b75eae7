/*
 * Wraps one input asset and gives its actions fixed names and indexes. Callers get a PlayerActions
 * view from Player() to reach single actions, switch the map on or off, or register an
 * IPlayerActions object; the view forwards to the private callback methods of its PlayerInput.
 * Both public constructors obtain an asset and delegate to the private one, which caches the map
 * and action pointers that the view reads. Control schemes are looked up by name on first request.
 */
#pragma once

// The player's gameplay controls: the "Player" action asset (one map "Player" of 18 actions, five
// control schemes), content read from content/input/Player.json (listed at AssetAddress), with
// typed access to its map and actions. A missing or broken file fails construction as
// LoadInputActions says; a text without the map or one of the actions fails it with the input
// system's not-found error. Owns its asset; destroying it disables every action. Loop thread only.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputCallbackContext.h"
#include "platform/input/InputControlScheme.h"

namespace platform::engine {
class World;
}
namespace platform::input {
class InputSystem;
}

namespace ZQ::Scripts::Root::Player {

class PlayerInput {
public:
    using Context = platform::input::InputCallbackContext;
    // Sizes ActionNames, m_Player_Actions and the handler table. A std::array accepts too few
    // initializers without an error, leaving an empty name or a null handler, so raising this
    // count means extending both lists as well.
    static constexpr std::size_t ActionCount = 18;

    // One operation per action, in map order; called on started, performed and canceled.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        // All three phases arrive at the same method, so a handler that should act once per press
        // has to tell them apart through the context. Declaration order here has no effect; the
        // handler table decides which action calls which method.
        virtual void OnMove(const Context& context) = 0;
        virtual void OnLook(const Context& context) = 0;
        virtual void OnFire(const Context& context) = 0;
        virtual void OnCameraMode(const Context& context) = 0;
        virtual void OnJump(const Context& context) = 0;
        virtual void OnRun(const Context& context) = 0;
        virtual void OnCrouch(const Context& context) = 0;
        virtual void OnAim(const Context& context) = 0;
        virtual void OnReload(const Context& context) = 0;
        virtual void OnWeaponCycle(const Context& context) = 0;
        virtual void OnWeaponCycleMobileLeft(const Context& context) = 0;
        virtual void OnWeaponCycleMobileRight(const Context& context) = 0;
        virtual void OnWeaponSlotA(const Context& context) = 0;
        virtual void OnWeaponSlotB(const Context& context) = 0;
        virtual void OnWeaponSlotC(const Context& context) = 0;
        virtual void OnWeaponSlotD(const Context& context) = 0;
        virtual void OnWeaponSlotE(const Context& context) = 0;
        virtual void OnWeaponSlotF(const Context& context) = 0;
    };

    // The view of the "Player" map.
    class PlayerActions {
    public:
        // Holds only a pointer, so a view is cheap to create and copy but must not outlive its
        // PlayerInput. Its methods are const because they leave that pointer alone, though they do
        // change the wrapper behind it.
        explicit PlayerActions(PlayerInput& wrapper) : m_Wrapper(&wrapper) {}
        // The literal indexes in these accessors follow ActionNames; inserting a name in the
        // middle shifts every accessor after it.
        platform::input::InputAction& Move() const { return *m_Wrapper->m_Player_Actions[0]; }
        platform::input::InputAction& Look() const { return *m_Wrapper->m_Player_Actions[1]; }
        platform::input::InputAction& Fire() const { return *m_Wrapper->m_Player_Actions[2]; }
        platform::input::InputAction& CameraMode() const { return *m_Wrapper->m_Player_Actions[3]; }
        platform::input::InputAction& Jump() const { return *m_Wrapper->m_Player_Actions[4]; }
        platform::input::InputAction& Run() const { return *m_Wrapper->m_Player_Actions[5]; }
        platform::input::InputAction& Crouch() const { return *m_Wrapper->m_Player_Actions[6]; }
        platform::input::InputAction& Aim() const { return *m_Wrapper->m_Player_Actions[7]; }
        platform::input::InputAction& Reload() const { return *m_Wrapper->m_Player_Actions[8]; }
        platform::input::InputAction& WeaponCycle() const { return *m_Wrapper->m_Player_Actions[9]; }
        platform::input::InputAction& WeaponCycleMobileLeft() const {
            return *m_Wrapper->m_Player_Actions[10];
        }
        platform::input::InputAction& WeaponCycleMobileRight() const {
            return *m_Wrapper->m_Player_Actions[11];
        }
        // Slots A to F are 0 to 5.
        platform::input::InputAction& WeaponSlot(int slot) const {
            // Slot 0 gives index 12, WeaponSlotA, and slot 5 gives 17, the last action. The slot
            // is not checked, so the caller must keep it within 0 to 5.
            return *m_Wrapper->m_Player_Actions[12 + static_cast<std::size_t>(slot)];
        }
        platform::input::InputActionMap& Get() const { return *m_Wrapper->m_Player; }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().Enabled(); }
        void AddCallbacks(IPlayerActions* instance) const { m_Wrapper->AddCallbacks(instance); }
        // Stops the events but keeps the instance in the registered list, so AddCallbacks still
        // treats it as present. RemoveCallbacks does both halves.
        void UnregisterCallbacks(IPlayerActions* instance) const { m_Wrapper->UnregisterCallbacks(instance); }
        void RemoveCallbacks(IPlayerActions* instance) const { m_Wrapper->RemoveCallbacks(instance); }
        void SetCallbacks(IPlayerActions* instance) const { m_Wrapper->SetCallbacks(instance); }

    private:
        PlayerInput* m_Wrapper;
    };

    static constexpr const char* AssetAddress = "Input/Player";
    // Must equal the action names in the asset text, since the constructor looks each one up and
    // fails on the first that is missing.
    static constexpr std::array<std::string_view, ActionCount> ActionNames{"Move",
                                                                           "Look",
                                                                           "Fire",
                                                                           "CameraMode",
                                                                           "Jump",
                                                                           "Run",
                                                                           "Crouch",
                                                                           "Aim",
                                                                           "Reload",
                                                                           "WeaponCycle",
                                                                           "WeaponCycleMobileLeft",
                                                                           "WeaponCycleMobileRight",
                                                                           "WeaponSlotA",
                                                                           "WeaponSlotB",
                                                                           "WeaponSlotC",
                                                                           "WeaponSlotD",
                                                                           "WeaponSlotE",
                                                                           "WeaponSlotF"};

    // The shipped asset, from the world's content, for the world's input system.
    explicit PlayerInput(platform::engine::World& world);
    // An asset of the same shape from another text.
    PlayerInput(platform::input::InputSystem& system, std::string_view json);
    ~PlayerInput();
    // Deleting the copy operations also suppresses the implicit moves, so the address held by a
    // PlayerActions view stays valid for the object's whole life.
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    platform::input::InputActionAsset& asset() const { return *_asset; }
    PlayerActions Player() { return PlayerActions(*this); }
    // Acts on the whole asset, whereas Player().Enable() acts on the "Player" map alone.
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    bool Contains(const platform::input::InputAction& action) const { return _asset->Contains(action); }
    platform::input::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return _asset->FindAction(nameOrId, throwIfNotFound);
    }
    // Releases the asset early and leaves _asset null. The cached map and action pointers are not
    // cleared, so calls that go through the asset, the map or an action must not follow.
    void Dispose() { _asset.reset(); }
    // The asset's actions, map by map in asset order.
    std::vector<platform::input::InputAction*> GetEnumerator() const { return _asset->Actions(); }
    std::vector<platform::input::InputBinding> bindings() const { return _asset->Bindings(); }
    // Returned by reference and valid only while the asset lives, unlike the bindings and action
    // lists, which are returned by value.
    const std::vector<platform::input::InputControlScheme>& controlSchemes() const {
        return _asset->ControlSchemes();
    }

    const platform::input::InputControlScheme& KeyboardMouseScheme() {
        return Scheme(m_KeyboardMouseSchemeIndex, "Keyboard&Mouse");
    }
    const platform::input::InputControlScheme& GamepadScheme() {
        return Scheme(m_GamepadSchemeIndex, "Gamepad");
    }
    const platform::input::InputControlScheme& TouchScheme() { return Scheme(m_TouchSchemeIndex, "Touch"); }
    const platform::input::InputControlScheme& JoystickScheme() {
        return Scheme(m_JoystickSchemeIndex, "Joystick");
    }
    const platform::input::InputControlScheme& XRScheme() { return Scheme(m_XRSchemeIndex, "XR"); }
    // Stays -1 until TouchScheme() has been called, as this getter does no lookup itself.
    int TouchSchemeIndex() const { return m_TouchSchemeIndex; }
    // Counts registered instances, not subscriptions: one instance counts as 1 although it holds
    // 18 x 3 = 54 event entries.
    std::size_t CallbackCount() const { return m_PlayerActionsCallbackInterfaces.size(); }

private:
    // Takes ownership of the asset. If a lookup throws here, the already built _asset member is
    // destroyed and nothing leaks.
    explicit PlayerInput(std::unique_ptr<platform::input::InputActionAsset> asset);
    void AddCallbacks(IPlayerActions* instance);
    void UnregisterCallbacks(IPlayerActions* instance);
    void RemoveCallbacks(IPlayerActions* instance);
    void SetCallbacks(IPlayerActions* instance);
    // The index is passed by reference so that the found position is stored in the caller's own
    // cache field.
    const platform::input::InputControlScheme& Scheme(int& index, std::string_view name);

    std::unique_ptr<platform::input::InputActionAsset> _asset;
    // Not owned: this pointer and those in m_Player_Actions come from _asset.
    platform::input::InputActionMap* m_Player = nullptr;
    // Holds each instance at most once and never null, because AddCallbacks refuses both.
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    std::array<platform::input::InputAction*, ActionCount> m_Player_Actions{};
    // In these five fields -1 means not looked up yet.
    int m_KeyboardMouseSchemeIndex = -1;
    int m_GamepadSchemeIndex = -1;
    int m_TouchSchemeIndex = -1;
    int m_JoystickSchemeIndex = -1;
    int m_XRSchemeIndex = -1;
};

}  // namespace ZQ::Scripts::Root::Player
