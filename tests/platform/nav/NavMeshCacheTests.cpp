// The cache of baked meshes: a bake is kept in the cache folder and read back by a later world
// instead of baking again, the same mesh to the last bit; any change to what the bake reads bakes
// anew; a file that cannot be trusted is reported and baked over; a folder that cannot be written
// leaves the worlds baking as they did without a cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BakeCache.h"
#include "NavTestScenes.h"
#include "common/TempDir.h"
#include "platform/async/Worker.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

namespace platform::nav::testing {
namespace {

using corvel::testing::TempDir;
using engine::testing::TestWorld;
namespace fs = std::filesystem;

// A walled floor with a costly area and a not-walkable strip: enough polygons and portals that a
// mesh rebuilt even slightly differently answers some query differently.
std::vector<NavBox> Level() {
    NavBox mud{{5.0f, 0.05f, 5.0f}, {6.0f, 0.1f, 6.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, 3};
    return {Floor(), Wall(), Strip(), mud};
}

std::vector<fs::path> CacheFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A world whose navigation mesh keeps its bakes in `cache`.
struct CachedWorld {
    explicit CachedWorld(const fs::path& cache) { w->Module<NavMesh>().SetCacheFolder(cache); }
    NavMesh& Nav() { return w->Module<NavMesh>(); }
    // The files are written on a worker; what it says of them comes back in a frame.
    void Settle() {
        async::WaitForWorkersIdle();
        w.Step();
    }
    TestWorld w;
};

class NavMeshCache : public ::testing::Test {
protected:
    TempDir dir{"corvel-navcache"};
    fs::path cache = dir / "navcache";

    // Bakes the level once so that the cache holds its file; answers the file.
    fs::path Warm() {
        CachedWorld first(cache);
        AddSurface(first.w, Level());
        first.Settle();
        EXPECT_EQ(first.Nav().BakeCount(), 1u);
        const auto files = CacheFiles(cache);
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }
};

TEST_F(NavMeshCache, ALaterLoadReadsTheFileInsteadOfBaking) {
    const fs::path file = Warm();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.extension(), ".navmesh");
    const std::string written = ReadBytes(file);

    CachedWorld second(cache);
    NavMeshSurface& surface = AddSurface(second.w, Level());
    EXPECT_EQ(second.Nav().BakeCount(), 0u) << "the level's mesh was read, not baked";
    EXPECT_GT(second.Nav().PolygonCount(surface.MeshId()), 1);
    // Building again in the same world reads it again.
    surface.Build();
    EXPECT_EQ(second.Nav().BakeCount(), 0u);
    EXPECT_EQ(second.Nav().MeshCount(), 1u);
    EXPECT_EQ(second.w.Log().Count(engine::EngineLog::Level::Warning), 0u);
    // Reading writes nothing: the file is the one the bake left.
    EXPECT_EQ(CacheFiles(cache), std::vector<fs::path>{file});
    EXPECT_EQ(ReadBytes(file), written);
}

TEST_F(NavMeshCache, WithoutACacheFolderEveryBuildBakesAndNothingIsWritten) {
    TestWorld w;
    EXPECT_TRUE(w->Module<NavMesh>().CacheFolder().empty());
    NavMeshSurface& surface = AddSurface(w, Level());
    surface.Build();
    EXPECT_EQ(w->Module<NavMesh>().BakeCount(), 2u);
    for (const auto& entry : fs::recursive_directory_iterator(w.DataPath()))
        EXPECT_NE(entry.path().extension(), ".navmesh") << entry.path();
}

TEST_F(NavMeshCache, AnyChangeToWhatTheBakeReadsBakesAnew) {
    struct Case {
        const char* what;
        std::function<void(NavMeshSurface&)> change;
    };
    const Case cases[] = {
        {"a box moved a millimetre", [](NavMeshSurface& s) { s.boxes[1].center.x += 0.001f; }},
        {"a box's area", [](NavMeshSurface& s) { s.boxes[3].area = 4; }},
        {"the last box's area to walkable", [](NavMeshSurface& s) { s.boxes.back().area = 0; }},
        {"a box taken away", [](NavMeshSurface& s) { s.boxes.pop_back(); }},
        {"the surface's pose",
         [](NavMeshSurface& s) {
             s.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
         }},
        {"a triangle list added",
         [](NavMeshSurface& s) {
             s.meshes.push_back(NavTriangles{{{12, 0, 12}, {12, 0, 16}, {16, 0, 12}}, {0, 1, 2}, 0});
         }},
        {"agentRadius", [](NavMeshSurface& s) { s.settings.agentRadius = 0.4f; }},
        {"agentHeight", [](NavMeshSurface& s) { s.settings.agentHeight = 1.8f; }},
        {"agentMaxClimb", [](NavMeshSurface& s) { s.settings.agentMaxClimb = 0.3f; }},
        {"agentMaxSlope", [](NavMeshSurface& s) { s.settings.agentMaxSlope = 40.0f; }},
        {"cellSize", [](NavMeshSurface& s) { s.settings.cellSize = 0.2f; }},
    };
    const fs::path base = Warm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CachedWorld world(cache);
        NavMeshSurface& surface = AddSurface(world.w, Level());
        ASSERT_EQ(world.Nav().BakeCount(), 0u);
        c.change(surface);
        surface.Build();
        world.Settle();
        EXPECT_EQ(world.Nav().BakeCount(), 1u) << "the changed input found the old mesh";
        EXPECT_EQ(world.w.Log().Count(engine::EngineLog::Level::Warning), 0u);
        // Its own file beside the old one, which stays for the unchanged level.
        const auto files = CacheFiles(cache);
        ASSERT_EQ(files.size(), 2u);
        EXPECT_NE(std::find(files.begin(), files.end(), base), files.end());
        fs::remove(files[0] == base ? files[1] : files[0]);
    }
}

// One way of spoiling the file, and a fragment of what the log must say about it.
struct Damage {
    const char* what;
    std::function<void(std::string&)> spoil;
    const char* message;
};

void SetWord32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xffu);
}

