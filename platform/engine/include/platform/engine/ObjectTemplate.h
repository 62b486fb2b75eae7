#pragma once

// ObjectTemplate: what Instantiate copies: a prefab (a JSON document under content/, by name) or a
// live object of a scene. A template field of a component is authored as {"prefab": "<name>"} or
// {"ref": "<id>"}. An ObjectTemplate to a live object answers empty once that object is destroyed.

#include <memory>
#include <string>

#include "platform/engine/ObjectRef.h"

namespace platform::engine {

class GameObject;
class Prefab;

class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(GameObject& live);                      // NOLINT(google-explicit-constructor)
    ObjectTemplate(std::shared_ptr<const Prefab> prefab);  // NOLINT(google-explicit-constructor)

    bool IsEmpty() const { return _prefab == nullptr && !_live.IsAlive(); }
    explicit operator bool() const { return !IsEmpty(); }
    bool IsPrefab() const { return _prefab != nullptr; }

    const std::shared_ptr<const Prefab>& GetPrefab() const { return _prefab; }
    GameObject* Live() const { return _live.Get(); }
    // The prefab's name or the live object's name ("" when empty).
    std::string Name() const;

    friend bool operator==(const ObjectTemplate& a, const ObjectTemplate& b) {
        return a._prefab == b._prefab && a._live == b._live;
    }

private:
    std::shared_ptr<const Prefab> _prefab;
    ObjectRef<GameObject> _live;
};

}  // namespace platform::engine
