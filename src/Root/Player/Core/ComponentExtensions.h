#pragma once

// Finds every component that implements an interface on a transform and all its descendants:
// the object itself first, then the engine's children order; the components of each object in
// their order; inactive objects are skipped.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

struct ComponentExtensions {
    template <typename T>
    static std::vector<T*> GetInterfacesInChildren(platform::engine::Transform& tr) {
        std::vector<T*> out;
        Visit<T>(tr, out);
        return out;
    }

private:
    template <typename T>
    static void Visit(platform::engine::Transform& tr, std::vector<T*>& out) {
        auto& go = tr.GetGameObject();
        if (go.IsDestroyed() || !go.ActiveInHierarchy()) return;
        for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
            auto& c = go.GetComponentAt(i);
            if (c.IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
        }
        for (platform::engine::Transform* child : tr.Children())
            Visit<T>(*child, out);
    }
};

}  // namespace ZQ::Scripts::Root::Player
