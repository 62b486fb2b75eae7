#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "Shared/IconImage.h"
#include "Shared/RecordHash.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

// One line of the achievement list.
// An immutable record: members set by the constructor (in declared order) and not changed
// afterwards; equal when of the same type with equal members (lists and icons by identity), with
// a matching hash code; text form "AchievementItemData { member = value, ... }"; a copy shares its lists.
class AchievementItemData {
public:
    AchievementItemData() = default;
    AchievementItemData(int id, std::string description, int repetitionsCompleted, int repetitionsLimit,
                        int progressCompleted, int progressLimit, std::shared_ptr<const IconImage> icon)
        : id(id),
          description(std::move(description)),
          repetitionsCompleted(repetitionsCompleted),
          repetitionsLimit(repetitionsLimit),
          progressCompleted(progressCompleted),
          progressLimit(progressLimit),
          Icon(std::move(icon)) {}

    std::string ToString() const;
    std::size_t GetHashCode() const;

    int id = 0;                             // the achievement's or mission's id
    std::string description;                // its text
    int repetitionsCompleted = 0;           // repetitions done
    int repetitionsLimit = 0;               // repetitions possible
    int progressCompleted = 0;              // progress within the current repetition
    int progressLimit = 0;                  // progress one repetition needs
    std::shared_ptr<const IconImage> Icon;  // its icon
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::AchievementItemData>() {
    return platform::json::Record(
               "AchievementItemData",
               platform::json::ReadOnlyProperty("id", &Corvel::Shared::AchievementItemData::id),
               platform::json::ReadOnlyProperty("description",
                                                &Corvel::Shared::AchievementItemData::description),
               platform::json::ReadOnlyProperty("repetitionsCompleted",
                                                &Corvel::Shared::AchievementItemData::repetitionsCompleted),
               platform::json::ReadOnlyProperty("repetitionsLimit",
                                                &Corvel::Shared::AchievementItemData::repetitionsLimit),
               platform::json::ReadOnlyProperty("progressCompleted",
                                                &Corvel::Shared::AchievementItemData::progressCompleted),
               platform::json::ReadOnlyProperty("progressLimit",
                                                &Corvel::Shared::AchievementItemData::progressLimit),
               platform::json::ReadOnlyProperty("Icon", &Corvel::Shared::AchievementItemData::Icon))
        .BuiltByConstructor();
}

namespace Corvel::Shared {

inline bool operator==(const AchievementItemData& a, const AchievementItemData& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string AchievementItemData::ToString() const {
    return platform::json::ToText(*this);
}
inline std::size_t AchievementItemData::GetHashCode() const {
    return Shared::RecordHash(*this);
}

}  // namespace Corvel::Shared
