#pragma once

// The daily missions list window's presenter, registered with the window service under its own type
// (withdrawn when disposed). The first Show builds the slots from the use case's list (later ones
// only show the window); changeRewards selects an entry; addToContainer routes a finished reward
// box to its holder by the reward id: "Gem" to the cubes holder and "Cube" to the gems holder (the
// two are crossed), "EpicShard" and "RareShard" to their own; any other box stays unplaced.

#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsRewardsUseCase.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsUseCase.h"
#include "InterfacesAdapters/Achievements/DailyMissionsViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Achievements {

class DailyMissionsPresenter final : public Domain::Services::WindowService::IShowView,
                                     public Domain::Services::WindowService::IHideView,
                                     public platform::di::IDisposable {
public:
    DailyMissionsPresenter(DailyMissionsViewModel& viewModel,
                           Domain::Services::WindowService::IWindowService& windowService,
                           Domain::Services::Debug::IDebugService& debug,
                           Domain::UseCases::DailyMissions::IDailyMissionsUseCase& useCase)
        : _viewModel(viewModel),
          _windowService(windowService),
          _debug(debug),
          _dailyMissionsUseCase(useCase) {
        _windowService.AddShow<DailyMissionsPresenter>(*this);
        _windowService.AddHide<DailyMissionsPresenter>(*this);
    }
    ~DailyMissionsPresenter() override { Dispose(); }

    void Show() override {
        _viewModel.Visible->SetValue(true);
        _debug.Log("Showing Daily Missions");
        if (_hasBeenGenerated) return;
        _viewModel.ClearDailyMissions->Execute();
        std::vector<Shared::DailyMissionItemData> items;
        for (const auto* record : _dailyMissionsUseCase.getDailyMissions()) {
            items.emplace_back(record->_id, record->_description, record->_currentRepetitions,
                               record->_repetitions, record->_currentCompleted, record->_completed,
                               record->_icon);
        }
        _viewModel.CreateDailyMissions->Execute(items);
        _hasBeenGenerated = true;
    }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    void changeRewards(int id) {
        if (id == _viewModel.CurrentDailyMission->Value()) return;
        _viewModel.CurrentDailyMission->SetValue(id);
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
        _windowService.RemoveHide<DailyMissionsPresenter>();
        _windowService.RemoveShow<DailyMissionsPresenter>();
    }

private:
    DailyMissionsViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Debug::IDebugService& _debug;
    bool _hasBeenGenerated = false;
    Domain::UseCases::DailyMissions::IDailyMissionsUseCase& _dailyMissionsUseCase;
    bool _registered = true;
};

// Replaces the shown reward boxes with those of the selected entry (a selection of -1 or of an id
// without rewards shows none); the reward use case is started, not awaited.
class DailyMissionsController final : public platform::di::IDisposable {
public:
    DailyMissionsController(DailyMissionsViewModel& viewModel,
                            Domain::Services::WindowService::IWindowService& windowService,
                            Domain::UseCases::DailyMissions::IDailyMissionsRewardsUseCase& rewardUseCase,
                            Domain::Services::Debug::IDebugService& debugService)
        : _viewModel(viewModel), _dailyMissionsRewardUseCase(rewardUseCase), _debugService(debugService) {
        (void)windowService;
        _disposables.push_back(
            _viewModel.CurrentDailyMission->Subscribe([this](int id) { OnDailyMissionChange(id); }));
    }
    ~DailyMissionsController() override { Dispose(); }

    void OnDailyMissionChange(int id) {
        _viewModel.CleanRewards->Execute();
        _dailyMissionsRewardUseCase.CreateRewards(id).Forget();
    }
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

private:
    DailyMissionsViewModel& _viewModel;
    Domain::UseCases::DailyMissions::IDailyMissionsRewardsUseCase& _dailyMissionsRewardUseCase;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
    std::vector<platform::reactive::Disposable> _disposables;
};

// A tapped slot selects its entry in the list window.
class DailyMissionsSlotController final : public platform::di::IDisposable {
public:
    DailyMissionsSlotController(DailyMissionsSlotViewModel& viewModel, DailyMissionsPresenter& presenter,
                                Domain::Services::Debug::IDebugService& debug)
        : _viewModel(viewModel), _dailyMissionsPresenter(presenter), _debug(debug) {
        _disposables.push_back(
            _viewModel.dailyMissionSelected->Subscribe([this](int id) { selectedDailyMission(id); }));
    }
    ~DailyMissionsSlotController() override { Dispose(); }
    void selectedDailyMission(int id) { _dailyMissionsPresenter.changeRewards(id); }
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

private:
    DailyMissionsSlotViewModel& _viewModel;
    DailyMissionsPresenter& _dailyMissionsPresenter;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debug;
    std::vector<platform::reactive::Disposable> _disposables;
};

// The slot presenter's window operations do nothing (nothing opens a slot as a window); it stays
// registered for the life of the window service's entry.
class DailyMissionsSlotPresenter final : public Domain::Services::WindowService::IShowView,
                                         public Domain::Services::WindowService::IHideView {
public:
    DailyMissionsSlotPresenter(DailyMissionsViewModel& viewModel,
                               Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        _windowService.AddShow<DailyMissionsSlotPresenter>(*this);
        _windowService.AddHide<DailyMissionsSlotPresenter>(*this);
    }
    ~DailyMissionsSlotPresenter() override {
        _windowService.RemoveShow<DailyMissionsSlotPresenter>();
        _windowService.RemoveHide<DailyMissionsSlotPresenter>();
    }
    void Show() override {}
    void Hide() override {}
    void updateProgress() {}

private:
    [[maybe_unused]] DailyMissionsViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
};

}  // namespace Corvel::InterfacesAdapters::Achievements

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::DailyMissionsViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::DailyMissions::IDailyMissionsUseCase>;
};
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::DailyMissionsViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::DailyMissions::IDailyMissionsRewardsUseCase,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsSlotController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::DailyMissionsSlotViewModel,
                                    Corvel::InterfacesAdapters::Achievements::DailyMissionsPresenter,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsSlotPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::DailyMissionsViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
