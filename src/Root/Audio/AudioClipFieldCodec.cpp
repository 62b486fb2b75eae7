/*
 * Converts a sound clip field between its JSON address and a loaded asset, with JSON null standing
 * for an empty pointer in both directions.
 */
#include "Root/Audio/AudioClipFieldCodec.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace platform::engine {

void FieldCodec<std::shared_ptr<AudioClipAsset>>::Read(const Json& j, std::shared_ptr<AudioClipAsset>& out,
                                                       FieldReadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    // Checked before the string is extracted, so a number or object is reported as a field error.
    if (!j.is_string()) ctx.Fail("a sound clip is an asset address");
    out = ctx.GetWorld().Assets().LoadAssetNow<AudioClipAsset>(j.get<std::string>());
    // An address that loads nothing is reported and not taken as "none".
    if (!out) ctx.Fail("no sound clip at \"" + j.get<std::string>() + "\"");
}

void FieldCodec<std::shared_ptr<AudioClipAsset>>::Write(const std::shared_ptr<AudioClipAsset>& v, Json& out,
                                                        FieldWriteContext&) {
    out = v ? Json(v->Address()) : Json();
}

}  // namespace platform::engine
