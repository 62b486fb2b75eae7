#pragma once

// Sent with the engine message "GetDamageMessage" to the player object by enemy attacks. The
// behaviour-tree enemies, the bosses and their hazards send the AI runtime's record, and a message
// reaches its receiver only with exactly the receiver's type: the player takes that same record.

#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"

namespace ZQ::Scripts::Root::Player {

using DamageInfo = ::SolvaneAI::Runtime::DamageInfo;

}  // namespace ZQ::Scripts::Root::Player
