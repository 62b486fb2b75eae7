#pragma once

namespace SolvaneAI::Runtime::Nodes {

// The result of evaluating a node.
enum class State {
    Running = 0,  // not finished; also the state of a node never evaluated, reset or aborted
    Failure = 1,  // finished and failed
    Success = 2,  // finished and succeeded
};

}  // namespace SolvaneAI::Runtime::Nodes
