#pragma once

// AnimatorController: an animator's state machines as data, read from a JSON document and shared,
// read-only, by every animator that plays it (animators keep their own parameter values, states
// and times).

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::animation {

enum class AnimatorControllerParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // bool and trigger parameters
};

enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = 0;  // index into AnimatorController::Parameters()
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = 0;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized
    float duration = 0.0f;  // seconds
};

struct AnimationEvent {
    float time = 0.0f;  // normalized, 0..1
    std::string functionName;
    std::any argument;  // empty, int, float or std::string
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;       // StringToHash(name)
    int shortNameHash = 0;  // the explicit hash, else nameHash
    int fullPathHash = 0;   // StringToHash(layer name + "." + name)
    float length = 1.0f;    // seconds
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;             // index of a float parameter, -1 for none
    std::vector<AnimationEvent> events;  // time order
    std::vector<std::string> behaviours;
    std::vector<AnimatorStateTransition> transitions;  // evaluated in this order
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // evaluated before the state's own
};

class AnimatorController {
public:
    // Reads a controller document; `file` names it in errors. Throws AnimatorControllerError.
    //
    // Document form (keys not listed are refused; "?" marks optional keys, with their defaults):
    //   {"name"?: "Player",
    //    "parameters"?: [{"name": "Attack", "type": "bool", "default"?: false},
    //                    {"name": "Speed", "type": "float", "default"?: 0},
    //                    {"name": "State", "type": "int", "default"?: 0},
    //                    {"name": "Swap", "type": "trigger"}],
    //    "layers": [{"name": "Base Layer", "weight"?: 1, "defaultState"?: <first state>,
    //                "states": [{"name": "Fire", "hash"?: 2067508392, "length"?: 1, "loop"?: false,
    //                            "speed"?: 1, "speedParameter"?: "<float parameter>",
    //                            "events"?: [{"time": 0.5, "function": "StepSound", "int"?: 0}],
    //                            "behaviours"?: ["ReloadAnimBehavior"],
    //                            "transitions"?: [<transition>, ...]}],
    //                "anyStateTransitions"?: [<transition>, ...]}]}
    //
    //   <transition>: {"to": "<state of the same layer>", "conditions"?: [<condition>, ...],
    //                  "hasExitTime"?: false, "exitTime"?: 1, "duration"?: 0}
    //   <condition>:  {"parameter": "<name>", "mode": "if" | "ifNot" | "greater" | "less" | "equals" |
    //                  "notEqual", "threshold"?: 0}
    //
    // Units and rules checked on reading:
    // - "length": seconds of one cycle, > 0. "speed": factor >= 0. "weight": 0..1.
    // - event "time": normalized, 0..1 (0 = the state's start, 1 = the end of a cycle); an event
    //   carries at most one argument, "int", "float" or "string", delivered as int, float or
    //   std::string. Events are kept in time order (equal times in document order).
    // - "exitTime": normalized, >= 0; "duration": seconds, >= 0. A transition needs an exit time or at
    //   least one condition.
    // - conditions: "if"/"ifNot" on bool or trigger parameters, "greater"/"less" on float or int,
    //   "equals"/"notEqual" on int (the threshold is cut toward zero).
    // - names of parameters, of layers and of states within a layer are unique, and so are their
    //   ids (a collision of StringToHash values is refused).
    // State behaviour names are checked against the registry when an animator takes the controller.
    static std::shared_ptr<const AnimatorController> FromJsonText(std::string_view text, std::string file);

    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }

    // Index of the parameter with this id, -1 when there is none.
    int FindParameter(int nameHash) const;
    // Index of the layer with this name, -1 when there is none.
    int FindLayer(std::string_view name) const;
    // Index of the state of `layer` whose shortNameHash, nameHash or fullPathHash is `hash`; -1.
    int FindState(int layer, int hash) const;

private:
    friend class ControllerReader;
    AnimatorController() = default;

    std::string _name;
    std::string _file;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorControllerLayer> _layers;
};

}  // namespace platform::animation
