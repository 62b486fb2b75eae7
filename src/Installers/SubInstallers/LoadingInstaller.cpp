/*
 * Sets the loading priority and binds everything a scene change uses: the scene load service, the
 * use case that drives it, and two loading screens with their view models. The screens are bound
 * under the same three interfaces, so the id decides which one a user gets. The show and hide use
 * cases are bound for the LoadingScreen id alone.
 */
#include "Installers/SubInstallers/LoadingInstaller.h"

#include "App/Services/SceneLoader/EngineSceneLoaderService.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Domain/UseCases/SceneLoader/HideLoadingUseCase.h"
#include "Domain/UseCases/SceneLoader/SceneLoaderUseCase.h"
#include "Domain/UseCases/SceneLoader/ShowLoadingUseCase.h"
#include "InterfacesAdapters/Loading/LevelLoadingPresenter.h"
#include "InterfacesAdapters/Loading/LoadingController.h"
#include "InterfacesAdapters/Loading/LoadingPresenter.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

using Refs = Shared::InjectionReferences;

void LoadingInstaller::InstallBindings(platform::di::Container& c,
                                       platform::engine::Application& application) {
    // This is a setting on the application object and not a binding, so it is made as soon as the
    // installer runs, before a class bound below can be asked to load a scene.
    application.SetBackgroundLoadingPriority(platform::engine::ThreadPriority::Low);
    c.BindSelf<InterfacesAdapters::Loading::LoadingViewModel>();
    c.BindSelf<InterfacesAdapters::Loading::LevelLoadingViewModel>();
    // ILoadProgress sits beside the window interfaces, so the code that reports progress and the
    // code that opens the screen use the same id.
    c.Bind<Domain::Services::WindowService::IHideView, Domain::Services::WindowService::IShowView,
           Domain::Services::SceneLoader::ILoadProgress>()
        .WithId(Refs::LoadingScreen)
        .To<InterfacesAdapters::Loading::LoadingPresenter>();
    c.Bind<Domain::Services::WindowService::IHideView, Domain::Services::WindowService::IShowView,
           Domain::Services::SceneLoader::ILoadProgress>()
        .WithId(Refs::InteractiveLoading)
        .To<InterfacesAdapters::Loading::LevelLoadingPresenter>();
    // The same id names the presenter above and the two use cases here without a clash, because
    // the interfaces differ.
    c.Bind<Domain::UseCases::SceneLoader::IShowLoading>()
        .WithId(Refs::LoadingScreen)
        .To<Domain::UseCases::SceneLoader::ShowLoadingUseCase>();
    c.Bind<Domain::UseCases::SceneLoader::IHideLoading>()
        .WithId(Refs::LoadingScreen)
        .To<Domain::UseCases::SceneLoader::HideLoadingUseCase>();
    c.Bind<Domain::Services::SceneLoader::ISceneLoadService>()
        .To<App::Services::SceneLoader::EngineSceneLoaderService>();
    c.BindSelf<InterfacesAdapters::Loading::LoadingController>();
    c.Bind<Domain::UseCases::SceneLoader::ISceneLoader>()
        .To<Domain::UseCases::SceneLoader::SceneLoaderUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