TEST_F(NavMeshCache, AFileThatCannotBeTrustedIsReportedAndBakedOver) {
    // The file's own header: magic (8 bytes), version (4), header size (4), key (8), length (8),
    // checksum (8), then the tile.
    const Damage damages[] = {
        {"empty", [](std::string& b) { b.clear(); }, "is not a navigation cache file"},
        {"cut inside the header", [](std::string& b) { b.resize(20); }, "cut short inside its header"},
        {"cut inside the tile", [](std::string& b) { b.resize(b.size() / 2); }, "bytes of mesh data where"},
        {"a byte too many", [](std::string& b) { b.push_back('\0'); }, "bytes of mesh data where"},
        {"a bit flipped in the tile", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
        {"the last byte flipped", [](std::string& b) { b.back() ^= 0x01; }, "checksum"},
        {"a bit flipped in the checksum", [](std::string& b) { b[33] ^= 0x04; }, "checksum"},
        {"a bit flipped in the key", [](std::string& b) { b[17] ^= '\x80'; }, "other geometry"},
        {"a bit flipped in the length", [](std::string& b) { b[24] ^= 0x01; }, "bytes of mesh data where"},
        {"wrong magic", [](std::string& b) { b[0] = 'X'; }, "is not a navigation cache file"},
        {"another file altogether", [](std::string& b) { b = "{\"settings\": []}\n"; },
         "is not a navigation cache file"},
        {"a newer version", [](std::string& b) { SetWord32(b, 8, detail::BakeCacheVersion + 1); },
         "has version"},
        {"an older version", [](std::string& b) { SetWord32(b, 8, 0); }, "has version 0"},
    };
    const fs::path file = Warm();
    ASSERT_FALSE(file.empty());
    const std::string good = ReadBytes(file);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string bytes = good;
        d.spoil(bytes);
        WriteBytes(file, bytes);

        CachedWorld world(cache);
        NavMeshSurface& surface = AddSurface(world.w, Level());
        world.Settle();
        EXPECT_EQ(world.Nav().BakeCount(), 1u) << "baked anew";
        EXPECT_GT(world.Nav().PolygonCount(surface.MeshId()), 1);
        EXPECT_TRUE(world.w.Log().Contains(file.string(), engine::EngineLog::Level::Warning));
        EXPECT_TRUE(world.w.Log().Contains(d.message, engine::EngineLog::Level::Warning))
            << (world.w.Log().Entries().empty() ? std::string("nothing logged")
                                                : world.w.Log().Entries().back().text);
        EXPECT_TRUE(world.w.Log().Contains("'Level' is baked anew", engine::EngineLog::Level::Warning));
        // The new bake took the file's place.
        EXPECT_EQ(ReadBytes(file), good);
    }
    CachedWorld after(cache);
    AddSurface(after.w, Level());
    EXPECT_EQ(after.Nav().BakeCount(), 0u);
}

