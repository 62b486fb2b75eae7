#include "platform/reactive/CompositeDisposable.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "DisposeErrors.h"

namespace platform::reactive {

CompositeDisposable::~CompositeDisposable() {
    // Every item gets its chance: one failing item must not leave the others running.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        try {
            _items[i].Dispose();
        } catch (...) {
            detail::ReportDisposeError(std::current_exception());
        }
    }
}

void CompositeDisposable::Add(Disposable item) {
    if (_disposed) {
        item.Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
    // By index: an item's dispose action may add to this composite (the list may reallocate) or
    // dispose it again (the nested call finishes the walk and empties the list).
    std::size_t i = 0;
    try {
        for (; i < _items.size(); ++i)
            _items[i].Dispose();
    } catch (...) {
        // The spent items go; the failing one is spent too, the rest wait for a later Dispose().
        const auto spent = std::min(i + 1, _items.size());
        _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(spent));
        throw;
    }
    _items.clear();
    _disposed = true;
}

}  // namespace platform::reactive
