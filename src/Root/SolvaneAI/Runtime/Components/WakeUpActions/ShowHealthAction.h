/*
 * A wake-up action that does its work within the call, with no routine or wait.
 */
#pragma once

// Shows the boss's health display (activates its object).

#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

// Declared in the global namespace, hence the fully qualified base class.
class ShowHealthAction final : public SolvaneAI::Runtime::Components::WakeUpAction {
public:
    // Repeating the call leaves the object active, and an empty reference is skipped.
    void Execute() override {
        if (platform::engine::GameObject* health = _healthObject.Get()) health->SetActive(true);
    }

    platform::engine::ObjectRef<platform::engine::GameObject> _healthObject;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ShowHealthAction>& f);
};
