#pragma once

// The state behind an InputAction and an InputActionAsset.

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputControlScheme.h"

namespace platform::input::detail {

class Core;

enum class InteractionKind : std::uint8_t { Press, Hold, MultiTap };

struct InteractionParams {
    InteractionKind kind = InteractionKind::Press;
    std::string name;
    float pressPoint = 0.0f;  // 0: the default
    int behavior = 0;
    float duration = 0.0f;
    float tapTime = 0.0f;
    float tapDelay = 0.0f;
    int tapCount = 2;
};

enum class ProcessorKind : std::uint8_t { AxisDeadzone, StickDeadzone };

struct ProcessorParams {
    ProcessorKind kind = ProcessorKind::AxisDeadzone;
    float min = 0.0f;  // 0: the default
    float max = 0.0f;
};

// A binding as read from the asset, before it is bound to controls.
struct BindingDef {
    int mapIndex = 0;  // the head's index in the map's bindings
    bool composite = false;
    int mode = 0;        // composites: 0 digital normalized, 1 digital, 2 analog
    std::string path;    // non-composites
    std::string groups;  // a composite: its parts' groups joined
    struct Part {
        int direction = 0;  // 0 up, 1 down, 2 left, 3 right
        int mapIndex = 0;
        std::string path;
        std::string groups;
    };
    std::vector<Part> parts;
    std::vector<InteractionParams> interactions;  // the binding's, then the action's
    std::vector<ProcessorParams> processors;      // the binding's, then the action's
};

struct BindingRuntime {
    int def = 0;
    int control = -1;
    struct Part {
        int direction = 0;
        int control = -1;
    };
    std::vector<Part> parts;
    bool hasInteractions = false;
    glm::vec2 value{0.0f};
    ValueKind kind = ValueKind::None;
    float actuation = 0.0f;
    int lastControl = -1;
};

struct InteractionRuntime {
    InteractionParams params;
    int binding = 0;
    enum class State : std::uint8_t { Waiting, Started, Performed } state = State::Waiting;
    bool waitingForRelease = false;
    int tapPhase = 0;  // 0 none, 1 waiting for the release, 2 waiting for the next press
    int taps = 0;
    double tapStart = 0.0;
    double lastRelease = 0.0;
    double deadline = -1.0;
};

struct ActionImpl {
    InputAction* owner = nullptr;
    AssetData* asset = nullptr;
    int mapIndex = 0;
    int actionIndex = 0;
    std::string name, id, expectedControlType, interactionsText, processorsText;
    InputActionType type = InputActionType::Button;
    bool initialStateCheck = false;
    std::vector<BindingDef> defs;
    std::vector<int> bindingIndices;  // the map's bindings that belong to this action

    std::vector<BindingRuntime> bindings;
    std::vector<InteractionRuntime> interactions;
    bool enabled = false;
    bool pendingInitialCheck = false;
    std::uint64_t generation = 0;
    InputActionPhase phase = InputActionPhase::Disabled;
    static constexpr int NoDriver = -2;
    static constexpr int DefaultDriver = -1;
    int driver = NoDriver;
    double startTime = 0.0;
    int activeBinding = -1;
    glm::vec2 value{0.0f};
    ValueKind kind = ValueKind::None;
    bool pressed = false;
    std::uint64_t pressedFrame = 0, releasedFrame = 0, performedFrame = 0;

    // The Input-phase step's calls.
    void OnChanged(Core& core);
    void OnTimeouts(Core& core);
    void InitialCheck(Core& core);

    void Enable();
    void Disable(bool quietly);
    void Resolve(Core& core);

private:
    enum class Step : std::uint8_t { Started, Performed, PerformedStay, Canceled };
    // False when the action was disabled or re-enabled by a handler: stop working on this change.
    bool Drive(Core& core, int source, Step step, int binding);
    bool Fire(Core& core, engine::Event<const InputCallbackContext&>& event, int source, int binding);
    void Evaluate(Core& core, BindingRuntime& b) const;
    bool RunBinding(Core& core, int binding);
    bool RunDefault(Core& core, int changedBinding);
    bool RunInteraction(Core& core, int index, bool timeout);
    void UpdatePressed(Core& core);
    void AdoptValue(int binding);
    void ResetOthers(int source);

public:
    std::shared_ptr<Core> LockCore() const;
};

struct AssetData {
    InputActionAsset* owner = nullptr;
    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputActionMap*> mapViews;
    std::vector<InputControlScheme> schemes;
    std::optional<InputBinding> mask;
    std::optional<std::vector<DeviceKind>> devices;
    std::weak_ptr<Core> core;
    std::weak_ptr<AssetData> self;
    std::uint64_t seq = 0;

    ~AssetData();
    static ActionImpl& Impl(InputAction& action) { return *action._impl; }
    static const ActionImpl& Impl(const InputAction& action) { return *action._impl; }
    static InputActionMap& NewMap(AssetData& data);
    static InputAction& NewAction(InputActionMap& map, std::unique_ptr<ActionImpl> impl);
};

bool MaskMatches(const InputBinding& mask, const InputBinding& binding);

}  // namespace platform::input::detail
