#pragma once

// The application-wide window service: opens windows by type and closes them from a back stack.

#include <typeindex>

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"

namespace Corvel::Domain::Services::WindowService {

// Window presenters offer themselves as a show view and a hide view under their own class (the type
// key); controllers open windows by type without holding the presenter, and close the most recent
// one; the back stack of open windows is closed from the top by the device back button.
//
//     windows.AddShow(*this); windows.AddHide(*this);      // a presenter's constructor
//     windows.ShowWindow<SettingsPresenter>();             // a controller
//     windows.RemoveShow<SettingsPresenter>(); windows.RemoveHide<SettingsPresenter>();  // dispose
//
// The service borrows the views: a presenter unregisters before it is destroyed. A view that is
// destroyed while still on the stack is dropped by the next close without being called.
// Threading: main thread only; no lock.
class IWindowService {
public:
    virtual ~IWindowService() = default;

    // Remembers `window` under its class as the window the back button opens when the stack
    // becomes empty, replacing an earlier one.
    template <class T>
    void SetDefaultWindow(T& window) {
        SetDefaultWindowType(typeid(T), window);
    }
    // Raises WindowNotRegisteredException (message: the red wrapper of the bare class name followed by
    // " is not registered") for a type without a show view; otherwise calls Show, pushes the hide view
    // of the same key (if any; a window shown twice stands on the stack twice) and dispatches WindowOpen.
    virtual void ShowWindow(std::type_index windowType) = 0;
    template <class T>
    void ShowWindow() {
        ShowWindow(typeid(T));
    }
    // What the device back button does: plays "ClickButton", closes the top window, and opens the
    // default window when the stack is then empty and one is set.
    virtual void BackButton() = 0;
    // Pops the top view and hides it, then dispatches BackOnMap if the stack is empty.
    virtual void CloseWindow() = 0;
    virtual void CloseAllWindow() = 0;
    // Closes as above only when the top view's concrete class is `windowType`.
    virtual void CloseWindow(std::type_index windowType) = 0;
    template <class T>
    void CloseWindow() {
        CloseWindow(typeid(T));
    }
    // The first registration of a type key stays; later ones are ignored (for AddHide too).
    template <class T>
    void AddShow(T& window) {
        AddShowType(typeid(T), window);
    }
    // Removing a registration (show or hide) never touches the back stack.
    template <class T>
    void RemoveShow() {
        RemoveShowType(typeid(T));
    }
    template <class T>
    void AddHide(T& window) {
        AddHideType(typeid(T), window);
    }
    template <class T>
    void RemoveHide() {
        RemoveHideType(typeid(T));
    }
    // Pushes `window` on the back stack without showing anything, then dispatches WindowOpen.
    virtual void OverrideBackButton(IHideView& window) = 0;
    // True while the back stack is not empty.
    virtual bool AnyWindowShow() const = 0;
    // True when the stack is not empty and the concrete class of its top view is `windowType`.
    virtual bool IsFocus(std::type_index windowType) const = 0;

    // The type-erased forms behind the templates.
    virtual void SetDefaultWindowType(std::type_index windowType, IShowView& window) = 0;
    virtual void AddShowType(std::type_index windowType, IShowView& window) = 0;
    virtual void RemoveShowType(std::type_index windowType) = 0;
    virtual void AddHideType(std::type_index windowType, IHideView& window) = 0;
    virtual void RemoveHideType(std::type_index windowType) = 0;
};

}  // namespace Corvel::Domain::Services::WindowService
