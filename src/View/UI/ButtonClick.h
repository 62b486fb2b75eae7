#pragma once

// Runs `action` on each click of `button` until the returned subscription is disposed (a view keeps
// it with its other subscriptions, so the handler goes with the view). A button already gone, or
// none, gives an empty subscription.

#include <functional>

#include "platform/engine/ObjectRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI {

inline platform::reactive::Disposable OnClick(const platform::engine::ObjectRef<platform::ui::Button>& button,
                                              std::function<void()> action) {
    if (!button) return {};
    const platform::engine::EventToken token = button->onClick.Add(std::move(action));
    return platform::reactive::Disposable([button, token] {
        if (button) button->onClick.Remove(token);
    });
}

}  // namespace Corvel::View::UI
