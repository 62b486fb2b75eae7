#pragma once

// ObjectPool<T>: the generic object pool gameplay uses for projectiles, hit effects and pickups.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::engine {

// Not thread-safe; loop thread.
template <typename T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    //   ObjectPool<ProjectileController*> pool(create, onTake, onReturn, onDestroy,
    //                                          /*collectionCheck=*/true, /*defaultCapacity=*/10,
    //                                          /*maxSize=*/50);
    //
    // defaultCapacity only reserves room. The destructor does NOT call onDestroy: a pool usually dies
    // with its scene, whose objects are destroyed anyway; call Clear() first when it should.
    // Missing callbacks are skipped (create is required). T must be equality-comparable for the
    // collection check (pointers and ObjectRef are).
    explicit ObjectPool(Create create, Action onTake = {}, Action onReturn = {}, Action onDestroy = {},
                        bool collectionCheck = true, std::size_t defaultCapacity = 10,
                        std::size_t maxSize = 10000)
        : _create(std::move(create)),
          _onTake(std::move(onTake)),
          _onReturn(std::move(onReturn)),
          _onDestroy(std::move(onDestroy)),
          _collectionCheck(collectionCheck),
          _maxSize(maxSize) {
        if (!_create) throw std::invalid_argument("an object pool needs a create function");
        if (maxSize == 0) throw std::invalid_argument("an object pool's maximum size must be greater than 0");
        _idle.reserve(std::min(defaultCapacity, maxSize));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The most recently returned idle item (last in, first out), or a new one from `create`
    // when none is idle (no upper bound on items in use); `onTake` runs on it either way.
    T Get() {
        T item = [&] {
            if (_idle.empty()) {
                ++_countAll;
                return _create();
            }
            T last = std::move(_idle.back());
            _idle.pop_back();
            return last;
        }();
        if (_onTake) _onTake(item);
        return item;
    }

    // `onReturn` runs first; then the item is kept idle, or, when `maxSize` items are
    // already idle, handed to `onDestroy` instead. With collectionCheck, returning an item that is
    // already idle throws std::invalid_argument and changes nothing.
    void Release(T item) {
        if (_collectionCheck && std::find(_idle.begin(), _idle.end(), item) != _idle.end())
            throw std::invalid_argument(
                "Trying to release an object that has already been released to the pool.");
        if (_onReturn) _onReturn(item);
        if (_idle.size() < _maxSize) {
            _idle.push_back(std::move(item));
        } else {
            --_countAll;
            if (_onDestroy) _onDestroy(item);
        }
    }

    // Every idle item goes to `onDestroy`; items in use are unaffected.
    void Clear() {
        auto idle = std::move(_idle);
        _idle.clear();
        for (T& item : idle) {
            --_countAll;
            if (_onDestroy) _onDestroy(item);
        }
    }

    std::size_t CountAll() const { return _countAll; }  // made and not destroyed
    std::size_t CountInactive() const { return _idle.size(); }
    std::size_t CountActive() const { return _countAll - _idle.size(); }
    std::size_t MaxSize() const { return _maxSize; }

private:
    Create _create;
    Action _onTake;
    Action _onReturn;
    Action _onDestroy;
    bool _collectionCheck;
    std::size_t _maxSize;
    std::vector<T> _idle;
    std::size_t _countAll = 0;
};

}  // namespace platform::engine
