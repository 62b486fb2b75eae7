/*
 * Turns a bake's input into a 64-bit key, and a baked tile into the bytes of a cache file and
 * back. BakeKey feeds the input through StableHash, and BakeCacheFile makes the file name from the
 * key. EncodeBakeCache writes a 40-byte header and the tile; DecodeBakeCache checks the header,
 * the checksum and then the tile's own structure through CheckTile before it copies anything out.
 * No file is opened here: contents pass in and out as strings.
 */
#include "BakeCache.h"

#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>

namespace platform::nav::detail {

namespace {

constexpr char Magic[8] = {'C', 'V', 'N', 'A', 'V', 'B', 'K', '1'};
// magic, version (u32), header size (u32), key (u64), tile length (u64), tile checksum (u64)
constexpr std::size_t HeaderSize = 8 + 4 + 4 + 8 + 8 + 8;
// The seed of the tile checksum, apart from the key's so the two never coincide by construction.
constexpr std::uint64_t ChecksumSeed = 0x6e61766d65736821ULL;

// bits must lie in 1..63, since 0 would shift right by 64, which is undefined for a 64-bit word.
std::uint64_t Rotate(std::uint64_t x, int bits) {
    return (x << bits) | (x >> (64 - bits));
}

// Spreads every input bit over the whole word.
std::uint64_t Avalanche(std::uint64_t x) {
    // Each step can be undone (a shift-xor by half the word, a product with an odd constant), so
    // two different words never give the same result.
    x ^= x >> 32;
    x *= 0xd6e8feb86659fd93ULL;
    x ^= x >> 32;
    x *= 0xd6e8feb86659fd93ULL;
    x ^= x >> 32;
    return x;
}

// Joins the bytes one at a time, so neither the machine's byte order nor the alignment of p
// matters. count is at most 8.
std::uint64_t LoadLittle(const unsigned char* p, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i)
        word |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return word;
}

void PutLittle(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// Does no bounds check; DecodeBakeCache compares the length with HeaderSize before it reads a
// field past the magic.
std::uint64_t GetLittle(std::string_view in, std::size_t at, std::size_t bytes) {
    return LoadLittle(reinterpret_cast<const unsigned char*>(in.data()) + at, bytes);
}

std::size_t Align4(std::size_t bytes) {
    return (bytes + 3) & ~std::size_t{3};
}

// Where the parts of a tile lie in its data, as Detour lays them out from its header's counts.
struct TileLayout {
    std::size_t polys = 0, details = 0, detailTris = 0, size = 0;
};

bool LayOut(const dtMeshHeader& h, TileLayout& out) {
    const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // A negative count would become a huge size_t in the sums below.
    for (int c : counts)
        if (c < 0) return false;
    const auto n = [](int count) { return static_cast<std::size_t>(count); };
    // Each part is rounded up to four bytes on its own, so the order and grouping here must follow
    // Detour's exactly or every later offset shifts.
    std::size_t at = Align4(sizeof(dtMeshHeader)) + Align4(12 * n(h.vertCount));
    out.polys = at;
    at += Align4(sizeof(dtPoly) * n(h.polyCount)) + Align4(sizeof(dtLink) * n(h.maxLinkCount));
    out.details = at;
    at += Align4(sizeof(dtPolyDetail) * n(h.detailMeshCount)) + Align4(12 * n(h.detailVertCount));
    out.detailTris = at;
    at += Align4(4 * n(h.detailTriCount)) + Align4(sizeof(dtBVNode) * n(h.bvNodeCount)) +
          Align4(sizeof(dtOffMeshConnection) * n(h.offMeshConCount));
    out.size = at;
    return true;
}

// What a bake of ours makes: one tile at the grid's origin, no off-mesh links, every polygon's
// corners and detail triangles within the tile's arrays (queries index them unchecked).
bool CheckTile(const unsigned char* bytes, std::size_t size, std::string& problem) {
    dtMeshHeader h;
    if (size < sizeof(h)) {
        problem = "holds mesh data shorter than its header";
        return false;
    }
    // Records are copied out instead of read in place, because the tile sits inside a larger
    // buffer and may not be aligned for them.
    std::memcpy(&h, bytes, sizeof(h));
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
        problem = "holds mesh data of another kind or version";
        return false;
    }
    TileLayout layout;
    if (!LayOut(h, layout) || layout.size != size) {
        problem = "holds mesh data whose counts do not match its length";
        return false;
    }
    if (h.x != 0 || h.y != 0 || h.layer != 0 || h.polyCount <= 0 || h.offMeshConCount != 0 ||
        h.offMeshBase != h.polyCount || h.detailMeshCount != h.polyCount) {
        problem = "holds mesh data this module does not bake";
        return false;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(h.polyCount); ++i) {
        dtPoly poly;
        std::memcpy(&poly, bytes + layout.polys + i * sizeof(dtPoly), sizeof(poly));
        dtPolyDetail detail;
        std::memcpy(&detail, bytes + layout.details + i * sizeof(dtPolyDetail), sizeof(detail));
        // The sums are made in 64 bits, so a large 32-bit base cannot wrap round to a small value
        // and pass.
        bool good =
            poly.vertCount >= 3 && poly.vertCount <= DT_VERTS_PER_POLYGON &&
            std::uint64_t{detail.vertBase} + detail.vertCount <=
                static_cast<std::uint64_t>(h.detailVertCount) &&
            std::uint64_t{detail.triBase} + detail.triCount <= static_cast<std::uint64_t>(h.detailTriCount);
        for (int v = 0; good && v < poly.vertCount; ++v)
            good = poly.verts[v] < h.vertCount;
        // A detail triangle names the polygon's corners first, then its own extra points.
        const unsigned points = poly.vertCount + unsigned{detail.vertCount};
        // good is tested first, so triangles are read only once triBase and triCount are known to
        // fit. A polygon of 4 corners with 2 extra points admits indices 0 to 5.
        for (unsigned t = 0; good && t < detail.triCount; ++t) {
            const unsigned char* tri = bytes + layout.detailTris + (std::size_t{detail.triBase} + t) * 4;
            good = tri[0] < points && tri[1] < points && tri[2] < points;
        }
        if (!good) {
            problem = "holds mesh data with a polygon outside its arrays";
            return false;
        }
    }
    return true;
}

}  // namespace

