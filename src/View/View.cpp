/*
 * Ends a view: waits are cancelled first, then subscriptions and the dispose behaviour are
 * released.
 */
#include "View/View.h"

namespace Corvel::View {

void View::OnDestroy() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    for (auto& subscription : _disposables)
        subscription.Dispose();
    _disposables.clear();
    if (_disposeBehavior) _disposeBehavior->Dispose();
}

}  // namespace Corvel::View
