#pragma once

// The achievements list window's presenter, registered with the window service under its own type
// (withdrawn when disposed). The first Show builds the slots from the use case's list (later ones
// only show the window); changeRewards selects an entry; addToContainer routes a finished reward
// box to its holder by the reward id: "Gem" to the cubes holder and "Cube" to the gems holder (the
// two are crossed), "EpicShard" and "RareShard" to their own; any other box stays unplaced.

#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Achievements/IAchievementsRewardsUseCase.h"
#include "Domain/UseCases/Achievements/IAchievementsUseCase.h"
#include "InterfacesAdapters/Achievements/AchievementsViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Achievements {

class AchievementsPresenter final : public Domain::Services::WindowService::IShowView,
                                    public Domain::Services::WindowService::IHideView,
                                    public platform::di::IDisposable {
public:
    AchievementsPresenter(AchievementsViewModel& viewModel,
                          Domain::Services::WindowService::IWindowService& windowService,
                          Domain::Services::Debug::IDebugService& debug,
                          Domain::UseCases::Achievements::IAchievementsUseCase& useCase)
        : _viewModel(viewModel), _windowService(windowService), _debug(debug), _achievementUseCase(useCase) {
        _windowService.AddShow<AchievementsPresenter>(*this);
        _windowService.AddHide<AchievementsPresenter>(*this);
    }
    ~AchievementsPresenter() override { Dispose(); }

    void Show() override {
        _viewModel.Visible->SetValue(true);
        _debug.Log("Showing achievements");
        if (_hasBeenGenerated) return;
        _viewModel.ClearAchievements->Execute();
        _debug.Log("Clearing achievements");
        std::vector<Shared::AchievementItemData> items;
        for (const auto* record : _achievementUseCase.getAchievements()) {
            items.emplace_back(record->_id, record->_description, record->_currentRepetitions,
                               record->_repetitions, record->_currentCompleted, record->_completed,
                               record->_icon);
        }
        _viewModel.CreateAchievements->Execute(items);
        _hasBeenGenerated = true;
    }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    void changeRewards(int id) {
        if (id == _viewModel.CurrentAchievement->Value()) return;
        _viewModel.CurrentAchievement->SetValue(id);
    }
    void addToContainer(platform::engine::GameObject* gameObject, const std::string& id) {
        _debug.Log(id);
        if (id == "Gem")
            _viewModel.AddRewardCubes->Execute(gameObject);
        else if (id == "Cube")
            _viewModel.AddRewardGems->Execute(gameObject);
        else if (id == "EpicShard")
            _viewModel.AddRewardEpicShard->Execute(gameObject);
        else if (id == "RareShard")
            _viewModel.AddRewardRareShard->Execute(gameObject);
    }
    void Dispose() override {
        if (!_registered) return;
        _registered = false;
        _windowService.RemoveHide<AchievementsPresenter>();
        _windowService.RemoveShow<AchievementsPresenter>();
    }

private:
    AchievementsViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Debug::IDebugService& _debug;
    bool _hasBeenGenerated = false;
    Domain::UseCases::Achievements::IAchievementsUseCase& _achievementUseCase;
    bool _registered = true;
};

// Replaces the shown reward boxes with those of the selected entry (a selection of -1 or of an id
// without rewards shows none); the reward use case is started, not awaited.
class AchievementsController final : public platform::di::IDisposable {
public:
    AchievementsController(AchievementsViewModel& viewModel,
                           Domain::Services::WindowService::IWindowService& windowService,
                           Domain::UseCases::Achievements::IAchievementsRewardsUseCase& rewardUseCase,
                           Domain::Services::Debug::IDebugService& debugService)
        : _viewModel(viewModel), _achievementRewardUseCase(rewardUseCase), _debugService(debugService) {
        (void)windowService;
        _disposables.push_back(
            _viewModel.CurrentAchievement->Subscribe([this](int id) { OnAchievementChange(id); }));
    }
    ~AchievementsController() override { Dispose(); }

    void OnAchievementChange(int id) {
        _viewModel.CleanRewards->Execute();
        _achievementRewardUseCase.CreateRewards(id).Forget();
    }
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

private:
    AchievementsViewModel& _viewModel;
    Domain::UseCases::Achievements::IAchievementsRewardsUseCase& _achievementRewardUseCase;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
    std::vector<platform::reactive::Disposable> _disposables;
};

// A tapped slot selects its entry in the list window.
class AchievementSlotController final : public platform::di::IDisposable {
public:
    AchievementSlotController(AchievementSlotViewModel& viewModel, AchievementsPresenter& presenter,
                              Domain::Services::Debug::IDebugService& debug)
        : _viewModel(viewModel), _achivementsPresenter(presenter), _debug(debug) {
        _disposables.push_back(
            _viewModel.achievementSelected->Subscribe([this](int id) { selectedAchievement(id); }));
    }
    ~AchievementSlotController() override { Dispose(); }
    void selectedAchievement(int id) { _achivementsPresenter.changeRewards(id); }
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

private:
    AchievementSlotViewModel& _viewModel;
    AchievementsPresenter& _achivementsPresenter;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debug;
    std::vector<platform::reactive::Disposable> _disposables;
};

// The slot presenter's window operations do nothing (nothing opens a slot as a window); it stays
// registered for the life of the window service's entry.
class AchievementSlotPresenter final : public Domain::Services::WindowService::IShowView,
                                       public Domain::Services::WindowService::IHideView {
public:
    AchievementSlotPresenter(AchievementsViewModel& viewModel,
                             Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        _windowService.AddShow<AchievementSlotPresenter>(*this);
        _windowService.AddHide<AchievementSlotPresenter>(*this);
    }
    ~AchievementSlotPresenter() override {
        _windowService.RemoveShow<AchievementSlotPresenter>();
        _windowService.RemoveHide<AchievementSlotPresenter>();
    }
    void Show() override {}
    void Hide() override {}
    void updateProgress() {}

private:
    [[maybe_unused]] AchievementsViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
};

}  // namespace Corvel::InterfacesAdapters::Achievements

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementsPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::AchievementsViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Achievements::IAchievementsUseCase>;
};
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementsController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::AchievementsViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::Achievements::IAchievementsRewardsUseCase,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementSlotController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::AchievementSlotViewModel,
                                    Corvel::InterfacesAdapters::Achievements::AchievementsPresenter,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementSlotPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::AchievementsViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
