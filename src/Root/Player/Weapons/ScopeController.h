#pragma once

// The scope overlay of a scoped weapon model: its own material's "_ScopeEnable" is 1 while aiming.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class ScopeController final : public platform::engine::Behaviour {
public:
    void SetScope(bool isAiming);
    float ScopeEnable() const { return _scopeEnable; }

private:
    float _scopeEnable = 0;
};

}  // namespace ZQ::Scripts::Root::Player
