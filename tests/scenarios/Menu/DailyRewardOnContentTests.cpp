// The daily reward window on the shipped content: its seven days built when it opens, and a claim
// that pays the first day's cubes.

#include <gtest/gtest.h>

#include <typeindex>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/DailyReward/LogRewardPresenter.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/DailyReward/LogBoxView.h"
#include "View/UI/DailyReward/LogRewardView.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using DailyRewardWindow = testing::MenuSession;

TEST_F(DailyRewardWindow, OpensWithItsSevenDaysAndAClaimPaysTheFirst) {
    auto* view = World().FindObjectOfType<View::UI::DailyReward::LogRewardView>(true);
    ASSERT_NE(view, nullptr);
    Windows().ShowWindow(typeid(InterfacesAdapters::DailyReward::LogRewardPresenter));
    Step();
    ASSERT_TRUE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(World().FindObjectsOfType<View::UI::DailyReward::LogBoxView>().size(), 7u);

    const int before = Cubes();
    view->_claimButton->Press();
    RunFor(3.0);
    EXPECT_EQ(Cubes(), before + 100);
}

}  // namespace
}  // namespace corvel::testing::menu
