#include "Installers/Registration/RegisterMonetizationComponents.h"

#include "View/UI/ExitLevel/ExitLevelView.h"
#include "View/UI/NoLives/NoLivesView.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterMonetizationComponents(platform::engine::ComponentRegistry& registry) {
    namespace ui = View::UI;
    registry.Register<ui::ExitLevel::ExitLevelView>("ExitLevelView")
        .Field("_closeButton", &ui::ExitLevel::ExitLevelView::_closeButton)
        .Field("_exitButton", &ui::ExitLevel::ExitLevelView::_exitButton)
        .Field("_closeMark", &ui::ExitLevel::ExitLevelView::_closeMark);
    registry.Register<ui::NoLives::NoLivesView>("NoLivesView")
        .Field("_exitButton", &ui::NoLives::NoLivesView::_exitButton)
        .Field("_purchaseButton", &ui::NoLives::NoLivesView::_purchaseButton)
        .Field("_closeButton", &ui::NoLives::NoLivesView::_closeButton);
}

}  // namespace Corvel::Root::Installers
