/*
 * Holds an on/off state, shows it by enabling a graphic, and keeps it in line with an optional
 * group. Clicks and setters meet in Set, which asks whether the group allows the change, stores
 * it, has the group turn the others off and then raises the callback. Membership follows enabling
 * and disabling.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) {
        g->RegisterToggle(*this);
        // No callbacks here: joining on enable settles the others silently, whereas SetGroup
        // reports the change.
        if (_isOn) g->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group = group;
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    ToggleGroup* group = _group.Get();
    // The group keeps its one toggle on unless it allows none.
    if (!value && group != nullptr && !group->allowSwitchOff && group->ActiveToggles().size() == 1 &&
        IsActiveAndEnabled())
        return;
    // Must be stored before the group is told. The others may switch off only while more than one
    // toggle is on, and this one makes up that number.
    _isOn = value;
    if (value && group != nullptr && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Raise(_isOn);
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (!MayAct(eventData)) return;
    SetIsOn(!_isOn);
}

}  // namespace platform::ui
