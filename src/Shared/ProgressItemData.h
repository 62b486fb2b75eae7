#pragma once

// The members and record behaviour shared by the lines of the two progress lists (achievements and
// daily missions): an immutable record, members set by the constructor (in declared order) and not
// changed afterwards; equal when of the same line type with equal members (icons by identity), with
// a matching hash code; text form "<line type> { member = value, ... }"; a copy shares its icon.
// Line is the concrete line type; it describes itself with DescribeProgressItem under its own name.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/IconImage.h"
#include "Shared/RecordHash.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

template <class Line>
class ProgressItemData {
public:
    ProgressItemData() = default;
    ProgressItemData(int id, std::string description, int repetitionsCompleted, int repetitionsLimit,
                     int progressCompleted, int progressLimit, std::shared_ptr<const IconImage> icon)
        : id(id),
          description(std::move(description)),
          repetitionsCompleted(repetitionsCompleted),
          repetitionsLimit(repetitionsLimit),
          progressCompleted(progressCompleted),
          progressLimit(progressLimit),
          Icon(std::move(icon)) {}

    std::string ToString() const { return platform::json::ToText(static_cast<const Line&>(*this)); }
    std::size_t GetHashCode() const { return Shared::RecordHash(static_cast<const Line&>(*this)); }

    friend bool operator==(const Line& a, const Line& b) { return platform::json::MembersEqual(a, b); }

    int id = 0;                             // the achievement's or mission's id
    std::string description;                // its text
    int repetitionsCompleted = 0;           // repetitions done
    int repetitionsLimit = 0;               // repetitions possible
    int progressCompleted = 0;              // progress within the current repetition
    int progressLimit = 0;                  // progress one repetition needs
    std::shared_ptr<const IconImage> Icon;  // its icon
};

// The record description of a line type, under its own type name.
template <class Line>
constexpr auto DescribeProgressItem(std::string_view name) {
    using Base = ProgressItemData<Line>;
    return platform::json::Record<Line>(
               name, platform::json::ReadOnlyProperty("id", &Base::id),
               platform::json::ReadOnlyProperty("description", &Base::description),
               platform::json::ReadOnlyProperty("repetitionsCompleted", &Base::repetitionsCompleted),
               platform::json::ReadOnlyProperty("repetitionsLimit", &Base::repetitionsLimit),
               platform::json::ReadOnlyProperty("progressCompleted", &Base::progressCompleted),
               platform::json::ReadOnlyProperty("progressLimit", &Base::progressLimit),
               platform::json::ReadOnlyProperty("Icon", &Base::Icon))
        .BuiltByConstructor();
}

}  // namespace Corvel::Shared