// A file whose header and checksum are right but whose tile is not one a bake makes (another
// program's, or ours from a faulty build): refused before Detour indexes into it.
TEST_F(NavMeshCache, ATileNotLaidOutAsABakeIsRefusedBeforeUse) {
    const Damage damages[] = {
        {"a polygon corner past the vertices",
         [](std::string& tile) {
             dtMeshHeader h;
             std::memcpy(&h, tile.data(), sizeof(h));
             const std::size_t polys = ((sizeof(dtMeshHeader) + 3) & ~std::size_t{3}) +
                                       ((12 * static_cast<std::size_t>(h.vertCount) + 3) & ~std::size_t{3});
             dtPoly poly;
             std::memcpy(&poly, tile.data() + polys, sizeof(poly));
             poly.verts[1] = static_cast<unsigned short>(h.vertCount);
             std::memcpy(tile.data() + polys, &poly, sizeof(poly));
         },
         "polygon outside its arrays"},
        {"counts that do not fit the length",
         [](std::string& tile) {
             dtMeshHeader h;
             std::memcpy(&h, tile.data(), sizeof(h));
             h.polyCount += 1;
             std::memcpy(tile.data(), &h, sizeof(h));
         },
         "do not match its length"},
        {"a negative count",
         [](std::string& tile) {
             dtMeshHeader h;
             std::memcpy(&h, tile.data(), sizeof(h));
             h.detailTriCount = -4;
             std::memcpy(tile.data(), &h, sizeof(h));
         },
         "do not match its length"},
        {"Detour's magic spoiled",
         [](std::string& tile) {
             dtMeshHeader h;
             std::memcpy(&h, tile.data(), sizeof(h));
             h.magic = 0;
             std::memcpy(tile.data(), &h, sizeof(h));
         },
         "another kind or version"},
        {"another tile of a grid",
         [](std::string& tile) {
             dtMeshHeader h;
             std::memcpy(&h, tile.data(), sizeof(h));
             h.x = 1;
             std::memcpy(tile.data(), &h, sizeof(h));
         },
         "does not bake"},
        {"shorter than Detour's header", [](std::string& tile) { tile.resize(8); },
         "shorter than its header"},
    };
    const fs::path file = Warm();
    ASSERT_FALSE(file.empty());
    const std::string good = ReadBytes(file);
    constexpr std::size_t HeaderSize = 40;
    std::uint64_t key = 0;
    for (int i = 0; i < 8; ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(good[16 + static_cast<std::size_t>(i)]))
               << (8 * i);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string tileBytes = good.substr(HeaderSize);
        d.spoil(tileBytes);
        detail::TileData tile;
        tile.bytes.reset(static_cast<unsigned char*>(dtAlloc(tileBytes.size(), DT_ALLOC_PERM)));
        std::memcpy(tile.bytes.get(), tileBytes.data(), tileBytes.size());
        tile.size = static_cast<int>(tileBytes.size());
        WriteBytes(file, detail::EncodeBakeCache(key, tile));

        CachedWorld world(cache);
        AddSurface(world.w, Level());
        world.Settle();
        EXPECT_EQ(world.Nav().BakeCount(), 1u);
        EXPECT_TRUE(world.w.Log().Contains(d.message, engine::EngineLog::Level::Warning))
            << (world.w.Log().Entries().empty() ? std::string("nothing logged")
                                                : world.w.Log().Entries().back().text);
        EXPECT_EQ(ReadBytes(file), good);
    }
}

