#pragma once

// Baked tiles kept between runs: the key of a bake's input, and the file that holds its tile.
// Private to the module.

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "MeshData.h"
#include "platform/nav/NavMeshTypes.h"

namespace platform::nav::detail {

// The version of the cache file's layout and of what the key covers; a build that changes either
// (or the bake itself, so that the same input bakes differently) raises it, and older files are
// rebaked.
inline constexpr std::uint32_t BakeCacheVersion = 1;

// A stable 64-bit hash (the same bytes give the same value in every run and on every machine).
// Words are read little-endian; the length takes part, so a prefix hashes differently.
class StableHash {
public:
    explicit StableHash(std::uint64_t seed = 0);
    void Add(const void* bytes, std::size_t count);
    template <typename T>
    void AddValue(const T& value) {
        Add(&value, sizeof(value));
    }
    std::uint64_t Finish() const;

private:
    void Word(std::uint64_t word);

    std::uint64_t _state;
    std::uint64_t _length = 0;
    std::uint64_t _pending = 0;  // the bytes of a word not yet complete, the first lowest
    unsigned _pendingBytes = 0;
};

std::uint64_t HashBytes(const void* bytes, std::size_t count);

// Everything the bake reads (the settings, the vertices, the triangles and their areas) and the
// layout it bakes into (the cache's version, Detour's data version and record sizes).
std::uint64_t BakeKey(const NavMeshBuildSettings& settings, const std::vector<glm::vec3>& vertices,
                      const std::vector<int>& indices, const std::vector<int>& triangleAreas);

// "<folder>/<key as 16 hex digits>.navmesh"
std::filesystem::path BakeCacheFile(const std::filesystem::path& folder, std::uint64_t key);

// The file's contents: a header of ours (magic, version, key, tile length, tile checksum), then
// the tile's bytes as the bake made them.
std::string EncodeBakeCache(std::uint64_t key, const TileData& tile);

// The tile of a file made by EncodeBakeCache for `key`, in a buffer of Detour's allocator. A file
// that is short, long, foreign, of another version or key, damaged, or whose tile is not laid out
// as Detour's data answers false with `problem` saying what is wrong.
bool DecodeBakeCache(std::string_view contents, std::uint64_t key, TileData& tile, std::string& problem);

}  // namespace platform::nav::detail
