#pragma once

// InputActionAsset: a set of action maps and control schemes read from the JSON form of an
// action asset.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBinding.h"
#include "platform/input/InputControlScheme.h"
#include "platform/input/InputTypes.h"

namespace platform::input {

class InputAction;
class InputActionMap;
class InputSystem;

namespace detail {
struct AssetData;
}

// The asset registers with the InputSystem it was made for. Destroying it disables every action
// without callbacks. Loop thread only.
class InputActionAsset {
public:
    // Throws InputAssetError for text that is not a usable asset (see below).
    //
    // Reads the JSON form of an action asset:
    //
    //   { "name": "Player",
    //     "maps": [ { "name": "Player", "id": "<guid>",
    //                 "actions": [ { "name": "Move", "type": "Value", "id": "<guid>",
    //                                "expectedControlType": "Vector2", "processors": "",
    //                                "interactions": "", "initialStateCheck": true }, ... ],
    //                 "bindings": [ { "name": "", "id": "<guid>", "path": "<Gamepad>/leftStick",
    //                                 "interactions": "", "processors": "", "groups": "Gamepad",
    //                                 "action": "Move", "isComposite": false,
    //                                 "isPartOfComposite": false }, ... ] } ],
    //     "controlSchemes": [ { "name": "Gamepad", "bindingGroup": "Gamepad",
    //                           "devices": [ { "devicePath": "<Gamepad>", "isOptional": false,
    //                                          "isOR": false } ] } ] }
    //
    // Required: "maps", each map's and action's "name", each action's "type" ("Button", "Value",
    // "PassThrough", any case), each binding's "action". Everything else may be left out (empty
    // texts, false flags, ids made up). Members we do not know are ignored. Refused with
    // InputAssetError (naming the map, action or binding): a member of the wrong JSON type, a name
    // given twice in one list, an id given twice in the asset, an unknown action type, interaction,
    // processor or composite, a parameter that is unknown, not a number or out of range, a composite
    // part outside a composite or with a name its composite does not have, a binding naming an
    // action its map lacks, and a path on a Touchscreen, Mouse, Keyboard or Gamepad naming a control
    // that device does not have. Paths on other devices (Joystick, XRController, ...) and usage paths
    // ("{Primary2DAxis}") are kept and bind nothing: those devices do not exist here.
    // Composites: "2DVector" and "Dpad" (the same), parts up, down, left, right; parameter mode:
    // 0 digital normalized (default; parts count at the press point, the vector normalised), 1 digital,
    // 2 analog.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, InputSystem& system);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const;
    const std::vector<InputActionMap*>& ActionMaps() const;
    const std::vector<InputControlScheme>& ControlSchemes() const;
    // The index of the scheme with this name (regardless of case), or -1.
    int FindControlSchemeIndex(std::string_view name) const;
    // Every binding of every map, in map order.
    std::vector<InputBinding> Bindings() const;
    // Every action of every map, in map order.
    std::vector<InputAction*> Actions() const;

    // By name (regardless of case) or id; nullptr, or InputNotFoundError with throwIfNotFound.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // "Action", "Map/Action" or an id; the first match in map order.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // The index (in its map's bindings) of the first binding matching the mask: its non-empty
    // members path, groups (any one group in common), name, id and action must match; -1 for
    // none. `action` receives the binding's action.
    int FindBinding(const InputBinding& mask, InputAction** action = nullptr) const;
    bool Contains(const InputAction& action) const;

    // Only bindings matching the mask (as FindBinding; a composite by its parts' groups) bind
    // controls; none: all. Only controls of the listed devices bind; none: all. Changing either
    // re-binds the enabled actions: those in progress are canceled first.
    const std::optional<InputBinding>& BindingMask() const;
    void SetBindingMask(std::optional<InputBinding> mask);
    const std::optional<std::vector<DeviceKind>>& Devices() const;
    void SetDevices(std::optional<std::vector<DeviceKind>> devices);

    void Enable();
    void Disable();
    bool Enabled() const;  // any action enabled

private:
    InputActionAsset() = default;
    std::shared_ptr<detail::AssetData> _data;
};

}  // namespace platform::input
