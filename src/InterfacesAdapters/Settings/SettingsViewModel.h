#pragma once

// The settings window's state and the player's actions on it. Visual effects and performance mode
// start on and the three numbers at 0; stored values enter only when the window is shown.

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Settings {

class SettingsViewModel final : public GenericContainers::ViewModel {
    template <class T>
    using Property = std::shared_ptr<platform::reactive::ReactiveProperty<T>>;
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;
    template <class T>
    static Property<T> P(T initial) {
        return std::make_shared<platform::reactive::ReactiveProperty<T>>(initial);
    }
    template <class... T>
    static Command<T...> C() {
        return std::make_shared<platform::reactive::ReactiveCommand<T...>>();
    }

public:
    Property<bool> SoundValue = P(false);
    Property<bool> LegacyCameraValue = P(false);
    Property<bool> MusicValue = P(false);
    Command<bool> MusicOn = C<bool>();
    Command<bool> SoundOn = C<bool>();
    Command<bool> LegacyMode = C<bool>();
    Command<> BackButton = C<>();
    Command<> PrivacyPolicy = C<>();
    Command<> RateUs = C<>();
    Command<> Reset = C<>();
    Command<> ResetAdvance = C<>();
    Command<> GDPRPressed = C<>();
    Command<float> SetAimSensitivity = C<float>();
    Command<float> SetMoveSensitivity = C<float>();
    Command<float> SetFov = C<float>();
    Property<float> AimSensitivity = P(0.0f);
    Property<float> MoveSensitivity = P(0.0f);
    Property<float> Fov = P(0.0f);
    Property<bool> GDPRVisible = P(false);
    Property<bool> AdvanceSettings = P(true);
    Property<bool> PerformanceMode = P(true);
    Property<bool> VisualEffects = P(true);
    Command<bool> PerformanceModeButton = C<bool>();
    Command<bool> VisualEffectsButton = C<bool>();

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const SettingsViewModel&>(other);
        return SoundValue == o.SoundValue && LegacyCameraValue == o.LegacyCameraValue && MusicValue == o.MusicValue &&
               MusicOn == o.MusicOn && SoundOn == o.SoundOn && LegacyMode == o.LegacyMode &&
               BackButton == o.BackButton && PrivacyPolicy == o.PrivacyPolicy && RateUs == o.RateUs &&
               Reset == o.Reset && ResetAdvance == o.ResetAdvance && GDPRPressed == o.GDPRPressed &&
               SetAimSensitivity == o.SetAimSensitivity && SetMoveSensitivity == o.SetMoveSensitivity &&
               SetFov == o.SetFov && AimSensitivity == o.AimSensitivity && MoveSensitivity == o.MoveSensitivity &&
               Fov == o.Fov && GDPRVisible == o.GDPRVisible && AdvanceSettings == o.AdvanceSettings &&
               PerformanceMode == o.PerformanceMode && VisualEffects == o.VisualEffects &&
               PerformanceModeButton == o.PerformanceModeButton && VisualEffectsButton == o.VisualEffectsButton;
    }
};

}  // namespace Corvel::InterfacesAdapters::Settings
