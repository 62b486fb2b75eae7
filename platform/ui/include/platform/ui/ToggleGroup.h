#pragma once

// ToggleGroup: at most one of its toggles is on. Turning one on turns the others off (each raises
// its onValueChanged). Without allowSwitchOff the toggle that is on cannot be turned off by a click,
// and when the group starts with none on, its first toggle is turned on.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class Toggle;

class ToggleGroup final : public engine::Behaviour {
public:
    bool allowSwitchOff = false;

    void Start() override;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other registered toggle off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff and no toggle on: turns the first registered toggle on.
    void EnsureValidState();

    static void DescribeFields(engine::ComponentTypeBuilder<ToggleGroup>& f);

private:
    std::vector<engine::ObjectRef<Toggle>> _toggles;  // registration order
};

}  // namespace platform::ui
