#pragma once

// The common base of everything that lives in a world: game objects and their components.

#include <cstdint>
#include <string>

namespace platform::engine {

class World;

// Objects are created, used and destroyed on the world's loop thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique per world, > 0 once the object belongs to a world; 0 before that.
    //
    // The instance id is a positive integer, unique within the world that created the object, handed
    // out in creation order (deterministic for a given sequence of creations).
    int GetInstanceID() const { return _instanceId; }

    // True from the moment Destroy was asked for (or the object's scene began to unload).
    bool IsDestroyed() const { return _destroyed; }

    // The handle slot and its generation while alive (used by ObjectRef).
    //
    // Every object gets a slot in a process-wide handle table when it is constructed; an
    // ObjectRef (index + generation) names that slot. Destroying an object bumps the slot's generation
    // at once, so every ObjectRef to it answers "gone" from that moment, while the memory itself stays
    // valid until the world frees it at the end of the frame (callbacks already on the stack may
    // finish). A freed slot is reused with a new generation, so an old handle never resolves to a new
    // object.
    std::uint32_t SlotIndex() const { return _slot; }
    std::uint32_t SlotGeneration() const { return _generation; }

    // The dynamic type's readable name ("PlayerHealth", "platform::engine::Transform" demangled).
    std::string TypeName() const;

protected:
    Object();

private:
    friend class World;
    friend class GameObject;

    void MarkDestroyed();  // bumps the slot generation: every handle answers gone from here on

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    int _instanceId = 0;
    bool _destroyed = false;
    bool _finalized = false;  // OnDisable/OnDestroy delivered; freed at the end of the sweep
};

// Demangled name of a type, for messages.
std::string DemangledTypeName(const char* mangled);

}  // namespace platform::engine
