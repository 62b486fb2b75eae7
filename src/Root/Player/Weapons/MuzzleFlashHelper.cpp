/*
 * Shows a muzzle flash in answer to the player controller's fire event. Enabling hides the mesh
 * and starts a routine that finds the controller and subscribes; from then on each event passes
 * the isActive check before Flash shows the mesh, and a delayed routine hides it again.
 */
#include "Root/Player/Weapons/MuzzleFlashHelper.h"

#include "Root/Player/Character/PlayerController.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

void MuzzleFlashHelper::SetShown(bool shown) {
    // Falls back to a renderer on the same object when none was authored; with neither, the call
    // does nothing.
    if (!_meshRenderer) _meshRenderer = GetComponent<platform::render::MeshRenderer>();
    if (_meshRenderer) _meshRenderer->SetEnabled(shown);
}

bool MuzzleFlashHelper::IsShowing() const {
    return _meshRenderer && _meshRenderer->IsEnabled();
}

void MuzzleFlashHelper::OnEnable() {
    SetShown(false);
    // A set _playerController means the handler is already added, and _subscribing covers the
    // waits before that. Without both checks, enabling again could add the handler twice and flash
    // twice per shot.
    if (_playerController || _subscribing) return;
    _subscribing = true;
    StartRoutine([this]() -> platform::async::Task<> {
        while (!_playerController) {
            auto* found = FindObjectOfType<PlayerController>();
            co_await platform::async::WaitForSeconds(0.5f);
            // Tests the result of the search made before the wait. A miss ends the routine with an
            // error, but as _subscribing is then cleared, the next enable tries again.
            if (found == nullptr) {
                Log().LogError("muzzle flash found no player controller to follow");
                break;
            }
            _playerController = found;
            _playerController->fireMuzzleEvent.Add(this, &MuzzleFlashHelper::OnFireChange);
            co_await platform::async::WaitForSeconds(0.1f);
        }
        _subscribing = false;
    });
}

void MuzzleFlashHelper::OnDestroy() {
    // Undoes the Add, so the event does not keep a handler on a destroyed component.
    if (_playerController) _playerController->fireMuzzleEvent.Remove(this, &MuzzleFlashHelper::OnFireChange);
}

void MuzzleFlashHelper::OnFireChange() {
    if (isActive) Flash();
}

void MuzzleFlashHelper::Flash() {
    SetShown(true);
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(50);
        SetShown(false);
    });
}

void MuzzleFlashHelper::DescribeFields(platform::engine::ComponentTypeBuilder<MuzzleFlashHelper>& f) {
    f.Field("_meshRenderer", &MuzzleFlashHelper::_meshRenderer);
}

}  // namespace ZQ::Scripts::Root::Player
