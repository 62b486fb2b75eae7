#pragma once

// A mission key the player holds: `ID` the key's id, `Amount` how many keys of that id are held.
// The mission runner adds keys and uses them up; the mission save keeps the list.

#include "platform/json/Describe.h"

namespace Corvel::Shared {

class Key {
public:
    int ID = 0;
    int Amount = 0;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::Key>() {
    return platform::json::Record("Key", platform::json::Property("ID", &Corvel::Shared::Key::ID),
                                  platform::json::Property("Amount", &Corvel::Shared::Key::Amount));
}
