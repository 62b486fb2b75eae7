#pragma once

// The handle table behind ObjectRef. A slot holds the live object's generation; the table lives for
// the whole process so that a handle kept by anything (a service, a test) can always be checked,
// whichever world made the object and whether that world still exists.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::engine::detail {

class ObjectSlots {
public:
    static constexpr std::uint32_t ChunkBits = 12;
    static constexpr std::uint32_t ChunkSize = 1u << ChunkBits;
    static constexpr std::uint32_t MaxChunks = 2048;  // 8M live objects

    static ObjectSlots& Instance();

    // A free slot (index > 0) and its current generation.
    //
    // A fixed directory of chunks of slots, so slots never move and a read needs no lock.
    // Allocation and release take a mutex (rare: once per object).
    std::uint32_t Allocate(std::uint32_t& generation);
    // Makes every handle to the slot stale; the slot stays reserved until Release.
    void Invalidate(std::uint32_t index);
    // Returns the slot to the free list (after Invalidate).
    void Release(std::uint32_t index);

    bool IsCurrent(std::uint32_t index, std::uint32_t generation) const {
        if (index == 0) return false;
        const Chunk* chunk = _chunks[index >> ChunkBits].load(std::memory_order_acquire);
        return chunk != nullptr && chunk->generations[index & (ChunkSize - 1)] == generation;
    }

private:
    struct Chunk {
        std::array<std::uint32_t, ChunkSize> generations{};
    };

    ObjectSlots() = default;

    std::array<std::atomic<Chunk*>, MaxChunks> _chunks{};
    std::vector<std::unique_ptr<Chunk>> _owned;
    std::vector<std::uint32_t> _free;
    std::uint32_t _next = 1;  // slot 0 is the null handle
    std::mutex _mutex;
};

}  // namespace platform::engine::detail
