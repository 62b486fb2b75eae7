#pragma once

// The serializer bound under InjectionReferences::EngineJson (23): the engine's JSON utility
// (public fields only, exact names, no maps; a field the text lacks keeps its default). The
// custom data of catalogue and inventory items is in its form.

#include "Domain/Services/Serializer/ISerializer.h"

namespace Corvel::App::Services::Serializer {

class EngineJsonSerializer final : public Domain::Services::Serializer::ISerializer {
public:
    std::string Write(const Domain::Services::Serializer::SerializeRequest& request) override {
        return request.writeEngine(request.value);
    }
    void Read(std::string_view json,
              const Domain::Services::Serializer::DeserializeRequest& request) override {
        request.readEngine(json, request.target);
    }
};

}  // namespace Corvel::App::Services::Serializer
