#pragma once

// The one IWindowService of the application (see IWindowService.h for the rules). It subscribes
// its back-button handler to BackButtonDown when it is made and withdraws it when destroyed; it
// plays "ClickButton" through the audio service on every back-button press, also with no window
// open.

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::Services::WindowService {

class WindowService final : public IWindowService {
public:
    static constexpr const char* Clickbutton = "ClickButton";

    WindowService(EventDispatcher::IEventDispatcherService& eventDispatcher,
                  Audio::IAudioService& audioService, Debug::IDebugService& debugService);
    ~WindowService() override;
    WindowService(const WindowService&) = delete;
    WindowService& operator=(const WindowService&) = delete;

    using IWindowService::CloseWindow;
    using IWindowService::ShowWindow;

    void ShowWindow(std::type_index windowType) override;
    void BackButton() override;
    void CloseWindow() override;
    void CloseAllWindow() override;
    void CloseWindow(std::type_index windowType) override;
    void OverrideBackButton(IHideView& window) override;
    bool AnyWindowShow() const override;
    bool IsFocus(std::type_index windowType) const override;

    void SetDefaultWindowType(std::type_index windowType, IShowView& window) override;
    void AddShowType(std::type_index windowType, IShowView& window) override;
    void RemoveShowType(std::type_index windowType) override;
    void AddHideType(std::type_index windowType, IHideView& window) override;
    void RemoveHideType(std::type_index windowType) override;

    // How many views stand on the back stack (a view shown twice counts twice).
    std::size_t BackStackCount() const { return _backStack.size(); }

private:
    template <class View>
    struct Held {
        View* view = nullptr;
        std::weak_ptr<const void> alive;
        bool Alive() const { return !alive.expired(); }
    };

    void OnSignal(const EventDispatcher::ISignal& signal);

    std::unordered_map<std::type_index, Held<IShowView>> _showViews;
    std::unordered_map<std::type_index, Held<IHideView>> _hideViews;
    std::vector<Held<IHideView>> _backStack;  // top at the back
    EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Audio::IAudioService& _audioService;
    Debug::IDebugService& _debugService;
    std::optional<std::pair<std::type_index, Held<IShowView>>> _defaultWindow;
};

}  // namespace Corvel::Domain::Services::WindowService

template <>
struct platform::di::Inject<Corvel::Domain::Services::WindowService::WindowService> {
    using Args = platform::di::Args<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                                     Corvel::Shared::InjectionReferences::AudioService>,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