TEST_F(NavMeshCache, AFileThatCannotBeReadIsReportedAndTheMeshBaked) {
    const fs::path file = Warm();
    ASSERT_FALSE(file.empty());
    fs::remove(file);
    fs::create_directory(file);  // a folder where the file should be
    CachedWorld world(cache);
    NavMeshSurface& surface = AddSurface(world.w, Level());
    world.Settle();
    EXPECT_EQ(world.Nav().BakeCount(), 1u);
    EXPECT_GT(world.Nav().PolygonCount(surface.MeshId()), 1);
    EXPECT_TRUE(world.w.Log().Contains("cannot be read", engine::EngineLog::Level::Warning));
}

// The same queries on a freshly baked mesh and on one read from the cache: every answer equal,
// bit for bit, and agents walking the same steps.
TEST_F(NavMeshCache, TheMeshReadBackAnswersEveryQueryAsTheBakedOne) {
    TestWorld baked;
    AddSurface(baked, Level());
    Warm();
    CachedWorld read(cache);
    AddSurface(read.w, Level());
    ASSERT_EQ(read.Nav().BakeCount(), 0u);
    NavMesh& a = baked->Module<NavMesh>();
    NavMesh& b = read.Nav();
    a.SetAreaCost(3, 4.0f);
    b.SetAreaCost(3, 4.0f);

    struct Query {
        glm::vec3 from, to;
        int mask;
    };
    // The strip cuts the floor in two and the wall splits the far half up to its end: complete
    // paths round the wall and over or round the costly area, partial ones across the strip.
    const Query queries[] = {
        {{-8, 0, 3}, {8, 0, 3}, AllAreas},          {{-8, 0, 3}, {8, 0, 3}, ~(1 << 3)},
        {{-8, 0, 8}, {6, 0, 4}, 1 | (1 << 3)},      {{3, 0.3f, 3}, {7, 0, 7}, 1 << 3},
        {{-9.4f, 0, 9.4f}, {9.4f, 0, 2}, AllAreas}, {{-5, 0, -5}, {5, 0, -5}, AllAreas},
        {{-8, 0, -8}, {8, 0, 8}, AllAreas},         {{0, 0, 20}, {0, 0, 0}, AllAreas},
        {{-3, 0, 6}, {-3, 0, 6}, AllAreas},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(::testing::Message()
                     << q.from.x << "," << q.from.z << " -> " << q.to.x << "," << q.to.z);
        NavMeshPath pa;
        NavMeshPath pb;
        EXPECT_EQ(a.CalculatePath(q.from, q.to, q.mask, pa), b.CalculatePath(q.from, q.to, q.mask, pb));
        EXPECT_EQ(pa.Status(), pb.Status());
        EXPECT_EQ(pa.Corners(), pb.Corners());
        for (const glm::vec3& p : {q.from, q.to}) {
            NavMeshHit ha;
            NavMeshHit hb;
            EXPECT_EQ(a.SamplePosition(p, ha, 2.5f, q.mask), b.SamplePosition(p, hb, 2.5f, q.mask));
            EXPECT_EQ(ha.position, hb.position);
            EXPECT_EQ(ha.distance, hb.distance);
            EXPECT_EQ(ha.mask, hb.mask);
            EXPECT_EQ(a.FindClosestEdge(p, ha, q.mask), b.FindClosestEdge(p, hb, q.mask));
            EXPECT_EQ(ha.position, hb.position);
            EXPECT_EQ(ha.normal, hb.normal);
            EXPECT_EQ(ha.distance, hb.distance);
        }
    }

    const auto walker = [](TestWorld& w) -> NavMeshAgent& {
        auto& go = w.Create("Walker");
        go.GetTransform().SetPosition({-8, 0, 3});
        return go.AddComponent<NavMeshAgent>();
    };
    NavMeshAgent& wa = walker(baked);
    NavMeshAgent& wb = walker(read.w);
    ASSERT_TRUE(wa.SetDestination({8, 0, 3}));
    ASSERT_TRUE(wb.SetDestination({8, 0, 3}));
    for (int frame = 0; frame < 240; ++frame) {
        baked.Step();
        read.w.Step();
        ASSERT_EQ(wa.GetTransform().Position(), wb.GetTransform().Position()) << "frame " << frame;
        ASSERT_EQ(wa.GetTransform().Rotation(), wb.GetTransform().Rotation()) << "frame " << frame;
    }
}

