/*
 * Converts a timeline between its JSON array and the map from second to mechanic. Read pushes the
 * array index and member name onto the context's path, so a failure can be tied to its entry.
 * Write produces the shape Read accepts, so a change to the entry format must be made in both.
 */
#include "Root/BossSystem/BossTimeline.h"

#include <string>

#include "platform/engine/ComponentFields.h"

namespace platform::engine {

void FieldCodec<BossFight::BossSystem::BossTimeline>::Read(const Json& j,
                                                           BossFight::BossSystem::BossTimeline& out,
                                                           FieldReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array of {\"key\": second, \"value\": mechanic} entries");
    // Filled on the side and moved at the end, so out changes only once the whole array has been
    // read.
    BossFight::BossSystem::BossTimeline timeline;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        ctx.PushPath("[" + std::to_string(i) + "]");
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("key") || !entry.contains("value"))
            ctx.Fail("expected an entry {\"key\": second, \"value\": mechanic}");
        float second = 0.0f;
        ctx.PushPath(".key");
        detail::ReadValue(entry["key"], second, ctx);
        ctx.PopPath();
        // try_emplace leaves an existing entry alone and reports added as false. Keys are compared
        // as floats, so 5 and 5.0 are the same second.
        const auto [slot, added] = timeline.mechanics.try_emplace(second);
        if (!added) ctx.Fail("the second " + entry["key"].dump() + " is given twice");
        ctx.PushPath(".value");
        detail::ReadValue(entry["value"], slot->second, ctx);
        ctx.PopPath();
        ctx.PopPath();
    }
    out = std::move(timeline);
}

void FieldCodec<BossFight::BossSystem::BossTimeline>::Write(const BossFight::BossSystem::BossTimeline& v,
                                                            Json& out, FieldWriteContext& ctx) {
    out = Json::array();
    // The map is ordered, so entries are written by rising second, whatever order they were read
    // in.
    for (const auto& [second, mechanic] : v.mechanics) {
        Json value;
        detail::WriteValue(mechanic, value, ctx);
        out.push_back(Json{{"key", second}, {"value", value}});
    }
}

}  // namespace platform::engine
