#pragma once

// The authored form of a sound clip field: the asset address of an AudioClip, or null for none.
// Include it beside ComponentFields.h where a component or record with such a field describes it.

#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldsForward.h"

namespace platform::engine {

template <>
struct FieldCodec<std::shared_ptr<AudioClipAsset>> {
    static void Read(const Json& j, std::shared_ptr<AudioClipAsset>& out, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<AudioClipAsset>& v, Json& out, FieldWriteContext& ctx);
};

}  // namespace platform::engine
