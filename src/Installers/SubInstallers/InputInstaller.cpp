/*
 * Binds NewInputSystemHandler as the IInputHandler, so code that reads input depends on the
 * interface and not on the handler.
 */
#include "Installers/SubInstallers/InputInstaller.h"

#include "App/Services/Input/NewInputSystemHandler.h"

namespace Corvel::Root::Installers::SubInstallers {

void InputInstaller::InstallBindings(platform::di::Container& c) {
    c.Bind<Domain::Services::Input::IInputHandler>().To<App::Services::Input::NewInputSystemHandler>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
