/*
 * Forwards the request for the start-up loading screen to the one view it was given, and tells the
 * injector which view that is.
 */
#pragma once

#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/UseCases/SceneLoader/IShowLoading.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::SceneLoader {

// Shows the start-up loading screen (the IShowView bound under LoadingScreen).
class ShowLoadingUseCase final : public IShowLoading {
public:
    // The view is held by reference, so it must outlive this object.
    explicit ShowLoadingUseCase(Services::WindowService::IShowView& showView) : _showView(showView) {}
    void ShowLoading() override { _showView.Show(); }

private:
    Services::WindowService::IShowView& _showView;
};

}  // namespace Corvel::Domain::UseCases::SceneLoader

// The interface alone doesn't name a screen, so the LoadingScreen id selects the binding to
// inject.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::SceneLoader::ShowLoadingUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::WindowService::IShowView,
                                                     Corvel::Shared::InjectionReferences::LoadingScreen>>;
};
