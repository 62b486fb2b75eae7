/*
 * Registers the level selector, achievements, daily missions, daily rewards, mission-complete and
 * reward-screen classes as scene components. The names go into the registry that the caller passes
 * in, one string for each class and no duplicate test. Local aliases shorten the nested view
 * namespaces and leave no trace in the strings.
 */
#include "Installers/Registration/RegisterProgressionComponents.h"

#include "Installers/AchievementsInstaller.h"
#include "Installers/LevelSelect.h"
#include "View/MissionCompleteView.h"
#include "View/UI/Achivements/AchievementsView.h"
#include "View/UI/Achivements/RewardBoxView.h"
#include "View/UI/DailyMissions/DailyMissionsView.h"
#include "View/UI/DailyReward/LogRewardView.h"
#include "View/UI/LevelSelector/LevelComponent.h"
#include "View/UI/LevelSelector/LevelSelectSolvaneView.h"
#include "View/UI/LevelSelector/WorldComponent.h"
#include "View/UI/MissionsAchievementsContainer/MissionAchievementsView.h"
#include "View/UI/RewardScreen/RewardScreenLayoutView.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterProgressionComponents(platform::engine::ComponentRegistry& r) {
    // This class and AchievementsInstaller are looked up from the Installers namespace outwards,
    // unlike the views below, which are qualified through View.
    r.Register<LevelSelect>("LevelSelect");
    r.Register<AchievementsInstaller>("AchievementsInstaller");

    namespace ls = View::UI::LevelSelector;
    r.Register<ls::LevelSelectSolvaneView>("LevelSelectSolvaneView");
    r.Register<ls::LevelComponent>("LevelComponent");
    r.Register<ls::WorldComponent>("WorldComponent");

    namespace ach = View::UI::Achivements;
    // The namespace is spelled Achivements while two of the class names use Achievements. The
    // strings follow the class names, not the namespace.
    r.Register<ach::RewardBoxView>("RewardBoxView");
    r.Register<ach::AchievementsSlotView>("AchievementsSlotView");
    r.Register<ach::AchievementsView>("AchievementsView");
    r.Register<View::UI::DailyMissions::DailyMissionsView>("DailyMissionsView");
    namespace dr = View::UI::DailyReward;
    r.Register<dr::LogBoxView>("LogBoxView");
    r.Register<dr::LogRewardView>("LogRewardView");
    r.Register<View::MissionCompleteView>("MissionCompleteView");
    namespace rsn = View::UI::RewardScreen;
    // Both reward-screen variants are registered side by side under separate strings, so this
    // function does not choose between them.
    r.Register<rsn::RewardScreenView>("RewardScreenView");
    r.Register<rsn::RewardScreenTessikStyleView>("RewardScreenTessikStyleView");
    r.Register<View::UI::MissionsAchievementsContainer::MissionAchievementsView>("MissionAchievementsView");
}

}  // namespace Corvel::Root::Installers
