#pragma once

// Toggle: an on/off widget. A click flips isOn while active and interactable (refused when its
// group does not allow switching the one toggle that is on off). onValueChanged is raised with
// the new value on every change made by a click or by SetIsOn, never by SetIsOnWithoutNotify.
// The graphic (the check mark) is shown while on: it is enabled exactly when isOn.

#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Selectable.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    engine::Event<bool> onValueChanged;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

    static void DescribeFields(engine::ComponentTypeBuilder<Toggle>& f);

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic() const;

    bool _isOn = false;
    engine::ObjectRef<ToggleGroup> _group;
    engine::ObjectRef<Graphic> _graphic;
};

}  // namespace platform::ui
