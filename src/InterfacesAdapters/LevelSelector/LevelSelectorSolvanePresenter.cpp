/*
 * Fills the level selector and keeps its points and mission text in step with the selection.
 * Initialize starts the list build, which ends by setting SelectLevel and sometimes
 * SelectDifficulty. Both properties are also subscribed to here, so a preselection passes through
 * the same handlers as a player's choice. The level data access must be ready before construction,
 * because subscribing replays the current values.
 */
#include "InterfacesAdapters/LevelSelector/LevelSelectorSolvanePresenter.h"

#include <string>

#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::LevelSelector {

using Shared::Helpers;
using Shared::SolvaneLevelDifficulty;

LevelSelectorSolvanePresenter::LevelSelectorSolvanePresenter(
    LevelSelectSolvaneModel& viewModel, Domain::DataAccess::ILevelDataAccess& levelDataAccess,
    Domain::Services::Debug::IDebugService& debugService)
    : _viewModel(viewModel), _levelDataAccess(levelDataAccess), _debugService(debugService) {
    _disposables.push_back(_viewModel.Initialize->Subscribe([this] { CreateLevelSelect(); }));
    // With the model at its initial values, the replay runs SelectLevel(0) right here, before
    // Initialize has built any list.
    _disposables.push_back(_viewModel.SelectLevel->Subscribe([this](int level) { SelectLevel(level); }));
    _disposables.push_back(
        _viewModel.SelectDifficulty->Subscribe([this](SolvaneLevelDifficulty d) { SelectDifficulty(d); }));
}

void LevelSelectorSolvanePresenter::Dispose() {
    for (auto& subscription : _disposables)
        subscription.Dispose();
    // Emptying the list makes a second call do nothing, which matters because the destructor calls
    // Dispose again.
    _disposables.clear();
}

void LevelSelectorSolvanePresenter::CreateLevelSelect() {
    // Runs on across worlds and is not reset: worlds of 3 and 2 levels get indices 0 to 2 and 3 to
    // 4, and the loops leave it at 5, the total count.
    int index = 0;
    for (int world = 0; world < _levelDataAccess.GetWorldsCount(); ++world) {
        _viewModel.CreateWorld->Execute(_levelDataAccess.GetWorldName(world));
        for (int level = 0; level < _levelDataAccess.GetLevelsCount(world); ++level) {
            _viewModel.CreateLevel->Execute({index, _levelDataAccess.IsLevelUnlocked(index)});
            ++index;
        }
    }
    const int highestUnlocked = _levelDataAccess.GetHighestUnlockedLevel();
    _debugService.Log(Helpers::Yellow("Highest Unlocked Level " + std::to_string(highestUnlocked)));
    _debugService.Log(Helpers::Yellow("Total Level Count " + std::to_string(index)));
    _viewModel.ShowAdButton->SetValue(index > highestUnlocked);

    const int highest = _levelDataAccess.GetHighestLevel();
    const int normalPoints = _levelDataAccess.GetLevelPoints(highestUnlocked, SolvaneLevelDifficulty::Normal);
    // With the highest level at 4, an unlocked level of 3 stops here. An unlocked level of 4 with
    // 30 Normal points goes on to Hard, provided GetMagicUnlock is false.
    if (highestUnlocked < highest || normalPoints <= 0 || _levelDataAccess.GetMagicUnlock()) {
        // If this equals the value already held, no handler runs and the points and text from the
        // constructor's replay stay.
        _viewModel.SelectLevel->SetValue(_levelDataAccess.GetHighestUnlockedLevel());
        return;
    }
    _debugService.Log(Helpers::Red("IS HARD"));
    // The level goes first, so when the difficulty changes as well, its handler runs last and
    // reads the points again for the final pair.
    _viewModel.SelectLevel->SetValue(_levelDataAccess.GetHighestUnlockedLevelHard());
    _viewModel.SelectDifficulty->SetValue(SolvaneLevelDifficulty::Hard);
}

void LevelSelectorSolvanePresenter::SelectLevel(int level) {
    _viewModel.Points->SetValue(_levelDataAccess.GetLevelPoints(level));
    _viewModel.MissionText->SetValue(_levelDataAccess.GetMissionTextCurrentLevel());
}

void LevelSelectorSolvanePresenter::SelectDifficulty(SolvaneLevelDifficulty difficulty) {
    (void)difficulty;
    // The argument is unused: both reads depend on the data access already holding the new
    // difficulty.
    _viewModel.Points->SetValue(_levelDataAccess.GetCurrentLevelPoints());
    _viewModel.MissionText->SetValue(_levelDataAccess.GetMissionTextCurrentLevel());
}

}  // namespace Corvel::InterfacesAdapters::LevelSelector
