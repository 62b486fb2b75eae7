#pragma once

// One catalogue item as the catalogue gateway keeps it: item id, display name and the custom data
// parsed into the type the catalogue was preloaded with. GetCustomData<T> with another type than
// the stored one raises std::bad_any_cast.

#include <any>
#include <string>
#include <utility>

namespace Corvel::App::Services::Server::Gateway {

class CatalogItemData {
public:
    std::string ID;
    std::string DisplayName;

    CatalogItemData(std::string id, std::string displayName, std::any customData)
        : ID(std::move(id)), DisplayName(std::move(displayName)), _customData(std::move(customData)) {}

    template <class T>
    const T& GetCustomData() const {
        return std::any_cast<const T&>(_customData);
    }

private:
    std::any _customData;
};

}  // namespace Corvel::App::Services::Server::Gateway
