/*
 * Turns a catalogued JSON asset into an action asset: the document is loaded, written back to
 * text, and the input system parses that text. An asset of the wrong type and a text the parser
 * rejects both end in a ContentError that carries the address.
 */
#include "App/Services/Input/LoadInputActions.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Asset.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Errors.h"
#include "platform/engine/World.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputErrors.h"
#include "platform/input/InputSystem.h"

namespace Corvel::App::Input {

std::unique_ptr<platform::input::InputActionAsset> LoadInputActions(platform::engine::World& world,
                                                                    const std::string& address) {
    platform::engine::AssetSystem& assets = world.Assets();
    const auto asset = assets.LoadAssetNow<platform::engine::JsonAsset>(address);
    if (!asset) {
        // This path leaves early, so it gives the address back itself before throwing.
        assets.Release(address);
        throw platform::engine::ContentError("assets.json", "", "", address,
                                             "an input action asset is listed as a \"Json\" asset");
    }
    // The parsed document keeps the authored order of members, so its text reads as the file does.
    const std::string text = asset->Document().dump();
    // The text is a copy of its own, so the asset can go before parsing, and a parse failure has
    // nothing left to release.
    assets.Release(address);
    try {
        return platform::input::InputActionAsset::FromJson(text,
                                                           world.Module<platform::input::InputSystem>());
    } catch (const platform::input::InputAssetError& e) {
        throw platform::engine::ContentError("assets.json", "", "", address, e.what());
    }
}

}  // namespace Corvel::App::Input
