/*
 * Carries settings in two directions. Commands bring the player's requests to SettingsController,
 * which subscribes to them; properties bring the resulting values back to the window and are
 * written by both SettingsController and SettingsPresenter. For example, a request sent through
 * the SetFov command with 70 is stored by the controller, which then sets the Fov property to 70.
 */
#pragma once

// The settings window's state and the player's actions on it. Visual effects and performance mode
// start on and the three numbers at 0; stored values enter only when the window is shown.

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Settings {

class SettingsViewModel final : public GenericContainers::ViewModel {
    // Shared pointers let a view or handler hold one value or command by itself, without owning
    // the whole view model.
    template <class T>
    using Property = std::shared_ptr<platform::reactive::ReactiveProperty<T>>;
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;

public:
    Property<bool> SoundValue = std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);
    Property<bool> LegacyCameraValue = std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);
    Property<bool> MusicValue = std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);
    // A request only: executing it leaves MusicValue as it is until the controller's handler has
    // called the audio service and written the property.
    Command<bool> MusicOn = std::make_shared<platform::reactive::ReactiveCommand<bool>>();
    Command<bool> SoundOn = std::make_shared<platform::reactive::ReactiveCommand<bool>>();
    Command<bool> LegacyMode = std::make_shared<platform::reactive::ReactiveCommand<bool>>();
    Command<> BackButton = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> PrivacyPolicy = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> RateUs = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> Reset = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> ResetAdvance = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> GDPRPressed = std::make_shared<platform::reactive::ReactiveCommand<>>();
    // Despite the setter-like names, these three are command objects, not methods. They remember
    // no setting; the current numbers are in AimSensitivity, MoveSensitivity and Fov.
    Command<float> SetAimSensitivity = std::make_shared<platform::reactive::ReactiveCommand<float>>();
    Command<float> SetMoveSensitivity = std::make_shared<platform::reactive::ReactiveCommand<float>>();
    Command<float> SetFov = std::make_shared<platform::reactive::ReactiveCommand<float>>();
    Property<float> AimSensitivity = std::make_shared<platform::reactive::ReactiveProperty<float>>(0.0f);
    Property<float> MoveSensitivity = std::make_shared<platform::reactive::ReactiveProperty<float>>(0.0f);
    Property<float> Fov = std::make_shared<platform::reactive::ReactiveProperty<float>>(0.0f);
    Property<bool> GDPRVisible = std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);
    Property<bool> AdvanceSettings = std::make_shared<platform::reactive::ReactiveProperty<bool>>(true);
    Property<bool> PerformanceMode = std::make_shared<platform::reactive::ReactiveProperty<bool>>(true);
    Property<bool> VisualEffects = std::make_shared<platform::reactive::ReactiveProperty<bool>>(true);
    // The two switches are requested through the Button commands, while the properties without
    // that suffix hold their state. One request can change both properties, since switching one on
    // may switch the other off.
    Command<bool> PerformanceModeButton = std::make_shared<platform::reactive::ReactiveCommand<bool>>();
    Command<bool> VisualEffectsButton = std::make_shared<platform::reactive::ReactiveCommand<bool>>();

protected:
    // Equality here means sharing the same property and command objects. Two freshly made view
    // models hold the same start values and still compare unequal, because each made its own
    // objects.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        // The cast is not checked at run time, so other must really be a SettingsViewModel.
        const auto& o = static_cast<const SettingsViewModel&>(other);
        // A newly added property or command has to join this list, or a difference in it goes
        // unnoticed.
        return SoundValue == o.SoundValue && LegacyCameraValue == o.LegacyCameraValue &&
               MusicValue == o.MusicValue && MusicOn == o.MusicOn && SoundOn == o.SoundOn &&
               LegacyMode == o.LegacyMode && BackButton == o.BackButton && PrivacyPolicy == o.PrivacyPolicy &&
               RateUs == o.RateUs && Reset == o.Reset && ResetAdvance == o.ResetAdvance &&
               GDPRPressed == o.GDPRPressed && SetAimSensitivity == o.SetAimSensitivity &&
               SetMoveSensitivity == o.SetMoveSensitivity && SetFov == o.SetFov &&
               AimSensitivity == o.AimSensitivity && MoveSensitivity == o.MoveSensitivity && Fov == o.Fov &&
               GDPRVisible == o.GDPRVisible && AdvanceSettings == o.AdvanceSettings &&
               PerformanceMode == o.PerformanceMode && VisualEffects == o.VisualEffects &&
               PerformanceModeButton == o.PerformanceModeButton &&
               VisualEffectsButton == o.VisualEffectsButton;
    }
};

}  // namespace Corvel::InterfacesAdapters::Settings
