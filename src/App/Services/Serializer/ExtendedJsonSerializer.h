#pragma once

// The serializer bound under InjectionReferences::ExtendedJson (5): the extended JSON library with
// its default settings (fields then properties, names matched regardless of case, constructor
// reading, whole floats written with ".0"). The preference and per-player records are stored in
// its form.

#include "Domain/Services/Serializer/ISerializer.h"

namespace Corvel::App::Services::Serializer {

class ExtendedJsonSerializer final : public Domain::Services::Serializer::ISerializer {
public:
    std::string Write(const Domain::Services::Serializer::SerializeRequest& request) override {
        return request.writeExtended(request.value);
    }
    void Read(std::string_view json,
              const Domain::Services::Serializer::DeserializeRequest& request) override {
        request.readExtended(json, request.target);
    }
};

}  // namespace Corvel::App::Services::Serializer
