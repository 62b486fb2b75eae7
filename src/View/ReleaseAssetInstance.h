#pragma once

// A disposable that releases a scene object instantiated from an asset: disposing it destroys the
// object (when it still exists) and drops the asset system's hold on the asset. Disposing twice
// does nothing more. The asset system must outlive it. Loop thread only.

#include "platform/engine/AssetReference.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/reactive/IDisposable.h"

namespace Corvel::View {

class ReleaseAssetInstance final : public platform::reactive::IDisposable {
public:
    ReleaseAssetInstance(platform::engine::AssetSystem& assets,
                         platform::engine::AssetReference assetReference,
                         platform::engine::GameObject& gameObject)
        : _assets(&assets), _assetReference(std::move(assetReference)), _gameObject(gameObject) {}

    void Dispose() override;

private:
    platform::engine::AssetSystem* _assets;
    platform::engine::AssetReference _assetReference;
    platform::engine::ObjectRef<platform::engine::GameObject> _gameObject;
    bool _disposed = false;
};

}  // namespace Corvel::View
