/*
 * Ties the active state of its own game object to the visual effects setting through one
 * subscription.
 */
#include "View/UI/Settings/SettingsGlobalVolume.h"

#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::Settings {

void SettingsGlobalVolume::Configure(InterfacesAdapters::Settings::SettingsViewModel& viewModel) {
    AddSubscription(viewModel.VisualEffects->Subscribe([this](bool on) { GetGameObject().SetActive(on); }));
}

}  // namespace Corvel::View::UI::Settings
