/*
 * Implements IHideLoading by forwarding to an injected view, so callers need neither the view
 * interface nor its binding id.
 */
#pragma once

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/UseCases/SceneLoader/IHideLoading.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::SceneLoader {

// Hides the start-up loading screen (the IHideView bound under LoadingScreen).
class HideLoadingUseCase final : public IHideLoading {
public:
    explicit HideLoadingUseCase(Services::WindowService::IHideView& hideView) : _hideView(hideView) {}
    void HideLoading() override { _hideView.Hide(); }

private:
    Services::WindowService::IHideView& _hideView;
};

}  // namespace Corvel::Domain::UseCases::SceneLoader

// SceneLoaderUseCase takes the same IHideView interface under InteractiveLoading; the
// LoadingScreen id here keeps this class on the start-up screen and off the level one.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::SceneLoader::HideLoadingUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::WindowService::IHideView,
                                                     Corvel::Shared::InjectionReferences::LoadingScreen>>;
};
