#pragma once

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::Services::Input {

// A touch press ends, after the swipe test of that touch; the button-click sound plays when
// IsButton is true.
// A plain class: public fields set by its constructor; equality is identity.
class ClickUp final : public Domain::Services::EventDispatcher::ISignal {
public:
    ClickUp() = default;
    explicit ClickUp(bool isButton) : IsButton(isButton) {}

    // A plain class: equal only to itself.
    bool operator==(const ClickUp& other) const { return this == &other; }

    bool IsButton = false;  // true when the interface element under the finger is a button
};

}  // namespace Corvel::Domain::Services::Input
