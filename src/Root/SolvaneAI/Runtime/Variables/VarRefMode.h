#pragma once

namespace SolvaneAI::Runtime::Variables {

// The mode the authoring tool shows for a variable reference; only SetMode reads it.
enum class VarRefMode { EnableConstant = 0, DisableConstant = 1 };

}  // namespace SolvaneAI::Runtime::Variables
