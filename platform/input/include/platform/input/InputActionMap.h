#pragma once

// InputActionMap: a named list of actions and their bindings within an asset.
// Enable and Disable act on every action, in map order (see InputAction for what disabling an
// action in progress does). Loop thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBinding.h"

namespace platform::input {

class InputAction;
class InputActionAsset;

namespace detail {
struct AssetData;
}

class InputActionMap {
public:
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    // Null once the asset object is destroyed (a handler running during its destruction).
    InputActionAsset* Asset() const;

    const std::vector<InputAction*>& Actions() const { return _actionViews; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    // By name (regardless of case) or id; nullptr, or InputNotFoundError with throwIfNotFound.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // Whether any of its actions is enabled.
    bool Enabled() const;

private:
    friend class InputActionAsset;
    friend struct detail::AssetData;
    InputActionMap() = default;

    detail::AssetData* _asset = nullptr;
    int _index = 0;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputAction*> _actionViews;
    std::vector<InputBinding> _bindings;
};

}  // namespace platform::input
