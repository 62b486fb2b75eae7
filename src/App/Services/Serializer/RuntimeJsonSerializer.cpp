/*
 * Passes each call to the runtime-form function that the request itself carries, so supporting
 * another record type needs no change here; reading also logs the incoming text.
 */
#include "App/Services/Serializer/RuntimeJsonSerializer.h"

namespace Corvel::App::Services::Serializer {

std::string RuntimeJsonSerializer::Write(const Domain::Services::Serializer::SerializeRequest& request) {
    return request.writeRuntime(request.value);
}

void RuntimeJsonSerializer::Read(std::string_view json,
                                 const Domain::Services::Serializer::DeserializeRequest& request) {
    _engineLog.Log(std::string(json));
    request.readRuntime(json, request.target);
}

}  // namespace Corvel::App::Services::Serializer
