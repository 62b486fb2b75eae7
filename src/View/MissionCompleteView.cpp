/*
 * Registers the screen's three buttons and seven texts with the component type builder, each under
 * a string spelled exactly like its member, leading underscores and mixed case included. ViewModel
 * is not registered, because Configure supplies it at run time. Renaming a member does not change
 * its string.
 */
#include "View/MissionCompleteView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View {

void MissionCompleteView::DescribeFields(platform::engine::ComponentTypeBuilder<MissionCompleteView>& f) {
    f.Field("_playAgainButton", &MissionCompleteView::_playAgainButton)
        .Field("_continueButton", &MissionCompleteView::_continueButton)
        .Field("_homeButton", &MissionCompleteView::_homeButton)
        .Field("killScoreText", &MissionCompleteView::killScoreText)
        .Field("headshotScoreText", &MissionCompleteView::headshotScoreText)
        .Field("difficultyScoreText", &MissionCompleteView::difficultyScoreText)
        .Field("NoDeathScoreText", &MissionCompleteView::NoDeathScoreText)
        .Field("collectableScoreText", &MissionCompleteView::collectableScoreText)
        .Field("totalScoreText", &MissionCompleteView::totalScoreText)
        .Field("collectableText", &MissionCompleteView::collectableText);
}

}  // namespace Corvel::View
