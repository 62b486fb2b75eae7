/*
 * Destroys the instantiated object before releasing its asset; the flag is set first, so a nested
 * call returns.
 */
#include "View/ReleaseAssetInstance.h"

#include "platform/engine/World.h"

namespace Corvel::View {

void ReleaseAssetInstance::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (auto* object = _gameObject.Get()) object->GetWorld().Destroy(*object);
    _assets->Release(_assetReference.address);
}

}  // namespace Corvel::View
