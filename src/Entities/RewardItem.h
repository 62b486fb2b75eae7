#pragma once

// A mission reward handed to a reward-box data access: a value record {Id, type, ammount} (the
// member names as declared, `ammount` with a double m). Equal, with equal hash codes and text
// forms, when the three members are equal.

#include <cstddef>
#include <string>
#include <utility>

#include "Shared/RecordHash.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordText.h"

namespace Corvel::Entities {

class RewardItem {
public:
    std::string Id;
    std::string type;
    int ammount = 0;

    RewardItem() = default;
    RewardItem(std::string id, std::string type, int ammount)
        : Id(std::move(id)), type(std::move(type)), ammount(ammount) {}

    bool operator==(const RewardItem&) const = default;
    std::size_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::RewardItem>() {
    return platform::json::Record("RewardItem",
                                  platform::json::Property("Id", &Corvel::Entities::RewardItem::Id),
                                  platform::json::Property("type", &Corvel::Entities::RewardItem::type),
                                  platform::json::Property("ammount", &Corvel::Entities::RewardItem::ammount))
        .BuiltByConstructor();
}

namespace Corvel::Entities {

inline std::size_t RewardItem::GetHashCode() const {
    return Shared::RecordHash(*this);
}
inline std::string RewardItem::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Entities
