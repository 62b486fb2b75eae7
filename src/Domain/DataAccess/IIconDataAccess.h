#pragma once

// Icon pictures by text id (weapon ids, reward ids, "emptySlot", "Claimed", ...), from the icon
// library loaded at start-up. Bound under InjectionReferences::Icon (29). Main thread only.

#include <memory>
#include <string_view>

#include "Shared/IconImage.h"

namespace Corvel::Domain::DataAccess {

class IIconDataAccess {
public:
    virtual ~IIconDataAccess() = default;

    // The picture; null when the asset under the id is not an icon; an id the library lacks raises
    // KeyNotFoundException.
    virtual std::shared_ptr<const Shared::IconImage> GetIcon(std::string_view id) const = 0;
};

}  // namespace Corvel::Domain::DataAccess
