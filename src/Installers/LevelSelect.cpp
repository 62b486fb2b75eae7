/*
 * Binds the level selector's three parts as cached objects of the scene's container; with the last
 * two lines swapped, the presenter would be made before the controller has subscribed.
 */
#include "Installers/LevelSelect.h"

#include "InterfacesAdapters/LevelSelector/LevelSelectSolvaneController.h"
#include "InterfacesAdapters/LevelSelector/LevelSelectorSolvanePresenter.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers {

void LevelSelect::InstallBindings(platform::di::Container& c) {
    namespace ls = InterfacesAdapters::LevelSelector;
    c.BindSelf<ls::LevelSelectSolvaneModel>().AsCached();
    c.BindSelf<ls::LevelSelectSolvaneController>().AsCached();
    c.BindSelf<ls::LevelSelectorSolvanePresenter>().AsCached();
}

}  // namespace Corvel::Root::Installers
