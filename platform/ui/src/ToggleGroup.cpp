/*
 * Keeps a list of toggles and turns the others off when one goes on. Toggles add and remove
 * themselves, and the group changes them through their own Set, so their graphics and callbacks
 * follow.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform::ui {

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : _toggles)
        if (t.Get() == &toggle) return;
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // References whose toggle is gone are swept out too.
    std::erase_if(_toggles, [&](const engine::ObjectRef<Toggle>& t) {
        return t.Get() == nullptr || t.Get() == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Iterates over a copy, since a callback may add or remove toggles and invalidate the list.
    for (const auto& ref : std::vector<engine::ObjectRef<Toggle>>(_toggles)) {
        Toggle* t = ref.Get();
        if (t == nullptr || t == &toggle) continue;
        t->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [](const auto& t) { return t.Get() != nullptr && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : _toggles)
        if (t.Get() != nullptr && t->IsOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    // Lifted for the loop, as the last toggle on would otherwise refuse to go off.
    allowSwitchOff = true;
    for (const auto& ref : std::vector<engine::ObjectRef<Toggle>>(_toggles))
        if (Toggle* t = ref.Get()) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& ref : _toggles)
        if (Toggle* t = ref.Get()) {
            t->SetIsOn(true);
            // Stops at the first live toggle, before a callback's changes to the list could
            // matter.
            return;
        }
}

}  // namespace platform::ui
