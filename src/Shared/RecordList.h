#pragma once

// A list held by an immutable record. Records compare such lists by identity and a copy of a
// record shares its lists with the source, so the list is held through a shared pointer: two
// records are equal only when they hold the very same list, and null is an absent list.
//
//     LevelCompletedData data(name, world, MakeRecordList<LevelRewardData>({{CurrencyName::Cube, 12}}), ...);

#include <initializer_list>
#include <memory>
#include <vector>

namespace Corvel::Shared {

template <class T>
using RecordList = std::shared_ptr<std::vector<T>>;

template <class T>
RecordList<T> MakeRecordList(std::initializer_list<T> items = {}) {
    return std::make_shared<std::vector<T>>(items);
}

template <class T>
RecordList<T> MakeRecordList(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

}  // namespace Corvel::Shared
