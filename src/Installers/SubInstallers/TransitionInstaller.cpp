/*
 * Binds the two window transitions behind one interface, so a window picks its effect by id.
 */
#include "Installers/SubInstallers/TransitionInstaller.h"

#include "Shared/InjectionReferences.h"
#include "View/Transitions/FadeIn.h"
#include "View/Transitions/FadeOut.h"

namespace Corvel::Root::Installers::SubInstallers {

void TransitionInstaller::InstallBindings(platform::di::Container& c) {
    using Refs = Shared::InjectionReferences;
    // Both bindings carry an id and there is no plain ITransition, so a request has to say which
    // one it wants.
    c.Bind<View::Transitions::ITransition>().WithId(Refs::FadeIn).To<View::Transitions::FadeIn>();
    c.Bind<View::Transitions::ITransition>().WithId(Refs::FadeOut).To<View::Transitions::FadeOut>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
