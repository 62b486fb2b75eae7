#include "ComponentPool.h"

#include <new>

namespace platform::engine::detail {

// Classes up to this alignment are made with the plain `new` that the pool serves.
static_assert(ComponentPool::Granule % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

ComponentPool& ComponentPool::Instance() {
    // Never destroyed: components may be freed during static destruction.
    static ComponentPool* pool = new ComponentPool();
    return *pool;
}

void* ComponentPool::Allocate(std::size_t size) {
    if (!Pools() || size > MaxPooled) return ::operator new(size);
    const std::size_t index = (size + Granule - 1) / Granule;
    const std::size_t slot = index * Granule;
    std::lock_guard lock(_mutex);
    SizeClass& c = _classes[index];
    if (c.free != nullptr) {
        FreeSlot* reused = c.free;
        c.free = reused->next;
        return reused;
    }
    if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < slot) {
        // The tail of the old block (less than one slot) stays unused.
        c.next = static_cast<char*>(::operator new(BlockBytes));
        c.end = c.next + BlockBytes;
    }
    void* p = c.next;
    c.next += slot;
    return p;
}

void ComponentPool::Release(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (!Pools() || size > MaxPooled) {
        ::operator delete(p);
        return;
    }
    const std::size_t index = (size + Granule - 1) / Granule;
    std::lock_guard lock(_mutex);
    auto* slot = static_cast<FreeSlot*>(p);
    slot->next = _classes[index].free;
    _classes[index].free = slot;
}

}  // namespace platform::engine::detail
