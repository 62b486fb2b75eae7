#pragma once

// The save-me window's actions: watching an advertisement revives the player where they fell
// (anything but a full view ends the level); closing ends the level and returns to the menu;
// buying the game does so too and then opens the paid version's page.

#include <stdexcept>
#include <string>
#include <vector>

#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/UseCases/Ads/IShowRewardedAd.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "InterfacesAdapters/Ads/SaveMeViewModel.h"
#include "Shared/InjectionReferences.h"
#include "Shared/RewardedAdStatus.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace platform::engine {
class World;
}

namespace Corvel::InterfacesAdapters::Ads {

class SaveMeController final : public platform::di::IDisposable {
public:
    using Button = SaveMeButton;
    static constexpr const char* MenuScene = "Main";

    SaveMeController(SaveMeViewModel& viewModel, Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd,
                     Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader, const std::string& link,
                     platform::engine::World& world, Domain::Services::Host::ITimeScale& timeScale);

    // Throws std::out_of_range naming "button" for a value outside the three.
    void ButtonPressed(Button button);
    void Dispose() override;

private:
    void OnAdCompleted(Shared::RewardedAdStatus status);

    SaveMeViewModel& _viewModel;
    std::vector<platform::reactive::Disposable> _disposables;
    Domain::UseCases::Ads::IShowRewardedAd& _showRewardedAd;
    Domain::UseCases::SceneLoader::ISceneLoader& _sceneLoader;
    std::string _link;
    platform::engine::World& _world;
    Domain::Services::Host::ITimeScale& _timeScale;
};

}  // namespace Corvel::InterfacesAdapters::Ads

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Ads::SaveMeController> {
    using Args = platform::di::Args<
        Corvel::InterfacesAdapters::Ads::SaveMeViewModel, Corvel::Domain::UseCases::Ads::IShowRewardedAd,
        Corvel::Domain::UseCases::SceneLoader::ISceneLoader,
        platform::di::Id<std::string, Corvel::Shared::InjectionReferences::LinkToPaidVersion>,
        platform::engine::World, Corvel::Domain::Services::Host::ITimeScale>;
};
