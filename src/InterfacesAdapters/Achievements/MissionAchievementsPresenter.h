/*
 * Switches between the achievements and daily missions lists inside one tab window. A view
 * executes ShowAchievements or ShowDailyMissions on the view model; the controller, subscribed to
 * both, opens the matching list by its presenter type and hides the other. The presenter only
 * toggles the visibility of the tab window itself and has no part in switching lists. Both classes
 * undo their registrations or subscriptions in Dispose, which their destructors also call.
 */
#pragma once

// The missions tab window (achievements and daily missions): its view model (Visible starts
// false), the presenter registered with the window service under its own type, and the controller
// of the two tabs. A tab opens its list through the window service and hides the other list
// directly, without taking it off the back stack.

#include <memory>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Achievements/AchievementsPresenter.h"
#include "InterfacesAdapters/Achievements/DailyMissionsPresenter.h"
#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Achievements {

class MissionAchievementsViewModel final : public GenericContainers::ViewModel {
public:
    // Carries no payload: the choice of tab lies in which command is executed, and the view model
    // does not record which tab is open.
    std::shared_ptr<platform::reactive::ReactiveCommand<>> ShowAchievements =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> ShowDailyMissions =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

protected:
    // Compares the identity of the two commands, so separately constructed view models are
    // unequal. The caller must ensure that other is of this type, since static_cast does not check
    // it.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const MissionAchievementsViewModel&>(other);
        return ShowAchievements == o.ShowAchievements && ShowDailyMissions == o.ShowDailyMissions;
    }
};

class MissionAchievementsPresenter final : public Domain::Services::WindowService::IShowView,
                                           public Domain::Services::WindowService::IHideView,
                                           public platform::di::IDisposable {
public:
    MissionAchievementsPresenter(MissionAchievementsViewModel& viewModel,
                                 Domain::Services::WindowService::IWindowService& windowService,
                                 Domain::Services::Debug::IDebugService& debug)
        : _viewModel(viewModel), _windowService(windowService), _debug(debug) {
        // Hands the service a reference to this object, keyed by type. The object must therefore
        // stay at its address until Dispose withdraws both entries, and the window service must
        // outlive it.
        _windowService.AddShow<MissionAchievementsPresenter>(*this);
        _windowService.AddHide<MissionAchievementsPresenter>(*this);
    }
    // Covers the case where nobody called Dispose earlier. The class is final, so the virtual call
    // made during destruction reaches the override below.
    ~MissionAchievementsPresenter() override { Dispose(); }
    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    void Dispose() override {
        // The flag lets Dispose run twice, for instance explicitly and then from the destructor,
        // while the entries are withdrawn only once. Without it the second call would remove by
        // type again, whichever object was registered under that type by then.
        if (!_registered) return;
        _registered = false;
        _windowService.RemoveHide<MissionAchievementsPresenter>();
        _windowService.RemoveShow<MissionAchievementsPresenter>();
    }

private:
    MissionAchievementsViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debug;
    bool _registered = true;
};

// Needs the concrete presenters because it calls Hide on them directly, whereas opening goes
// through the window service by type.
class MissionAchievementsController final : public platform::di::IDisposable {
public:
    MissionAchievementsController(Domain::Services::Debug::IDebugService& debug,
                                  MissionAchievementsViewModel& viewModel,
                                  DailyMissionsPresenter& dailyPresenter,
                                  AchievementsPresenter& achievementPresenter,
                                  Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel),
          _missionsPresenter(dailyPresenter),
          _achievementsPresenter(achievementPresenter),
          _windowService(windowService),
          _debugService(debug) {
        // The handlers capture this, so the returned Disposables are kept and released in Dispose;
        // a subscription that outlived the controller would call into a destroyed object.
        _disposables.push_back(_viewModel.ShowAchievements->Subscribe([this] { enableAchievements(); }));
        _disposables.push_back(_viewModel.ShowDailyMissions->Subscribe([this] { enableDailyMission(); }));
    }
    ~MissionAchievementsController() override { Dispose(); }

    void enableAchievements() {
        // The template argument has to be the class that registered itself through typeid(Self) in
        // ProgressListPresenter. The first opening also builds the slots; later ones just show
        // them again.
        _windowService.ShowWindow<AchievementsPresenter>();
        // Sets only Visible to false on the other list. Its slots and selection remain, so
        // returning to that tab shows them without rebuilding.
        _missionsPresenter.Hide();
    }
    // Mirror of enableAchievements. Neither method checks which tab is open, so repeating a tab
    // command shows the same list and hides the other once more.
    void enableDailyMission() {
        _windowService.ShowWindow<DailyMissionsPresenter>();
        _achievementsPresenter.Hide();
    }
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        // Emptying the vector makes a second Dispose, such as the one from the destructor, loop
        // over nothing.
        _disposables.clear();
    }

private:
    MissionAchievementsViewModel& _viewModel;
    DailyMissionsPresenter& _missionsPresenter;
    AchievementsPresenter& _achievementsPresenter;
    Domain::Services::WindowService::IWindowService& _windowService;
    std::vector<platform::reactive::Disposable> _disposables;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::InterfacesAdapters::Achievements

// Written out by hand, as these classes have no InjectArgs to forward; the list must follow the
// constructor parameters in order: view model, window service, debug service.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::MissionAchievementsPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::MissionAchievementsViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
// The debug service comes first here, unlike in the presenter's list. Naming both list presenters
// makes them dependencies of this controller, so they are constructed, and thus registered with
// the window service, before it.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::MissionAchievementsController> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::InterfacesAdapters::Achievements::MissionAchievementsViewModel,
                                    Corvel::InterfacesAdapters::Achievements::DailyMissionsPresenter,
                                    Corvel::InterfacesAdapters::Achievements::AchievementsPresenter,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
