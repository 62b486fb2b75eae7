#pragma once

// The answer of a key/value read of the backend: key -> stored JSON text. A value record: equal
// when the maps are equal; text form "DataResult { Data = { key = text, ... } }".

#include <map>
#include <string>

#include "platform/json/Describe.h"
#include "platform/json/RecordText.h"

namespace Corvel::App::Services::Server::Playfab {

class DataResult {
public:
    std::map<std::string, std::string> Data;

    bool operator==(const DataResult&) const = default;
    std::string ToString() const;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Playfab::DataResult>() {
    return platform::json::Record(
        "DataResult",
        platform::json::Property("Data", &Corvel::App::Services::Server::Playfab::DataResult::Data));
}

inline std::string Corvel::App::Services::Server::Playfab::DataResult::ToString() const {
    return platform::json::ToText(*this);
}
