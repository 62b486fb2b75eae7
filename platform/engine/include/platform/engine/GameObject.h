#pragma once

// GameObject: a named thing in a scene: tag, layer (0..31), active flag, a Transform (always the
// first component) and further components in the order they were added. Objects are made by the
// world (World::CreateGameObject, Instantiate, scene loading), belong to one scene and are freed by
// it; hold them by ObjectRef<GameObject>.

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

namespace detail {
class DocumentBuilder;
}

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);  // 0..31, else std::out_of_range

    // ActiveSelf is the object's own flag; ActiveInHierarchy is true when it and every
    // ancestor are active. Changing either runs the affected behaviours' Awake/OnEnable or OnDisable at
    // once, walking the subtree depth first (parent before children, components in order); routines
    // owned by behaviours of a deactivated object stop.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const { return *_world; }

    // Adds a component made from args. Behaviours wake at once when the object is active.
    //
    // During a frame, AddComponent takes effect at once (Awake/OnEnable run inside
    // the call when the object is active; Start and the per-frame phases come from the next frame);
    // Destroy marks at once and frees at the end of the frame.
    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
        static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), DetectPhases<T>());
        return ref;
    }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return _components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *_components.at(index); }

    // Calls the receiver `name` (see Messages.h) on every component of this
    // object that declares one, in component order, synchronously. Disabled behaviours receive it too;
    // an inactive or destroyed object receives nothing. With RequireReceiver, an object where no
    // component answers reports an engine error ("SendMessage '<name>': no component of object
    // '<object>' receives it") and the call returns normally. A receiver that throws is reported and
    // the others still run.
    void SendMessage(std::string_view name, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Engine use: attaches an owned component (phases: DetectPhases of its class).
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t phases);

private:
    friend class World;
    friend class Transform;
    friend class detail::DocumentBuilder;
    GameObject(World& world, Scene& scene, std::string name);

    template <typename T, typename F>
    void VisitChildren(bool includeInactive, F&& visit) const;

    World* _world;
    Scene* _scene;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

namespace detail {
template <typename T>
T* CastComponent(Component* c) {
    if (c == nullptr || c->IsDestroyed()) return nullptr;
    if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}
}  // namespace detail

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (T* t = detail::CastComponent<T>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (T* t = detail::CastComponent<T>(c.get())) out.push_back(t);
    return out;
}

template <typename T, typename F>
void GameObject::VisitChildren(bool includeInactive, F&& visit) const {
    // Depth first, parent before children, siblings in order; stops when visit answers false.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (go->IsDestroyed()) continue;
        if (!includeInactive && !go->_activeInHierarchy) continue;
        for (const auto& c : go->_components)
            if (T* t = detail::CastComponent<T>(c.get()))
                if (!visit(t)) return;
        const auto& children = go->_transform->Children();
        for (std::size_t i = children.size(); i-- > 0;)
            stack.push_back(&children[i]->GetGameObject());
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitChildren<T>(includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitChildren<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t != nullptr; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        if (!includeInactive && !go._activeInHierarchy) continue;
        if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = _transform; t != nullptr; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        if (!includeInactive && !go._activeInHierarchy) continue;
        for (T* found : go.GetComponents<T>())
            out.push_back(found);
    }
    return out;
}

// ---- Component's look-ups forward to its object.
template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return _gameObject->GetComponentsInParent<T>(includeInactive);
}

}  // namespace platform::engine

// World declares FindObjectOfType, which Component forwards to; users of GameObject get it too.
#include "platform/engine/World.h"
