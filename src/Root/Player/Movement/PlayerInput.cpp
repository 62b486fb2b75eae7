/*
 * Binds the 18 actions of the "Player" map to IPlayerActions objects. Construction resolves each
 * action once into m_Player_Actions, and index i then stands for the same action there, in
 * ActionNames and in Handlers. AddCallbacks subscribes an instance to every action's three events,
 * using the instance pointer as the key by which UnregisterCallbacks later finds its
 * subscriptions.
 */
#include "Root/Player/Movement/PlayerInput.h"

#include <algorithm>

namespace ZQ::Scripts::Root::Player {

namespace {

using Handler = void (PlayerInput::IPlayerActions::*)(const PlayerInput::Context&);

// Matched to actions by position alone: entry 2 is OnFire because ActionNames[2] is "Fire".
// Reordering one list without the other sends input to the wrong method.
constexpr std::array<Handler, PlayerInput::ActionCount> Handlers{
    &PlayerInput::IPlayerActions::OnMove,
    &PlayerInput::IPlayerActions::OnLook,
    &PlayerInput::IPlayerActions::OnFire,
    &PlayerInput::IPlayerActions::OnCameraMode,
    &PlayerInput::IPlayerActions::OnJump,
    &PlayerInput::IPlayerActions::OnRun,
    &PlayerInput::IPlayerActions::OnCrouch,
    &PlayerInput::IPlayerActions::OnAim,
    &PlayerInput::IPlayerActions::OnReload,
    &PlayerInput::IPlayerActions::OnWeaponCycle,
    &PlayerInput::IPlayerActions::OnWeaponCycleMobileLeft,
    &PlayerInput::IPlayerActions::OnWeaponCycleMobileRight,
    &PlayerInput::IPlayerActions::OnWeaponSlotA,
    &PlayerInput::IPlayerActions::OnWeaponSlotB,
    &PlayerInput::IPlayerActions::OnWeaponSlotC,
    &PlayerInput::IPlayerActions::OnWeaponSlotD,
    &PlayerInput::IPlayerActions::OnWeaponSlotE,
    &PlayerInput::IPlayerActions::OnWeaponSlotF};

}  // namespace

PlayerInput::PlayerInput(platform::input::InputSystem& system, std::string_view json)
    : PlayerInput(platform::input::InputActionAsset::FromJson(json, system)) {}

PlayerInput::PlayerInput(std::unique_ptr<platform::input::InputActionAsset> asset)
    : _asset(std::move(asset)) {
    m_Player = _asset->FindActionMap("Player", true);
    // Names are looked up within the map, and a missing one throws, so no action pointer is null
    // once construction succeeds.
    for (std::size_t i = 0; i < ActionCount; ++i)
        m_Player_Actions[i] = m_Player->FindAction(ActionNames[i], true);
}

PlayerInput::~PlayerInput() = default;

const platform::input::InputControlScheme& PlayerInput::Scheme(int& index, std::string_view name) {
    // Looks the name up on first use, then reuses the index. at() throws std::out_of_range for an
    // index outside the list, including -1, which the cast turns into a huge value.
    if (index == -1) index = _asset->FindControlSchemeIndex(name);
    return _asset->ControlSchemes().at(static_cast<std::size_t>(index));
}

void PlayerInput::AddCallbacks(IPlayerActions* instance) {
    if (instance == nullptr) return;
    // A second registration would deliver each event twice.
    if (std::find(m_PlayerActionsCallbackInterfaces.begin(), m_PlayerActionsCallbackInterfaces.end(),
                  instance) != m_PlayerActionsCallbackInterfaces.end())
        return;
    m_PlayerActionsCallbackInterfaces.push_back(instance);
    for (std::size_t i = 0; i < ActionCount; ++i) {
        const Handler h = Handlers[i];
        // Captures the raw pointer, so the instance must stay alive until it is removed.
        auto call = [instance, h](const Context& c) { (instance->*h)(c); };
        m_Player_Actions[i]->started.Add(call, instance);
        m_Player_Actions[i]->performed.Add(call, instance);
        m_Player_Actions[i]->canceled.Add(call, instance);
    }
}

void PlayerInput::UnregisterCallbacks(IPlayerActions* instance) {
    if (instance == nullptr) return;
    for (auto* action : m_Player_Actions) {
        action->started.RemoveAll(instance);
        action->performed.RemoveAll(instance);
        action->canceled.RemoveAll(instance);
    }
}

void PlayerInput::RemoveCallbacks(IPlayerActions* instance) {
    auto it = std::find(m_PlayerActionsCallbackInterfaces.begin(), m_PlayerActionsCallbackInterfaces.end(),
                        instance);
    if (it == m_PlayerActionsCallbackInterfaces.end()) return;
    m_PlayerActionsCallbackInterfaces.erase(it);
    UnregisterCallbacks(instance);
}

void PlayerInput::SetCallbacks(IPlayerActions* instance) {
    // Uses UnregisterCallbacks because RemoveCallbacks would erase from the vector being iterated.
    // A null instance just leaves nothing registered.
    for (auto* registered : m_PlayerActionsCallbackInterfaces)
        UnregisterCallbacks(registered);
    m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

}  // namespace ZQ::Scripts::Root::Player
