#pragma once

// Component: a part of a game object. Every component sits on exactly one GameObject for its whole
// life, which reaches the scene and the world (FindObjectOfType and friends are offered here so
// gameplay code can look up its neighbours without globals).

#include <any>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Messages.h"
#include "platform/engine/Object.h"

namespace platform::engine {

class GameObject;
class Transform;
class Scene;
class World;
class EngineLog;

// Components are not copyable; Instantiate copies a template's serialized fields (see
// ComponentRegistry), the way authored data is copied.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    World& GetWorld() const;

    // The object's name and tag.
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Look-ups are deterministic. T may be a concrete component class or an interface (a polymorphic
    // class a component derives from). Returned pointers are borrowed for the current call; keep an
    // ObjectRef to hold on.
    //
    // GetComponent / GetComponents: the object's components in the order they were added.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // GetComponentInChildren / GetComponentsInChildren: the object itself, then its descendants depth
    // first in sibling order; only objects active in the hierarchy unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // GetComponentInParent / GetComponentsInParent: the object, then its ancestors upwards; only active
    // objects unless includeInactive.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // FindObjectOfType / FindObjectsOfType: every component of the world in creation order, on objects
    // active in the hierarchy and, of behaviours, the enabled ones, unless includeInactive; destroyed ones
    // are never returned.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Delivers a message by name to the components of this component's object (see GameObject).
    void SendMessage(std::string_view name, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Marks an object (this component, another component, or a game object) for destruction at
    // the end of the frame.
    void Destroy(Object& object) const;

    // The engine's own log (distinct from the game's IDebugService).
    EngineLog& Log() const;

    // The names this class answers to by message (see Messages.h). Called once per class.
    virtual void DeclareMessages(MessageBinder& binder);
    const MessageTable& Messages() const { return *_messages; }

    bool IsBehaviour() const { return _isBehaviour; }

    // `new` of any component class takes a slot of the engine's component pool, where
    // components of one class made one after another lie side by side (the frame's walks over
    // thousands of behaviours stay on few pages); over-aligned classes and large ones use the heap.
    // A freed slot serves a later component of its size; the pool never hands memory back.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept;

protected:
    Component();

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;

    GameObject* _gameObject = nullptr;
    const MessageTable* _messages = nullptr;
    bool _isBehaviour = false;
};

}  // namespace platform::engine
