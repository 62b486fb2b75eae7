// Components' memory: every class gets storage fit for it (alignment, size), and components made
// and freed in any mix of sizes never share bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine_testkit/TestWorld.h"

namespace platform::engine::testing {
namespace {

using testing::TestWorld;

class alignas(64) Wide final : public Behaviour {
public:
    unsigned char bytes[48] = {};
};

class Large final : public Behaviour {
public:
    unsigned char bytes[8192] = {};
};

// Fills its payload with a pattern of its own on construction, so a neighbour writing into it shows.
// Payload<8>, <24> and <40> fall in neighbouring size classes of a 16-byte grain.
template <std::size_t N>
class Payload final : public Behaviour {
public:
    explicit Payload(unsigned char seed) : _seed(seed) { std::memset(_bytes, seed, N); }
    bool Intact() const {
        return std::all_of(std::begin(_bytes), std::end(_bytes), [&](unsigned char b) { return b == _seed; });
    }
    const void* Begin() const { return this; }
    std::size_t Size() const { return sizeof(*this); }

private:
    unsigned char _seed;
    unsigned char _bytes[N];
};

TEST(EngineComponentMemory, OverAlignedAndLargeClassesGetFittingStorage) {
    TestWorld w;
    for (int i = 0; i < 8; ++i) {
        GameObject& go = w.Create("o" + std::to_string(i));
        const Wide& wide = go.AddComponent<Wide>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&wide) % alignof(Wide), 0u);
        Large& large = go.AddComponent<Large>();
        large.bytes[sizeof(large.bytes) - 1] = 1;
    }
    w.Step();
    w->Destroy(*w->Find("o3"));
    w.Step();
    EXPECT_EQ(w->FindObjectsOfType<Wide>().size(), 7u);
}

TEST(EngineComponentMemory, ComponentsOfMixedSizesNeverShareBytesThroughChurn) {
    TestWorld w;
    int made = 0;
    const auto seed = [&] { return static_cast<unsigned char>(made++ % 251 + 1); };
    for (int frame = 0; frame < 12; ++frame) {
        // A few objects with components of three sizes, then every third object goes, so freed
        // slots of each size are taken again by the components of later frames.
        for (int i = 0; i < 9; ++i) {
            GameObject& go = w.Create();
            go.AddComponent<Payload<8>>(seed());
            go.AddComponent<Payload<40>>(seed());
            if (i % 2 == 0) go.AddComponent<Payload<24>>(seed());
        }
        const auto& objects = w->Objects();
        for (std::size_t i = static_cast<std::size_t>(frame % 3); i < objects.size(); i += 3)
            w->Destroy(*objects[i]);
        w.Step();

        std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
        const auto note = [&](const auto* c) {
            EXPECT_TRUE(c->Intact()) << "frame " << frame;
            const auto begin = reinterpret_cast<std::uintptr_t>(c->Begin());
            spans.emplace_back(begin, begin + c->Size());
        };
        for (const auto* c : w->FindObjectsOfType<Payload<8>>(true))
            note(c);
        for (const auto* c : w->FindObjectsOfType<Payload<40>>(true))
            note(c);
        for (const auto* c : w->FindObjectsOfType<Payload<24>>(true))
            note(c);
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i)
            ASSERT_LE(spans[i - 1].second, spans[i].first) << "two components overlap, frame " << frame;
    }
}

}  // namespace
}  // namespace platform::engine::testing
