/*
 * Turns a content path into a shared, read-only tree: a cached tree is returned at once, otherwise
 * the path is checked, the file read whole and its text given to BehaviorTreeReader. A tree is
 * cached after a successful read, so a failed path is tried afresh at the next Load.
 */
#include "Root/SolvaneAI/Runtime/BehaviorTreeLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Root/SolvaneAI/Runtime/BehaviorTreeReader.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime {

std::shared_ptr<const BehaviorTree> BehaviorTreeLibrary::Load(const std::string& path) {
    if (const auto it = _trees.find(path); it != _trees.end()) return it->second;
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() || relative.has_root_name())
        throw TreeFileError(path + ": a tree path must be relative to the content folder");
    // Normalising folds inner steps first: "ai/../x.json" becomes "x.json" and passes, while
    // "ai/../../x.json" keeps a leading ".." and is refused.
    for (const auto& part : relative.lexically_normal())
        if (part == "..") throw TreeFileError(path + ": a tree path must stay inside the content folder");
    const std::filesystem::path file = _world->Settings().contentRoot / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw TreeFileError(path + ": no tree file at this path");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) throw TreeFileError(path + ": the tree file cannot be read");
    std::shared_ptr<const BehaviorTree> tree = BehaviorTreeReader::FromJsonText(text.str(), path);
    _trees.emplace(path, tree);
    return tree;
}

}  // namespace SolvaneAI::Runtime
