#include "Installers/Registration/RegisterProgressionComponents.h"

#include "Installers/AchievementsInstaller.h"
#include "Installers/LevelSelect.h"
#include "View/UI/Achivements/AchievementsView.h"
#include "View/UI/Achivements/RewardBoxView.h"
#include "View/MissionCompleteView.h"
#include "View/UI/DailyMissions/DailyMissionsView.h"
#include "View/UI/DailyReward/LogRewardView.h"
#include "View/UI/LevelSelector/LevelComponent.h"
#include "View/UI/LevelSelector/LevelSelectSolvaneView.h"
#include "View/UI/LevelSelector/WorldComponent.h"
#include "View/UI/MissionsAchievementsContainer/MissionAchievementsView.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterProgressionComponents(platform::engine::ComponentRegistry& r) {
    r.Register<LevelSelect>("LevelSelect");
    r.Register<AchievementsInstaller>("AchievementsInstaller").Field("AchievementsData", &AchievementsInstaller::AchievementsData);

    namespace ls = View::UI::LevelSelector;
    using V = ls::LevelSelectSolvaneView;
    r.Register<V>("LevelSelectSolvaneView")
        .Field("_worldTemplate", &V::_worldTemplate)
        .Field("_levelTemplate", &V::_levelTemplate)
        .Field("_worldsParent", &V::_worldsParent)
        .Field("_selectedLevel", &V::_selectedLevel)
        .Field("_scoreText", &V::_scoreText)
        .Field("_missionText", &V::_missionText)
        .Field("_stars", &V::_stars)
        .Field("_scrollRect", &V::_scrollRect)
        .Field("_playButton", &V::_playButton)
        .Field("_homeButton", &V::_homeButton)
        .Field("_adButton", &V::_adButton)
        .Field("_easyButton", &V::_easyButton)
        .Field("_normalButton", &V::_normalButton)
        .Field("_hardButton", &V::_hardButton)
        .Field("_defaultColor", &V::_defaultColor)
        .Field("_selectedColor", &V::_selectedColor)
        .Field("_allowScroll", &V::_allowScroll)
        .Field("_background", &V::_background)
        .Field("_easyColor", &V::_easyColor)
        .Field("_normalColor", &V::_normalColor)
        .Field("_hardColor", &V::_hardColor);
    r.Register<ls::LevelComponent>("LevelComponent")
        .Field("_levelName", &ls::LevelComponent::_levelName)
        .Field("actionButton", &ls::LevelComponent::actionButton)
        .Field("_lockedImage", &ls::LevelComponent::_lockedImage)
        .Field("_defaultColor", &ls::LevelComponent::_defaultColor)
        .Field("_selectedColor", &ls::LevelComponent::_selectedColor);
    r.Register<ls::WorldComponent>("WorldComponent")
        .Field("_worldName", &ls::WorldComponent::_worldName)
        .Field("_levelParent", &ls::WorldComponent::_levelParent);

    namespace ach = View::UI::Achivements;
    r.Register<ach::RewardBoxView>("RewardBoxView")
        .Field("_rewardIcon", &ach::RewardBoxView::_rewardIcon)
        .Field("_rewardAmount", &ach::RewardBoxView::_rewardAmount);
    r.Register<ach::AchievementsSlotView>("AchievementsSlotView")
        .Field("_slotButton", &ach::AchievementsSlotView::_slotButton)
        .Field("_achievementDescription", &ach::AchievementsSlotView::_achievementDescription)
        .Field("_icon", &ach::AchievementsSlotView::_icon)
        .Field("_repetitions", &ach::AchievementsSlotView::_repetitions)
        .Field("_completed", &ach::AchievementsSlotView::_completed)
        .Field("_CubesIcon", &ach::AchievementsSlotView::_CubesIcon)
        .Field("id", &ach::AchievementsSlotView::id);
    r.Register<ach::AchievementsView>("AchievementsView")
        .Field("_itemContainer", &ach::AchievementsView::_itemContainer)
        .Field("_achievementsItem", &ach::AchievementsView::_achievementsItem)
        .Field("_CubesIcon", &ach::AchievementsView::_CubesIcon)
        .Field("_GemsIcon", &ach::AchievementsView::_GemsIcon)
        .Field("_StarsIcon", &ach::AchievementsView::_StarsIcon)
        .Field("_SimIcon", &ach::AchievementsView::_SimIcon)
        .Field("_AmmoIcon", &ach::AchievementsView::_AmmoIcon);
    using DMV = View::UI::DailyMissions::DailyMissionsView;
    r.Register<DMV>("DailyMissionsView")
        .Field("_DailyMissionItem", &DMV::_DailyMissionItem)
        .Field("_ContainerItems", &DMV::_ContainerItems)
        .Field("_CubesIcon", &DMV::_CubesIcon)
        .Field("_GemsIcon", &DMV::_GemsIcon)
        .Field("_StarsIcon", &DMV::_StarsIcon)
        .Field("_SimIcon", &DMV::_SimIcon)
        .Field("_AmmoIcon", &DMV::_AmmoIcon);
    namespace dr = View::UI::DailyReward;
    r.Register<dr::LogBoxView>("LogBoxView")
        .Field("_amount", &dr::LogBoxView::_amount)
        .Field("_rewardImage", &dr::LogBoxView::_rewardImage)
        .Field("_day", &dr::LogBoxView::_day);
    r.Register<dr::LogRewardView>("LogRewardView")
        .Field("_logBoxRewards", &dr::LogRewardView::_logBoxRewards)
        .Field("_boxTemplate", &dr::LogRewardView::_boxTemplate)
        .Field("_boxParent", &dr::LogRewardView::_boxParent)
        .Field("_claimButton", &dr::LogRewardView::_claimButton);
    using MCV = View::MissionCompleteView;
    r.Register<MCV>("MissionCompleteView")
        .Field("_playAgainButton", &MCV::_playAgainButton)
        .Field("_continueButton", &MCV::_continueButton)
        .Field("_homeButton", &MCV::_homeButton)
        .Field("killScoreText", &MCV::killScoreText)
        .Field("headshotScoreText", &MCV::headshotScoreText)
        .Field("difficultyScoreText", &MCV::difficultyScoreText)
        .Field("NoDeathScoreText", &MCV::NoDeathScoreText)
        .Field("collectableScoreText", &MCV::collectableScoreText)
        .Field("totalScoreText", &MCV::totalScoreText)
        .Field("collectableText", &MCV::collectableText);
    using MAV = View::UI::MissionsAchievementsContainer::MissionAchievementsView;
    r.Register<MAV>("MissionAchievementsView")
        .Field("_achievementsButton", &MAV::_achievementsButton)
        .Field("_dailyMissionButton", &MAV::_dailyMissionButton);
}

}  // namespace Corvel::Root::Installers