TEST_F(NavMeshCache, AFolderThatCannotBeWrittenIsReportedOnceAndEveryLoadBakes) {
    WriteBytes(dir / "occupied", "a file, not a folder");
    const fs::path blocked = dir / "occupied" / "navcache";
    CachedWorld world(blocked);
    NavMeshSurface& surface = AddSurface(world.w, Level());
    // A second bake before the first write has failed tries too, and stays quiet about it.
    AddSurface(world.w, {Floor()}, "Annex");
    world.Settle();
    EXPECT_GT(world.Nav().PolygonCount(surface.MeshId()), 1) << "the level has its mesh all the same";
    surface.Build();
    world.Settle();
    EXPECT_EQ(world.Nav().BakeCount(), 3u);
    std::size_t said = 0;
    for (const auto& e : world.w.Log().Entries())
        if (e.text.find("navigation cache") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u) << "reported once";
    EXPECT_TRUE(world.w.Log().Contains("baked at every load", engine::EngineLog::Level::Warning));
    EXPECT_TRUE(world.w.Log().Contains(blocked.string(), engine::EngineLog::Level::Warning));
    // A folder that can be used again is used at once.
    world.Nav().SetCacheFolder(cache);
    surface.Build();
    world.Settle();
    EXPECT_EQ(CacheFiles(cache).size(), 1u);
}

// The build does not wait for the disk: the file is written by a worker, here one that runs the
// frame's queued work at the end of its Update phase.
TEST_F(NavMeshCache, TheFileIsWrittenOffTheBuild) {
    CachedWorld world(cache);
    async::SetWorkerMode(world.w.Loop(), async::WorkerMode::Frame);
    AddSurface(world.w, Level());
    EXPECT_EQ(world.Nav().BakeCount(), 1u);
    EXPECT_TRUE(CacheFiles(cache).empty());
    world.w.Step();
    EXPECT_EQ(CacheFiles(cache).size(), 1u);
}

std::uint64_t HashOf(const std::vector<unsigned char>& bytes, std::size_t count) {
    detail::StableHash hash;
    hash.Add(bytes.data(), count);
    return hash.Finish();
}

TEST(StableHash, PiecesHashAsTheWholeAndEveryBitCounts) {
    std::vector<unsigned char> bytes(45);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    const std::uint64_t whole = HashOf(bytes, bytes.size());
    // Fed in pieces of every size, from every split point, it is the same hash.
    for (std::size_t piece = 1; piece <= 9; ++piece)
        for (std::size_t first = 0; first <= 9; ++first) {
            detail::StableHash hash;
            std::size_t at = first;
            hash.Add(bytes.data(), at);
            for (; at < bytes.size(); at += piece)
                hash.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
            EXPECT_EQ(hash.Finish(), whole) << "pieces of " << piece << " after " << first;
        }
    // Each bit, each prefix and a trailing zero change it.
    std::vector<std::uint64_t> seen{whole};
    for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        auto flipped = bytes;
        flipped[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
        seen.push_back(HashOf(flipped, flipped.size()));
    }
    for (std::size_t n = 0; n < bytes.size(); ++n)
        seen.push_back(HashOf(bytes, n));
    auto padded = bytes;
    padded.push_back(0);
    seen.push_back(HashOf(padded, padded.size()));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two inputs hashed alike";
}

}  // namespace
}  // namespace platform::nav::testing
