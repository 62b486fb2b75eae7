#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::UseCases::AppInitialization {

// Heard by the start-up sequence, which then counts itself initialized; nothing sends it.
// A record without fields: two are equal when their types are.
class AppInitializationSequenceOver final : public Domain::Services::EventDispatcher::ISignal {
public:
    bool operator==(const AppInitializationSequenceOver&) const { return true; }
    std::string ToString() const { return "AppInitializationSequenceOver { }"; }
};

}  // namespace Corvel::Domain::UseCases::AppInitialization
