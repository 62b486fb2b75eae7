#pragma once

// Marks every record that the typed gateways store; the gateways' typed operations accept such
// records only (DataTransferObject<T>).

#include <type_traits>

namespace Corvel::App::Services::Server::Gateway {

class IDataTransferObject {
public:
    virtual ~IDataTransferObject() = default;

protected:
    IDataTransferObject() = default;
    IDataTransferObject(const IDataTransferObject&) = default;
    IDataTransferObject& operator=(const IDataTransferObject&) = default;
};

template <class T>
concept DataTransferObject = std::is_base_of_v<IDataTransferObject, T> && std::is_copy_constructible_v<T>;

}  // namespace Corvel::App::Services::Server::Gateway
