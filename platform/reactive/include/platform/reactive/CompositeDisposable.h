#pragma once

#include <cstddef>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IDisposable.h"

namespace platform::reactive {

// An ordered list of disposables that ends them together: the subscription list of a view, a
// presenter or a controller.
//
// - Dispose() disposes the items in the order they were added, then empties the list. When an
//   item's Dispose() throws, the walk stops there and the error propagates: the items before it
//   are disposed, the failing one counts as spent, and it and the rest stay in the list (a later
//   Dispose() resumes with the rest).
// - After a successful Dispose() the composite is disposed for good: an item added afterwards is
//   disposed at once, so a subscription made late cannot outlive its owner.
// - Destroying a composite disposes what it still holds, in order; errors then go to the loop's
//   unhandled-error sink as for Disposable.
//
// Threading: used on the loop thread, like the handles it holds.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable item);
    void Dispose() override;

    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace platform::reactive
