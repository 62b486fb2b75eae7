/*
 * Gives each engine object a numbered slot with a generation count, so that a handle which kept
 * both can tell when its object is gone. Construction allocates the slot, MarkDestroyed or the
 * destructor advances the generation once, and the destructor then frees the slot for reuse. The
 * rest makes type names readable for messages.
 */
#include "platform/engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/Assert.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/detail/ObjectSlots.h"

namespace platform::engine {

namespace detail {

namespace {

#if defined(CORVEL_ASSERTS)
// Which slots sit on the free list (guarded by the table's mutex), so that a slot released twice,
// which would later hand one slot to two objects, is caught at the second release.
std::vector<bool>& FreeSlots() {
    static auto* slots = new std::vector<bool>();
    return *slots;
}
#endif

}  // namespace

ObjectSlots& ObjectSlots::Instance() {
    // Never destroyed: handles held by statics may still be checked during shutdown.
    static ObjectSlots* slots = new ObjectSlots();
    return *slots;
}

// Takes the slot freed last, or else the next unused index, adding its chunk when needed. The high
// bits of an index choose the chunk and the low bits the entry in it.
std::uint32_t ObjectSlots::Allocate(std::uint32_t& generation) {
    std::lock_guard lock(_mutex);
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = _next++;
        const std::uint32_t chunk = index >> ChunkBits;
        if (chunk >= MaxChunks) throw std::length_error("too many live engine objects");
        // The mutex already orders the writers, so a relaxed load will do here; the release store
        // lets a thread that loads the pointer with acquire see a fully built chunk.
        if (_chunks[chunk].load(std::memory_order_relaxed) == nullptr) {
            _owned.push_back(std::make_unique<Chunk>());
            _chunks[chunk].store(_owned.back().get(), std::memory_order_release);
        }
    }
#if defined(CORVEL_ASSERTS)
    if (index < FreeSlots().size()) FreeSlots()[index] = false;
#endif
    Chunk* c = _chunks[index >> ChunkBits].load(std::memory_order_relaxed);
    // The generation is not reset on reuse: it goes on from where Invalidate left it, so a handle
    // to the slot's former object does not match the new one.
    generation = c->generations[index & (ChunkSize - 1)];
    return index;
}

void ObjectSlots::Invalidate(std::uint32_t index) {
    // Index 0 counts as no slot, here and in Release.
    if (index == 0) return;
    Chunk* c = _chunks[index >> ChunkBits].load(std::memory_order_relaxed);
    ++c->generations[index & (ChunkSize - 1)];
}

void ObjectSlots::Release(std::uint32_t index) {
    if (index == 0) return;
    std::lock_guard lock(_mutex);
#if defined(CORVEL_ASSERTS)
    std::vector<bool>& free = FreeSlots();
    if (free.size() <= index) free.resize(index + 1, false);
    CORVEL_ASSERT(!free[index], "an object's handle slot was released twice");
    free[index] = true;
#endif
    _free.push_back(index);
}

std::string HandleTypeName(const std::type_info& info) {
    return DemangledTypeName(info.name());
}

}  // namespace detail

MissingObjectError::MissingObjectError(const std::string& typeName)
    : std::runtime_error("an object of type '" + typeName + "' was used after it was destroyed") {}

Object::Object() {
    _slot = detail::ObjectSlots::Instance().Allocate(_generation);
}

Object::~Object() {
    auto& slots = detail::ObjectSlots::Instance();
    // The generation has to move before Release; otherwise another object could receive the slot
    // with the generation that old handles still hold.
    if (!_destroyed) slots.Invalidate(_slot);
    slots.Release(_slot);
}

void Object::MarkDestroyed() {
    // A second call must not advance the generation again, and the flag also tells the destructor
    // that this step is done.
    if (_destroyed) return;
    _destroyed = true;
    detail::ObjectSlots::Instance().Invalidate(_slot);
}

std::string Object::TypeName() const {
    return DemangledTypeName(typeid(*this).name());
}

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter; if it fails, the
    // mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The engine's own classes read better without their namespace in messages.
    constexpr std::string_view prefix = "platform::engine::";
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

}  // namespace platform::engine
