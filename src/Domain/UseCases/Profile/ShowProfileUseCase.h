/*
 * Forwards a single call to an injected IShowView, which the Inject specialization selects by the
 * Profile id.
 */
#pragma once

// Opens the profile window: whatever view is bound under the profile id.

#include "Domain/Services/WindowService/IShowView.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Profile {

class ShowProfileUseCase final {
public:
    explicit ShowProfileUseCase(Services::WindowService::IShowView& view) : _view(view) {}

    void ShowProfile() { _view.Show(); }

private:
    Services::WindowService::IShowView& _view;
};

}  // namespace Corvel::Domain::UseCases::Profile

// Must name the same Profile id as HideProfileUseCase does for IHideView, so that showing and
// hiding are requested for the same window id.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Profile::ShowProfileUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::WindowService::IShowView,
                                                     Corvel::Shared::InjectionReferences::Profile>>;
};
