#pragma once

// The memory every component lives in. Slots of one size class are carved one after another from
// large blocks, so components of one class made in a row lie side by side instead of among the
// objects, transforms and strings made with them; the frame's walks, which touch one line of each
// behaviour, then stay on few pages. A freed slot goes to the next component of its size class.
// Blocks are kept for the life of the process.
//
// Sizes above MaxPooled, and every size in sanitizer builds (so that each component is its own
// allocation there, checked as such), go to the global heap.
//
// Threading: any thread (a mutex; components are made and freed far less often than used).

#include <cstddef>
#include <mutex>

namespace platform::engine::detail {

class ComponentPool {
public:
    // Slot sizes are multiples of the granule, which is also the alignment every slot gets (the
    // global heap's own); over-aligned classes never come here (see Component).
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t MaxPooled = 1024;                     // bytes
    static constexpr std::size_t BlockBytes = std::size_t{64} * 1024;  // carved into slots of one size class

    static ComponentPool& Instance();
    // True when this build pools (not a sanitizer build).
    static constexpr bool Pools();

    void* Allocate(std::size_t size);
    // `size` as given to Allocate.
    void Release(void* p, std::size_t size) noexcept;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr;  // the unused rest of the current block
        char* end = nullptr;
    };

    ComponentPool() = default;

    std::mutex _mutex;
    SizeClass _classes[MaxPooled / Granule + 1];
};

constexpr bool ComponentPool::Pools() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

}  // namespace platform::engine::detail
