/*
 * Converts a mission field between scene JSON and a shared mission object. Reading picks its path
 * by the JSON type: null, an address string or an inline object, and anything else is reported
 * through the context. Writing produces null or the inline object, so a field that was read from
 * an address comes back out with its missions spelled out.
 */
#include "App/Services/MissionSystem/MissionObject.h"

#include <exception>

#include "App/SystemUtilities/DataAsset.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/json/EngineJson.h"

namespace platform::engine {

using MissionObjectPtr = std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>;

void FieldCodec<MissionObjectPtr>::Read(const Json& j, MissionObjectPtr& out, FieldReadContext& ctx) {
    using Corvel::App::Services::MissionSystem::MissionObject;
    if (j.is_null()) {
        out = nullptr;
    } else if (j.is_string()) {
        auto asset = ctx.GetWorld().Assets().LoadAssetNow<Corvel::SystemUtilities::DataAsset<MissionObject>>(
            j.get<std::string>());
        if (!asset) ctx.Fail("no mission object at \"" + j.get<std::string>() + "\"");
        out = Corvel::SystemUtilities::DataOf(asset);
    } else if (j.is_object()) {
        // An exception from the inline read becomes a field failure that carries its message. The
        // assignment comes last, so a read that throws leaves out with its previous value.
        try {
            out = std::make_shared<MissionObject>(platform::json::EngineJson::Read<MissionObject>(j.dump()));
        } catch (const std::exception& error) {
            ctx.Fail(std::string("not a mission object: ") + error.what());
        }
    } else {
        ctx.Fail("a mission object is an address or an object");
    }
}

void FieldCodec<MissionObjectPtr>::Write(const MissionObjectPtr& v, Json& out, FieldWriteContext&) {
    out = v ? Json::parse(platform::json::EngineJson::Write(*v)) : Json();
}

}  // namespace platform::engine
