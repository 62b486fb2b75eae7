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
    r.Register<LevelSelect>("LevelSelect");
    r.Register<AchievementsInstaller>("AchievementsInstaller")
        .Field("AchievementsData", &AchievementsInstaller::AchievementsData);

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
    namespace rsn = View::UI::RewardScreen;
    r.Register<rsn::RewardScreenView>("RewardScreenView")
        .Field("_levelText", &rsn::RewardScreenView::_levelText)
        .Field("_worldText", &rsn::RewardScreenView::_worldText)
        .Field("_userEntrysDay", &rsn::RewardScreenView::_userEntrysDay)
        .Field("_userEntrysWeek", &rsn::RewardScreenView::_userEntrysWeek)
        .Field("_userEntrysAll", &rsn::RewardScreenView::_userEntrysAll)
        .Field("_cubesNumber", &rsn::RewardScreenView::_cubesNumber)
        .Field("_weaponImage", &rsn::RewardScreenView::_weaponImage)
        .Field("_weaponRarityText", &rsn::RewardScreenView::_weaponRarityText)
        .Field("_listRewards", &rsn::RewardScreenView::_listRewards)
        .Field("_levelTextReward", &rsn::RewardScreenView::_levelTextReward)
        .Field("_difficultReward", &rsn::RewardScreenView::_difficultReward)
        .Field("_rewardRowTemplate", &rsn::RewardScreenView::_rewardRowTemplate)
        .Field("_RestartButton", &rsn::RewardScreenView::_RestartButton)
        .Field("_ContinueButton", &rsn::RewardScreenView::_ContinueButton)
        .Field("_dailyLeaderboard", &rsn::RewardScreenView::_dailyLeaderboard)
        .Field("_weekLeaderboard", &rsn::RewardScreenView::_weekLeaderboard)
        .Field("_allLeaderboard", &rsn::RewardScreenView::_allLeaderboard)
        .Field("_leaderboard", &rsn::RewardScreenView::_leaderboard)
        .Field("_rewardColumn", &rsn::RewardScreenView::_rewardColumn)
        .Field("_cubeIcon", &rsn::RewardScreenView::_cubeIcon)
        .Field("_gemIcon", &rsn::RewardScreenView::_gemIcon)
        .Field("_energyIcon", &rsn::RewardScreenView::_energyIcon)
        .Field("_handGun", &rsn::RewardScreenView::_handGun)
        .Field("_starPanel_OneStar", &rsn::RewardScreenView::_starPanel_OneStar)
        .Field("_starPanel_TwoStar", &rsn::RewardScreenView::_starPanel_TwoStar)
        .Field("_starPanel_ThreeStar", &rsn::RewardScreenView::_starPanel_ThreeStar)
        .Field("_emptyStarIconBig", &rsn::RewardScreenView::_emptyStarIconBig)
        .Field("_fullStarIconBig", &rsn::RewardScreenView::_fullStarIconBig)
        .Field("_rewardPanel_oneStart", &rsn::RewardScreenView::_rewardPanel_oneStart)
        .Field("_rewardPanel_twoStart", &rsn::RewardScreenView::_rewardPanel_twoStart)
        .Field("_rewardPanel_threeStart", &rsn::RewardScreenView::_rewardPanel_threeStart)
        .Field("_emptyStartRewardIcon", &rsn::RewardScreenView::_emptyStartRewardIcon)
        .Field("_fullStartRewardIcon", &rsn::RewardScreenView::_fullStartRewardIcon)
        .Field("_fillTimeBar", &rsn::RewardScreenView::_fillTimeBar)
        .Field("_handleBar", &rsn::RewardScreenView::_handleBar);
    r.Register<rsn::RewardScreenTessikStyleView>("RewardScreenTessikStyleView")
        .Field("_levelText", &rsn::RewardScreenTessikStyleView::_levelText)
        .Field("_worldText", &rsn::RewardScreenTessikStyleView::_worldText)
        .Field("_userEntrysDay", &rsn::RewardScreenTessikStyleView::_userEntrysDay)
        .Field("_userEntrysWeek", &rsn::RewardScreenTessikStyleView::_userEntrysWeek)
        .Field("_userEntrysAll", &rsn::RewardScreenTessikStyleView::_userEntrysAll)
        .Field("_cubesNumber", &rsn::RewardScreenTessikStyleView::_cubesNumber)
        .Field("_weaponImage", &rsn::RewardScreenTessikStyleView::_weaponImage)
        .Field("_weaponRarityText", &rsn::RewardScreenTessikStyleView::_weaponRarityText)
        .Field("_listRewards", &rsn::RewardScreenTessikStyleView::_listRewards)
        .Field("_levelTextReward", &rsn::RewardScreenTessikStyleView::_levelTextReward)
        .Field("_difficultReward", &rsn::RewardScreenTessikStyleView::_difficultReward)
        .Field("_rewardRowTemplate", &rsn::RewardScreenTessikStyleView::_rewardRowTemplate)
        .Field("_RestartButton", &rsn::RewardScreenTessikStyleView::_RestartButton)
        .Field("_ContinueButton", &rsn::RewardScreenTessikStyleView::_ContinueButton)
        .Field("_dailyLeaderboard", &rsn::RewardScreenTessikStyleView::_dailyLeaderboard)
        .Field("_weekLeaderboard", &rsn::RewardScreenTessikStyleView::_weekLeaderboard)
        .Field("_allLeaderboard", &rsn::RewardScreenTessikStyleView::_allLeaderboard)
        .Field("_leaderboard", &rsn::RewardScreenTessikStyleView::_leaderboard)
        .Field("_rewardColumn", &rsn::RewardScreenTessikStyleView::_rewardColumn)
        .Field("_cubeIcon", &rsn::RewardScreenTessikStyleView::_cubeIcon)
        .Field("_gemIcon", &rsn::RewardScreenTessikStyleView::_gemIcon)
        .Field("_energyIcon", &rsn::RewardScreenTessikStyleView::_energyIcon)
        .Field("_handGun", &rsn::RewardScreenTessikStyleView::_handGun)
        .Field("_userPanelDay", &rsn::RewardScreenTessikStyleView::_userPanelDay)
        .Field("_userPanelWeek", &rsn::RewardScreenTessikStyleView::_userPanelWeek)
        .Field("_userPanelAll", &rsn::RewardScreenTessikStyleView::_userPanelAll)
        .Field("_congratulationsRibbonObject",
               &rsn::RewardScreenTessikStyleView::_congratulationsRibbonObject)
        .Field("_cubesObject", &rsn::RewardScreenTessikStyleView::_cubesObject)
        .Field("_scoreObjectText", &rsn::RewardScreenTessikStyleView::_scoreObjectText)
        .Field("_scoreMessageText", &rsn::RewardScreenTessikStyleView::_scoreMessageText)
        .Field("_finishLevelObject", &rsn::RewardScreenTessikStyleView::_finishLevelObject)
        .Field("_timeBonusObject", &rsn::RewardScreenTessikStyleView::_timeBonusObject)
        .Field("_killsObject", &rsn::RewardScreenTessikStyleView::_killsObject)
        .Field("_finalScoreObject", &rsn::RewardScreenTessikStyleView::_finalScoreObject)
        .Field("_starPanel_OneStar_filled", &rsn::RewardScreenTessikStyleView::_starPanel_OneStar_filled)
        .Field("_starPanel_TwoStar_filled", &rsn::RewardScreenTessikStyleView::_starPanel_TwoStar_filled)
        .Field("_starPanel_ThreeStar_filled", &rsn::RewardScreenTessikStyleView::_starPanel_ThreeStar_filled);
    using MAV = View::UI::MissionsAchievementsContainer::MissionAchievementsView;
    r.Register<MAV>("MissionAchievementsView")
        .Field("_achievementsButton", &MAV::_achievementsButton)
        .Field("_dailyMissionButton", &MAV::_dailyMissionButton);
}

}  // namespace Corvel::Root::Installers
