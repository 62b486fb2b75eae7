#pragma once

// The window classes of a progress list (achievements, daily missions), for a family's List
// description (see AchievementsPresenter.h and DailyMissionsPresenter.h).

#include <string>
#include <typeinfo>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Achievements {

// The list window's presenter. List gives its view models, use-case ports, line type, the view-model
// members it drives and its log lines. Each family names its own classes on top of these; Self is
// that class, under whose type the window registers with the window service (withdrawn when
// disposed). The first Show builds the slots from the use case's list (later ones only show the
// window).
template <class Self, class List>
class ProgressListPresenter : public Domain::Services::WindowService::IShowView,
                              public Domain::Services::WindowService::IHideView,
                              public platform::di::IDisposable {
    using ViewModel = typename List::ViewModel;
    using ReadPort = typename List::ReadPort;

public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<ViewModel, Domain::Services::WindowService::IWindowService,
                                          Domain::Services::Debug::IDebugService, ReadPort>;

    ProgressListPresenter(ViewModel& viewModel,
                          Domain::Services::WindowService::IWindowService& windowService,
                          Domain::Services::Debug::IDebugService& debug, ReadPort& useCase)
        : _viewModel(viewModel), _windowService(windowService), _debug(debug), _useCase(useCase) {
        _windowService.AddShowType(typeid(Self), *this);
        _windowService.AddHideType(typeid(Self), *this);
    }
    ~ProgressListPresenter() override { Dispose(); }

    void Show() override {
        _viewModel.Visible->SetValue(true);
        _debug.Log(List::ShowingLog);
        if (_hasBeenGenerated) return;
        (_viewModel.*List::Clear)->Execute();
        if (List::ClearingLog != nullptr) _debug.Log(List::ClearingLog);
        std::vector<typename List::Item> items;
        for (const auto* record : List::Records(_useCase)) {
            items.emplace_back(record->_id, record->_description, record->_currentRepetitions,
                               record->_repetitions, record->_currentCompleted, record->_completed,
                               record->_icon);
        }
        (_viewModel.*List::Create)->Execute(items);
        _hasBeenGenerated = true;
    }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    // Selects an entry.
    void changeRewards(int id) {
        if (id == (_viewModel.*List::Current)->Value()) return;
        (_viewModel.*List::Current)->SetValue(id);
    }
    // Routes a finished reward box to its holder by the reward id: "Gem" to the cubes holder and "Cube"
    // to the gems holder (the two are crossed), "EpicShard" and "RareShard" to their own; any other box
    // stays unplaced.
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
        _windowService.template RemoveHide<Self>();
        _windowService.template RemoveShow<Self>();
    }

private:
    ViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Debug::IDebugService& _debug;
    bool _hasBeenGenerated = false;
    ReadPort& _useCase;
    bool _registered = true;
};

// Replaces the shown reward boxes with those of the selected entry (a selection of -1 or of an id
// without rewards shows none); the reward use case is started, not awaited.
template <class List>
class ProgressListController : public platform::di::IDisposable {
    using ViewModel = typename List::ViewModel;
    using RewardsPort = typename List::RewardsPort;

public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<ViewModel, Domain::Services::WindowService::IWindowService,
                                          RewardsPort, Domain::Services::Debug::IDebugService>;

    ProgressListController(ViewModel& viewModel,
                           Domain::Services::WindowService::IWindowService& windowService,
                           RewardsPort& rewardUseCase, Domain::Services::Debug::IDebugService& debugService)
        : _viewModel(viewModel), _rewardUseCase(rewardUseCase), _debugService(debugService) {
        (void)windowService;
        _disposables.push_back(
            (_viewModel.*List::Current)->Subscribe([this](int id) { OnSelectionChange(id); }));
    }
    ~ProgressListController() override { Dispose(); }

    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

protected:
    void OnSelectionChange(int id) {
        _viewModel.CleanRewards->Execute();
        _rewardUseCase.CreateRewards(id).Forget();
    }

private:
    ViewModel& _viewModel;
    RewardsPort& _rewardUseCase;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
    std::vector<platform::reactive::Disposable> _disposables;
};

// A tapped slot selects its entry in the list window.
template <class List, class Presenter>
class ProgressSlotController : public platform::di::IDisposable {
    using SlotViewModel = typename List::SlotViewModel;

public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<SlotViewModel, Presenter, Domain::Services::Debug::IDebugService>;

    ProgressSlotController(SlotViewModel& viewModel, Presenter& presenter,
                           Domain::Services::Debug::IDebugService& debug)
        : _viewModel(viewModel), _presenter(presenter), _debug(debug) {
        _disposables.push_back((_viewModel.*List::Selected)->Subscribe([this](int id) { Select(id); }));
    }
    ~ProgressSlotController() override { Dispose(); }

    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

protected:
    void Select(int id) { _presenter.changeRewards(id); }

private:
    SlotViewModel& _viewModel;
    Presenter& _presenter;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debug;
    std::vector<platform::reactive::Disposable> _disposables;
};

// The slot presenter's window operations do nothing (nothing opens a slot as a window); it stays
// registered for the life of the window service's entry.
template <class Self, class List>
class ProgressSlotPresenter : public Domain::Services::WindowService::IShowView,
                              public Domain::Services::WindowService::IHideView {
    using ViewModel = typename List::ViewModel;

public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<ViewModel, Domain::Services::WindowService::IWindowService>;

    ProgressSlotPresenter(ViewModel& viewModel,
                          Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        _windowService.AddShowType(typeid(Self), *this);
        _windowService.AddHideType(typeid(Self), *this);
    }
    ~ProgressSlotPresenter() override {
        _windowService.template RemoveShow<Self>();
        _windowService.template RemoveHide<Self>();
    }
    void Show() override {}
    void Hide() override {}
    void updateProgress() {}

private:
    [[maybe_unused]] ViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
};

}  // namespace Corvel::InterfacesAdapters::Achievements
