#pragma once

// Keyboard: the virtual keyboard. Queued key changes apply in the next Input phase, in order.

#include <cstdint>
#include <string_view>

#include "platform/input/InputControl.h"

namespace platform::input {

enum class Key : std::uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Tab,
    Escape,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    Backquote,
    Quote,
    Semicolon,
    Comma,
    Period,
    Slash,
    Backslash,
    LeftBracket,
    RightBracket,
    Minus,
    Equals,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// The key's name in control paths ("a", "1", "space", "leftShift").
std::string_view KeyName(Key key);

// Control paths: <Keyboard>/<key name> with the names of KeyName (a..z, 0..9, space, escape,
// enter, tab, leftShift, upArrow, f1, ...), the either-side keys shift, ctrl and alt (pressed
// while either side is), and anyKey.
//
// Loop thread only.
class Keyboard {
public:
    // QueueKey and Key throw std::out_of_range for a key outside the enumeration.
    void QueueKey(input::Key key, bool down);

    InputControl Key(input::Key key) const;
    InputControl AnyKey() const;

private:
    friend class InputSystem;
    explicit Keyboard(detail::Core* core) : _core(core) {}
    detail::Core* _core;
};

}  // namespace platform::input