StableHash::StableHash(std::uint64_t seed) : _state(seed ^ 0x243f6a8885a308d3ULL) {}

// The rotation and product make a word's effect depend on its position. The added constant keeps a
// zero word from mixing in as zero, since Avalanche(0) is 0.
void StableHash::Word(std::uint64_t word) {
    _state = Rotate(_state ^ Avalanche(word + 0x9e3779b97f4a7c15ULL), 29) * 0xbf58476d1ce4e5b9ULL;
}

// The result does not depend on how calls split the bytes: 3 and then 5 complete one word just as
// 8 at once do. The first loop tops up a word left by an earlier call and ends with no input left
// or nothing pending, which is why the second may take whole words directly. The last keeps the 0
// to 7 bytes that remain.
void StableHash::Add(const void* data, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(data);
    _length += count;
    while (count > 0 && _pendingBytes > 0) {
        _pending |= static_cast<std::uint64_t>(*p++) << (8 * _pendingBytes);
        --count;
        if (++_pendingBytes == 8) {
            Word(_pending);
            _pending = 0;
            _pendingBytes = 0;
        }
    }
    for (; count >= 8; count -= 8, p += 8)
        Word(LoadLittle(p, 8));
    for (; count > 0; --count)
        _pending |= static_cast<std::uint64_t>(*p++) << (8 * _pendingBytes++);
}

std::uint64_t StableHash::Finish() const {
    std::uint64_t state = _state;
    // Pending bytes fill at most the low 56 bits, so their count, placed from bit 59 up, cannot
    // overlap them: one pending zero byte differs from none.
    state = Rotate(state ^ Avalanche(_pending ^ (static_cast<std::uint64_t>(_pendingBytes) << 59)), 29) *
            0xbf58476d1ce4e5b9ULL;
    return Avalanche(state ^ Avalanche(_length));
}

std::uint64_t HashBytes(const void* bytes, std::size_t count) {
    StableHash hash(ChecksumSeed);
    hash.Add(bytes, count);
    return hash.Finish();
}

