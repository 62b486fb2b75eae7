// The settings window as the shipped content wires it, opened over the menu: the panels and their
// title, the pairs of visual-setting buttons, the sliders' round trip through the store, and the
// menu camera and global volume following the visual settings.

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "InterfacesAdapters/Settings/SettingsViewModel.h"
#include "View/UI/Settings/SettingsView.h"
#include "common/MenuSession.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/AdaptiveFrameManager.h"
#include "platform/render/CameraRenderSettings.h"
#include "platform/render/Volume.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using View::UI::Settings::SettingsView;

class SettingsOnContent : public testing::MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        view = World().FindObjectOfType<SettingsView>(true);
        ASSERT_NE(view, nullptr);
    }

    InterfacesAdapters::Settings::SettingsViewModel& Vm() {
        return App().Resolve<InterfacesAdapters::Settings::SettingsViewModel>();
    }
    void Open() {
        Windows().ShowWindow(typeid(InterfacesAdapters::Settings::SettingsPresenter));
        Step();
    }
    static bool Shown(const platform::engine::ObjectRef<platform::ui::Button>& b) {
        return b && b->GetGameObject().ActiveInHierarchy();
    }

    SettingsView* view = nullptr;
};

TEST_F(SettingsOnContent, OpensOnTheNormalPanelAndTheToggleLeadsToTheOtherPanel) {
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    Open();
    ASSERT_TRUE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(view->_normalPanel->ActiveInHierarchy());
    EXPECT_FALSE(view->_advancePanel->ActiveInHierarchy());
    EXPECT_EQ(view->_advanceTitle->GetText(), "Advance Settings");

    view->_advanceButton->Press();
    EXPECT_FALSE(view->_normalPanel->ActiveInHierarchy());
    EXPECT_TRUE(view->_advancePanel->ActiveInHierarchy());
    EXPECT_EQ(view->_advanceTitle->GetText(), "Normal Settings");

    // Closed on the advanced panel, it opens again on the normal one.
    view->_backButton->Press();
    Step();
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    Open();
    EXPECT_TRUE(view->_normalPanel->ActiveInHierarchy());
    EXPECT_EQ(view->_advanceTitle->GetText(), "Advance Settings");

    EXPECT_EQ(view->_versionText->GetText(), "Version " + World().App().Version() + "+279");
}

TEST_F(SettingsOnContent, TheVisualSettingButtonsShowTheSettingAndSwitchItTheOtherWay) {
    Open();
    view->_advanceButton->Press();
    auto& store = App().Resolve<Domain::DataAccess::ILocalDataAccess>();
    // Defaults: both on, so the on-buttons show.
    EXPECT_TRUE(Shown(view->_performanceOnButton));
    EXPECT_FALSE(Shown(view->_performanceOffButton));

    view->_performanceOnButton->Press();  // switches performance mode off
    EXPECT_FALSE(store.GetPerformanceMode());
    EXPECT_TRUE(Shown(view->_performanceOffButton));
    EXPECT_FALSE(Shown(view->_performanceOnButton));
    EXPECT_TRUE(Shown(view->_visualEffectsOnButton));

    view->_visualEffectsOnButton->Press();  // visual effects off: performance mode stays off
    view->_performanceOffButton->Press();   // performance mode on again
    EXPECT_TRUE(store.GetPerformanceMode());
    EXPECT_FALSE(store.GetVisualEffectSetting());

    // The menu's camera and global volume follow.
    auto* camera = World().FindObjectOfType<platform::render::CameraRenderSettings>();
    auto* frames = World().FindObjectOfType<platform::render::AdaptiveFrameManager>();
    auto* volume = World().FindObjectOfType<platform::render::Volume>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(frames, nullptr);
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(camera->renderPostProcessing);
    EXPECT_EQ(camera->antialiasing, platform::render::AntialiasingMode::None);
    EXPECT_TRUE(frames->IsEnabled());
    EXPECT_FALSE(volume->GetGameObject().ActiveSelf());

    view->_resetAdvanceButton->Press();
    EXPECT_TRUE(camera->renderPostProcessing);
    EXPECT_EQ(camera->antialiasing, platform::render::AntialiasingMode::FastApproximate);
    EXPECT_TRUE(volume->GetGameObject().ActiveSelf());
}

TEST_F(SettingsOnContent, SlidersStoreWhatTheyShowOnlyWhileTheWindowIsOpen) {
    auto& store = App().Resolve<Domain::DataAccess::ILocalDataAccess>();
    float aim = 0.0f;
    // Hidden: a moved slider stores nothing.
    view->_aimSlider->SetValue(20.0f);
    store.GetAimSensitivity(aim);
    EXPECT_FLOAT_EQ(aim, 60.0f);

    Open();
    EXPECT_FLOAT_EQ(view->_aimSlider->Value(), 60.0f);
    EXPECT_EQ(view->_aimText->GetText(), "60.00");
    EXPECT_EQ(view->_fovText->GetText(), "70.00");

    view->_aimSlider->SetValue(35.0f);
    store.GetAimSensitivity(aim);
    EXPECT_FLOAT_EQ(aim, 35.0f);
    EXPECT_FLOAT_EQ(Vm().AimSensitivity->Value(), 35.0f);
    EXPECT_EQ(view->_aimText->GetText(), "35.00");

    // A reset moves the sliders back, and they send the defaults once.
    view->_resetButton->Press();
    EXPECT_FLOAT_EQ(view->_aimSlider->Value(), 60.0f);
    store.GetAimSensitivity(aim);
    EXPECT_FLOAT_EQ(aim, 60.0f);
}

}  // namespace
}  // namespace corvel::testing::menu
