#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Root/SolvaneAI/Runtime/TreeFileError.h"

namespace SolvaneAI::Runtime::Nodes {

namespace {

[[noreturn]] void Wrong(const char* expected, const Json& j) {
    throw TreeFileError(std::string("expected ") + expected + ", got " + j.type_name());
}

float Number(const Json& j) {
    if (!j.is_number()) Wrong("a number", j);
    const double v = j.get<double>();
    if (!std::isfinite(v)) Wrong("a finite number", j);
    return static_cast<float>(v);
}

template <typename R>
void ReadReference(const Json& j, R& out) {
    if (!j.is_object()) Wrong("a variable reference {\"_key\": ...}", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& name = it.key();
        if (name == "_useConstant") {
            bool value = false;
            ReadNodeValue(it.value(), value);
            out.SetUseConstant(value);
        } else if (name == "_mode") {
            int value = 0;
            ReadNodeValue(it.value(), value);
            if (value != 0 && value != 1) throw TreeFileError("a reference mode is 0 or 1");
            // The stored choice stands as authored; the mode is only what the tool shows.
            const bool useConstant = out.IsConstant();
            out.SetMode(static_cast<Variables::VarRefMode>(value));
            out.SetUseConstant(useConstant);
        } else if (name == "_key") {
            std::string key;
            ReadNodeValue(it.value(), key);
            out.SetKey(std::move(key));
        } else if (name == "constantValue") {
            if constexpr (std::is_same_v<R, Variables::ObjectReference>) {
                if (!it.value().is_null())
                    throw TreeFileError("an object reference holds no constant in a tree file");
            } else {
                auto value = out.GetConstant();
                ReadNodeValue(it.value(), value);
                out.SetConstant(std::move(value));
            }
        } else {
            throw TreeFileError("unknown variable reference member '" + name + "'");
        }
    }
}

}  // namespace

void ReadNodeValue(const Json& j, bool& out) {
    if (!j.is_boolean()) Wrong("true or false", j);
    out = j.get<bool>();
}

void ReadNodeValue(const Json& j, int& out) {
    if (!j.is_number_integer()) Wrong("a whole number", j);
    const auto v = j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw TreeFileError("the number " + j.dump() + " is out of range");
    out = static_cast<int>(v);
}

void ReadNodeValue(const Json& j, float& out) {
    out = Number(j);
}

void ReadNodeValue(const Json& j, std::string& out) {
    if (!j.is_string()) Wrong("a string", j);
    out = j.get<std::string>();
}

void ReadNodeValue(const Json& j, glm::vec2& out) {
    if (!j.is_array() || j.size() != 2) Wrong("[x, y]", j);
    out = glm::vec2(Number(j[0]), Number(j[1]));
}

void ReadNodeValue(const Json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() != 3) Wrong("[x, y, z]", j);
    out = glm::vec3(Number(j[0]), Number(j[1]), Number(j[2]));
}

void ReadNodeValue(const Json& j, Variables::BoolReference& out) {
    ReadReference(j, out);
}
void ReadNodeValue(const Json& j, Variables::FloatReference& out) {
    ReadReference(j, out);
}
void ReadNodeValue(const Json& j, Variables::IntReference& out) {
    ReadReference(j, out);
}
void ReadNodeValue(const Json& j, Variables::StringReference& out) {
    ReadReference(j, out);
}
void ReadNodeValue(const Json& j, Variables::Vector3Reference& out) {
    ReadReference(j, out);
}
void ReadNodeValue(const Json& j, Variables::ObjectReference& out) {
    ReadReference(j, out);
}

}  // namespace SolvaneAI::Runtime::Nodes
