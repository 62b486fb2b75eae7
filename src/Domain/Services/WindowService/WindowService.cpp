/*
 * Keeps two registries keyed by window type and a back stack of hide views, and changes the stack
 * in step with what is shown. ShowWindow looks a type up in both registries and pushes its hide
 * view; the close methods pop from the back and announce an emptied stack. A back-button signal
 * enters through OnSignal and runs BackButton, which combines both paths. Views are borrowed, so
 * each stored pointer travels with a lifetime token that is checked before the pointer is used.
 */
#include "Domain/Services/WindowService/WindowService.h"

#include <string>

#include "Domain/Services/Input/BackButtonDown.h"
#include "Domain/Services/WindowService/BackOnMap.h"
#include "Domain/Services/WindowService/WindowNotRegisteredException.h"
#include "Domain/Services/WindowService/WindowOpen.h"
#include "Shared/Helpers.h"
#include "SystemUtilities/TypeName.h"

namespace Corvel::Domain::Services::WindowService {

using Shared::Helpers;
using SystemUtilities::BareTypeName;

WindowService::WindowService(EventDispatcher::IEventDispatcherService& eventDispatcher,
                             Audio::IAudioService& audioService, Debug::IDebugService& debugService)
    : _eventDispatcherService(eventDispatcher), _audioService(audioService), _debugService(debugService) {
    _eventDispatcherService.Subscribe<Input::BackButtonDown>(
        EventDispatcher::SignalDelegate(this, &WindowService::OnSignal));
}

WindowService::~WindowService() {
    // The application's service lives as long as the bus; withdrawing keeps a shorter-lived one
    // (a test's, a tool's) from leaving the bus a handler to a destroyed object.
    _eventDispatcherService.Unsubscribe<Input::BackButtonDown>(
        EventDispatcher::SignalDelegate(this, &WindowService::OnSignal));
}

void WindowService::OnSignal(const EventDispatcher::ISignal& signal) {
    if (dynamic_cast<const Input::BackButtonDown*>(&signal) == nullptr) return;
    BackButton();
}

void WindowService::SetDefaultWindowType(std::type_index windowType, IShowView& window) {
    _defaultWindow.emplace(windowType, Held<IShowView>{&window, window.Token()});
}

void WindowService::ShowWindow(std::type_index windowType) {
    const auto name = BareTypeName(windowType);
    auto show = _showViews.find(windowType);
    // An expired entry is erased and then treated like a missing one, so both cases end in the
    // same exception.
    if (show != _showViews.end() && !show->second.Alive()) {
        _showViews.erase(show);
        show = _showViews.end();
    }
    if (show == _showViews.end()) {
        throw WindowNotRegisteredException(Helpers::Red(name + " is not registered"));
    }
    show->second.view->Show();
    _debugService.Log("Show " + Helpers::Red(name));
    const auto hide = _hideViews.find(windowType);
    // Without a live hide view the window is shown but not stacked, so closing cannot reach it;
    // WindowOpen is dispatched either way.
    if (hide != _hideViews.end() && hide->second.Alive()) _backStack.push_back(hide->second);
    _eventDispatcherService.Dispatch(WindowOpen());
}

void WindowService::CloseWindow() {
    if (_backStack.empty()) return;
    // Copied, because pop_back destroys the element. Popping before Hide means that code called
    // from Hide already sees the stack without this view.
    const Held<IHideView> top = _backStack.back();
    _backStack.pop_back();
    if (top.Alive()) top.view->Hide();
    if (_backStack.empty()) _eventDispatcherService.Dispatch(BackOnMap());
}

void WindowService::CloseWindow(std::type_index windowType) {
    if (_backStack.empty()) return;
    const Held<IHideView> top = _backStack.back();
    _backStack.pop_back();
    if (!top.Alive()) {
        // Gone with its scene: no class to compare, and nothing left to hide.
        if (_backStack.empty()) _eventDispatcherService.Dispatch(BackOnMap());
        return;
    }
    // typeid of the dereferenced view gives its concrete class. On a mismatch the entry goes back
    // and no signal is sent: with A below B, closing A changes nothing.
    if (std::type_index(typeid(*top.view)) != windowType) {
        _backStack.push_back(top);
        return;
    }
    top.view->Hide();
    if (_backStack.empty()) _eventDispatcherService.Dispatch(BackOnMap());
}

void WindowService::CloseAllWindow() {
    // BackOnMap is sent by the close that empties the stack, so an already empty stack sends none.
    while (!_backStack.empty())
        CloseWindow();
}

void WindowService::BackButton() {
    _audioService.PlaySFX(Clickbutton);
    CloseWindow();
    // Only the stored type is used here: ShowWindow finds the view in the show registry, so the
    // default window must be registered there too. With a hide view it is stacked again, and the
    // next press closes and reopens it.
    if (_backStack.empty() && _defaultWindow) ShowWindow(_defaultWindow->first);
}

void WindowService::OverrideBackButton(IHideView& window) {
    _backStack.push_back(Held<IHideView>{&window, window.Token()});
    _eventDispatcherService.Dispatch(WindowOpen());
}

bool WindowService::AnyWindowShow() const {
    return !_backStack.empty();
}

bool WindowService::IsFocus(std::type_index windowType) const {
    if (_backStack.empty()) return false;
    const auto& top = _backStack.back();
    // The token is tested first because typeid reads the object itself, which must still exist.
    return top.Alive() && std::type_index(typeid(*top.view)) == windowType;
}

void WindowService::AddShowType(std::type_index windowType, IShowView& window) {
    _debugService.Log("AddShow " + Helpers::Red(BareTypeName(windowType)));
    auto existing = _showViews.find(windowType);
    // Only a live registration blocks a new one; an expired entry is replaced, so a recreated
    // presenter can take over its type key.
    if (existing != _showViews.end() && existing->second.Alive()) return;
    _showViews.insert_or_assign(windowType, Held<IShowView>{&window, window.Token()});
}

void WindowService::RemoveShowType(std::type_index windowType) {
    _debugService.Log("RemoveShow " + Helpers::Red(BareTypeName(windowType)));
    _showViews.erase(windowType);
}

void WindowService::AddHideType(std::type_index windowType, IHideView& window) {
    auto existing = _hideViews.find(windowType);
    if (existing != _hideViews.end() && existing->second.Alive()) return;
    _hideViews.insert_or_assign(windowType, Held<IHideView>{&window, window.Token()});
}

void WindowService::RemoveHideType(std::type_index windowType) {
    _debugService.Log("RemoveHide " + Helpers::Red(BareTypeName(windowType)));
    _hideViews.erase(windowType);
}

}  // namespace Corvel::Domain::Services::WindowService
