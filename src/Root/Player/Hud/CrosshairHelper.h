#pragma once

// Colours the crosshair from the player's aim assist: colors[2] while the centre of the aim is on
// an enemy, colors[1] while an enemy is only inside the aim-assist range, colors[0] otherwise.
// While enabled it looks for the player controller every 0.1 s of game time until it finds one,
// then listens to its aim-assist event; disabling it stops the search and the listening.

#include <vector>

#include "platform/async/RoutineOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"

namespace ZQ::Scripts::Root::Player {

class PlayerController;

class CrosshairHelper final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::ui::Image> crosshair;  // authored
    // [0] nothing in range, [1] an enemy in aim-assist range, [2] the aim's centre on an enemy.
    std::vector<platform::render::Color> colors;                      // authored, three entries
    platform::engine::ObjectRef<PlayerController> _playerController;  // found while enabled

    void OnEnable() override;
    void OnDisable() override;

    void SetColor(bool colorIndex, bool onTarget);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CrosshairHelper>& f);

private:
    platform::async::RoutineHandle _search;
};

}  // namespace ZQ::Scripts::Root::Player
