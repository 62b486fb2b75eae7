#pragma once

// The reward screen's two buttons.

#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IAdService.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenPresenter.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenViewModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/World.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::RewardScreen {

// Both first let the screen's runs finish their payout, save and post, so the next scene reads the
// saved result. A press while a leave still waits for the runs is ignored. Main thread only.
class RewardScreenController final {
public:
    static constexpr const char* LevelSelectorScene = "LevelSelector_TESSIK";

    RewardScreenController(RewardScreenViewModel& viewModel,
                           Domain::Services::WindowService::IWindowService& windowService,
                           Domain::UseCases::Ads::IAdService& adService,
                           Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader,
                           RewardScreenPresenter& presenter,
                           Domain::DataAccess::ILevelDataAccess& levelDataAccess,
                           platform::engine::World& world);
    ~RewardScreenController();

private:
    // Closes every window, shows one interstitial and loads "LevelSelector_TESSIK" (loading screen,
    // hidden automatically).
    platform::async::Task<> Continue();
    // Closes every window and loads the running level's scene again; it then makes the replayed level the
    // current one again (the save moved on to the next level, and the level scene records its result
    // under the current level).
    platform::async::Task<> PlayAgain();

    RewardScreenViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::UseCases::Ads::IAdService& _adService;
    Domain::UseCases::SceneLoader::ISceneLoader& _sceneLoader;
    RewardScreenPresenter& _presenter;
    Domain::DataAccess::ILevelDataAccess& _levelDataAccess;
    platform::engine::World& _world;
    std::vector<platform::reactive::Disposable> _disposables;
    platform::async::Task<> _leaving;
};

}  // namespace Corvel::InterfacesAdapters::RewardScreen

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::RewardScreen::RewardScreenController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::RewardScreen::RewardScreenViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::Ads::IAdService,
                                    Corvel::Domain::UseCases::SceneLoader::ISceneLoader,
                                    Corvel::InterfacesAdapters::RewardScreen::RewardScreenPresenter,
                                    platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                                     Corvel::Shared::InjectionReferences::LevelDataService>,
                                    platform::engine::World>;
};