std::uint64_t BakeKey(const NavMeshBuildSettings& settings, const std::vector<glm::vec3>& vertices,
                      const std::vector<int>& indices, const std::vector<int>& triangleAreas) {
    static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "vertices are hashed as packed floats");
    StableHash hash;
    // The tile is stored as raw structs, so their sizes belong in the key: a build with 8-byte
    // polygon references gets other keys than one with 4-byte references.
    const std::uint64_t layout[] = {BakeCacheVersion,     static_cast<std::uint64_t>(DT_NAVMESH_VERSION),
                                    sizeof(dtMeshHeader), sizeof(dtPoly),
                                    sizeof(dtLink),       sizeof(dtPolyDetail),
                                    sizeof(dtBVNode),     sizeof(dtPolyRef)};
    hash.Add(layout, sizeof(layout));
    // Floats are hashed by their bits, so 0.0 and -0.0 give different keys although they compare
    // equal.
    const float values[] = {settings.agentRadius, settings.agentHeight, settings.agentMaxClimb,
                            settings.agentMaxSlope, settings.cellSize};
    hash.Add(values, sizeof(values));
    // Each list with its length, so that moving a value from one list to the next changes the key.
    const std::uint64_t sizes[] = {vertices.size(), indices.size(), triangleAreas.size()};
    hash.Add(sizes, sizeof(sizes));
    hash.Add(vertices.data(), vertices.size() * sizeof(glm::vec3));
    hash.Add(indices.data(), indices.size() * sizeof(int));
    hash.Add(triangleAreas.data(), triangleAreas.size() * sizeof(int));
    return hash.Finish();
}

std::filesystem::path BakeCacheFile(const std::filesystem::path& folder, std::uint64_t key) {
    char name[32];
    // Zero padding keeps the names one length: key 0x1f gives 000000000000001f.navmesh, 24
    // characters and a terminator.
    std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(key));
    return folder / name;
}

std::string EncodeBakeCache(std::uint64_t key, const TileData& tile) {
    const auto size = static_cast<std::size_t>(tile.size);
    std::string out;
    out.reserve(HeaderSize + size);
    out.append(Magic, sizeof(Magic));
    // DecodeBakeCache reads these at fixed offsets: version 8, header size 12, key 16, length 24,
    // checksum 32, tile 40.
    PutLittle(out, BakeCacheVersion, 4);
    PutLittle(out, HeaderSize, 4);
    PutLittle(out, key, 8);
    PutLittle(out, size, 8);
    PutLittle(out, HashBytes(tile.bytes.get(), size), 8);
    out.append(reinterpret_cast<const char*>(tile.bytes.get()), size);
    return out;
}

// tile is written only after the last check and the allocation, so on false it is as the caller
// left it.
bool DecodeBakeCache(std::string_view contents, std::uint64_t key, TileData& tile, std::string& problem) {
    if (contents.size() < sizeof(Magic) || std::memcmp(contents.data(), Magic, sizeof(Magic)) != 0) {
        problem = "is not a navigation cache file";
        return false;
    }
    if (contents.size() < HeaderSize) {
        problem = "is cut short inside its header";
        return false;
    }
    const std::uint64_t version = GetLittle(contents, 8, 4);
    if (version != BakeCacheVersion || GetLittle(contents, 12, 4) != HeaderSize) {
        problem = "has version " + std::to_string(version) + " where this build reads version " +
                  std::to_string(BakeCacheVersion);
        return false;
    }
    // The key is compared although the file's name carries it, so a renamed file does not pass for
    // another bake.
    if (GetLittle(contents, 16, 8) != key) {
        problem = "holds the mesh of other geometry or settings";
        return false;
    }
    const std::uint64_t length = GetLittle(contents, 24, 8);
    const std::uint64_t held = contents.size() - HeaderSize;
    if (length != held) {
        problem = "holds " + std::to_string(held) + " bytes of mesh data where its header says " +
                  std::to_string(length);
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data()) + HeaderSize;
    if (HashBytes(bytes, held) != GetLittle(contents, 32, 8)) {
        problem = "is damaged: its checksum does not match its contents";
        return false;
    }
    // tile.size is an int, so the cast at the end needs this bound.
    if (held > 0x7fffffffULL) {
        problem = "holds more mesh data than a tile can";
        return false;
    }
    if (!CheckTile(bytes, held, problem)) return false;
    // A mesh that takes over the tile frees it through Detour, so the buffer must come from
    // dtAlloc.
    auto* copy = static_cast<unsigned char*>(dtAlloc(held, DT_ALLOC_PERM));
    if (copy == nullptr) {
        problem = "cannot be read: out of memory";
        return false;
    }
    std::memcpy(copy, bytes, held);
    tile.bytes.reset(copy);
    tile.size = static_cast<int>(held);
    return true;
}

}  // namespace platform::nav::detail
