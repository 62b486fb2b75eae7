#pragma once

// InputBinding: one binding entry of an action map, exactly as the asset holds it.

#include <string>

namespace platform::input {

struct InputBinding {
    std::string name;          // a composite's name, or a composite part's name ("up", ...)
    std::string id;            // unique in the asset (made up when the asset gives none)
    std::string path;          // a control path, or a composite's kind ("2DVector", "Dpad(mode=1)")
    std::string interactions;  // "Press(behavior=2)", "MultiTap(tapCount=1),Hold", ...
    std::string processors;    // "StickDeadzone(min=0.2,max=0.9)", ...
    std::string groups;        // control scheme binding groups, separated by ';'
    std::string action;        // the action's name (or id) in the same map
    bool isComposite = false;
    bool isPartOfComposite = false;
};

}  // namespace platform::input
