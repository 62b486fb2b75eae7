#pragma once

// BehaviorTreeLibrary: the world's tree files, read once each and shared by every runner that names
// them (each runner copies the tree at its start), reached as world.Module<BehaviorTreeLibrary>().
// A path is relative to the content folder and must stay inside it. Loop thread only.

#include <memory>
#include <string>
#include <unordered_map>

#include "Root/SolvaneAI/Runtime/BehaviorTree.h"

namespace platform::engine {
class World;
}

namespace SolvaneAI::Runtime {

class BehaviorTreeLibrary {
public:
    explicit BehaviorTreeLibrary(platform::engine::World& world) : _world(&world) {}

    // The tree of the file at `path`; throws TreeFileError for a bad path or file.
    std::shared_ptr<const BehaviorTree> Load(const std::string& path);

private:
    platform::engine::World* _world;
    std::unordered_map<std::string, std::shared_ptr<const BehaviorTree>> _trees;
};

}  // namespace SolvaneAI::Runtime
