/*
 * A routine started on enabling finds the player controller and subscribes SetColor to its
 * aim-assist event; from then on the event alone drives the crosshair's colour.
 */
#include "Root/Player/Hud/CrosshairHelper.h"

#include "Root/Player/Character/PlayerController.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void CrosshairHelper::OnEnable() {
    _search = StartRoutine([this]() -> platform::async::Task<> {
        for (;;) {
            _playerController = FindObjectOfType<PlayerController>();
            if (_playerController) break;
            co_await platform::async::WaitForSeconds(0.1f);
        }
        // The loop ends only with a controller found, and nothing is awaited in between, so the
        // reference is filled here.
        _playerController->aimAssistEvent.Add(this, &CrosshairHelper::SetColor);
    });
}

void CrosshairHelper::OnDisable() {
    // Disabling alone does not end a routine; a search still running must not subscribe later.
    StopRoutine(_search);
    if (auto* player = _playerController.Get()) player->aimAssistEvent.RemoveAll(this);
}

void CrosshairHelper::SetColor(bool colorIndex, bool onTarget) {
    // onTarget wins over colorIndex: (true, true) gives 2, (true, false) gives 1 and (false,
    // false) gives 0. A list too short for the index leaves the colour as it was.
    const std::size_t index = onTarget ? 2 : (colorIndex ? 1 : 0);
    auto* image = crosshair.Get();
    if (image == nullptr || index >= colors.size()) return;
    image->color = colors[index];
}

void CrosshairHelper::DescribeFields(platform::engine::ComponentTypeBuilder<CrosshairHelper>& f) {
    f.Field("crosshair", &CrosshairHelper::crosshair).Field("colors", &CrosshairHelper::colors);
}

}  // namespace ZQ::Scripts::Root::Player
