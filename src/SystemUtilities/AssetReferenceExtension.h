#pragma once

// Small helpers of the asset and layout side.
//
// Serialize: the text of a described record written by the public-fields JSON writer that also
// serves EngineJsonSerializer (the weapon modifier list's text form).

#include <string>

#include "platform/json/EngineJson.h"

namespace Corvel::SystemUtilities {

struct AssetReferenceExtension {
    AssetReferenceExtension() = delete;

    template <class T>
    static std::string Serialize(const T& obj) {
        return platform::json::EngineJson::Write(obj);
    }
};

}  // namespace Corvel::SystemUtilities
