#pragma once

// The level selector's presenter.

#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/LevelSelector/LevelSelectSolvaneModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::LevelSelector {

// Not a window: the level selector is the whole scene. Main thread only.
class LevelSelectorSolvanePresenter final : public platform::di::IDisposable {
public:
    LevelSelectorSolvanePresenter(LevelSelectSolvaneModel& viewModel,
                                  Domain::DataAccess::ILevelDataAccess& levelDataAccess,
                                  Domain::Services::Debug::IDebugService& debugService);
    ~LevelSelectorSolvanePresenter() override { Dispose(); }

    // Builds the list (one CreateWorld per world, then one CreateLevel per level with its lock state),
    // shows the advertisement button while the level count exceeds the highest unlocked index, and
    // preselects the highest unlocked level; only when the catalogue forbids the magic unlock and that
    // level is the highest reached with Normal points does it preselect the highest unlocked level with
    // Hard points and switch to Hard.
    void CreateLevelSelect();
    // A level selection or a difficulty change shows the points and mission text of the current level at
    // the current difficulty.
    void SelectLevel(int level);
    void SelectDifficulty(Shared::SolvaneLevelDifficulty difficulty);
    void Dispose() override;

private:
    LevelSelectSolvaneModel& _viewModel;
    Domain::DataAccess::ILevelDataAccess& _levelDataAccess;
    Domain::Services::Debug::IDebugService& _debugService;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::LevelSelector

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::LevelSelector::LevelSelectorSolvanePresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel,
                                    platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                                     Corvel::Shared::InjectionReferences::LevelDataService>,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
