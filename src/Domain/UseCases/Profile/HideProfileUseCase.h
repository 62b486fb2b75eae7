/*
 * Forwards a single call to an injected IHideView, which the Inject specialization selects by the
 * Profile id.
 */
#pragma once

// Closes the profile window: whatever view is bound under the profile id.

#include "Domain/Services/WindowService/IHideView.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Profile {

class HideProfileUseCase final {
public:
    explicit HideProfileUseCase(Services::WindowService::IHideView& view) : _view(view) {}

    void HideProfile() { _view.Hide(); }

private:
    Services::WindowService::IHideView& _view;
};

}  // namespace Corvel::Domain::UseCases::Profile

// The id tells this view apart from other IHideView bindings, such as the loading screens; without
// it the container could not be told which window to close.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Profile::HideProfileUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::WindowService::IHideView,
                                                     Corvel::Shared::InjectionReferences::Profile>>;
};
