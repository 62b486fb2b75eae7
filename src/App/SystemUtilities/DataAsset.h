#pragma once

// Editor-made data assets (libraries, power-ups, weapon modifiers, icons, missions, the level
// catalogue) as engine assets.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Asset.h"
#include "platform/engine/AssetSystem.h"
#include "platform/json/EngineJson.h"

namespace Corvel::SystemUtilities {

// The data is a plain described record T; DataAsset<T> is the loaded asset that holds it, with the
// asset's authored name and address. Loop thread only, as the asset system.
template <class T>
class DataAsset final : public platform::engine::Asset {
public:
    explicit DataAsset(T data) : _data(std::move(data)) {}

    T& Data() { return _data; }
    const T& Data() const { return _data; }

private:
    T _data;
};

// A shared pointer to the data that keeps its asset alive.
template <class T>
std::shared_ptr<T> DataOf(const std::shared_ptr<DataAsset<T>>& asset) {
    if (!asset) return nullptr;
    return std::shared_ptr<T>(asset, &asset->Data());
}

template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; unseen in a dependent call
// Registers the type once with the asset system under its type name; its file is T's public-fields
// JSON form (the form the editor saves), read with EngineJson: a field the file lacks keeps T's
// default, and a list the file omits or gives as null reads as empty.
//
//     RegisterDataAsset<PowerUp>(assets, "PowerUp");
//     auto asset = co_await assets.LoadAssetAsync<DataAsset<PowerUp>>("PowerUps/Shield");
//
// A file that is not valid JSON, or whose values do not fit T, fails the load with the asset system's
// ContentError (the JSON error's text included).
void RegisterDataAsset(platform::engine::AssetSystem& assets, const std::string& typeName) {
    if (assets.HasType(typeName)) return;
    assets.RegisterType(typeName, false, [](const platform::engine::AssetSource& source) {
        return std::static_pointer_cast<platform::engine::Asset>(std::make_shared<DataAsset<T>>(
            platform::json::EngineJson::Read<T>(source.bytes ? *source.bytes : "")));
    });
}

}  // namespace Corvel::SystemUtilities
