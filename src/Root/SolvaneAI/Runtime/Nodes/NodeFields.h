#pragma once

// NodeFields<T>: the stored fields of one node kind, described once.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/Node.h"
#include "Root/SolvaneAI/Runtime/Variables/BoolReference.h"
#include "Root/SolvaneAI/Runtime/Variables/FloatReference.h"
#include "Root/SolvaneAI/Runtime/Variables/IntReference.h"
#include "Root/SolvaneAI/Runtime/Variables/ObjectReference.h"
#include "Root/SolvaneAI/Runtime/Variables/StringReference.h"
#include "Root/SolvaneAI/Runtime/Variables/Vector3Reference.h"

namespace SolvaneAI::Runtime::Nodes {

using Json = nlohmann::ordered_json;

// The value forms of stored node fields in a tree file (throw TreeFileError on a wrong form).
void ReadNodeValue(const Json& j, bool& out);
void ReadNodeValue(const Json& j, int& out);
void ReadNodeValue(const Json& j, float& out);
void ReadNodeValue(const Json& j, std::string& out);
void ReadNodeValue(const Json& j, glm::vec2& out);
void ReadNodeValue(const Json& j, glm::vec3& out);
// A variable reference: {"_useConstant": bool, "_mode": 0|1, "_key": "name", "constantValue": v},
// every member optional (an object reference has no constant in a file).
void ReadNodeValue(const Json& j, Variables::BoolReference& out);
void ReadNodeValue(const Json& j, Variables::FloatReference& out);
void ReadNodeValue(const Json& j, Variables::IntReference& out);
void ReadNodeValue(const Json& j, Variables::StringReference& out);
void ReadNodeValue(const Json& j, Variables::Vector3Reference& out);
void ReadNodeValue(const Json& j, Variables::ObjectReference& out);

template <typename V>
void ReadNodeField(const Json& j, V& out) {
    if constexpr (std::is_enum_v<V>) {
        int raw = 0;
        ReadNodeValue(j, raw);
        out = static_cast<V>(raw);
    } else {
        ReadNodeValue(j, out);
    }
}

// The description serves the two places that must agree on what is stored: Clone (a copy takes
// exactly these values, its run-time fields keep their initial ones) and the tree reader (a tree file
// sets exactly these, by name).
//
//   static void DescribeFields(NodeFields<Cooldown>& f) {
//       f.Field("_resetOnChildFailure", &Cooldown::_resetOnChildFailure).Field("CD", &Cooldown::CD);
//   }
template <typename T>
class NodeFields {
public:
    struct Member {
        std::string name;
        std::function<void(T& to, const T& from)> copy;
        std::function<void(T& to, const Json& value)> read;
    };

    template <typename C, typename M>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; unseen in a dependent call
    requires std::is_base_of_v<C, T> NodeFields& Field(std::string name, M C::*member) {
        Member m;
        m.name = std::move(name);
        m.copy = [member](T& to, const T& from) { to.*member = from.*member; };
        m.read = [member](T& to, const Json& value) { ReadNodeField(value, to.*member); };
        _members.push_back(std::move(m));
        return *this;
    }

    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(const std::string& name) const {
        for (const Member& m : _members)
            if (m.name == name) return &m;
        return nullptr;
    }

private:
    std::vector<Member> _members;
};

template <typename T>
const NodeFields<T>& NodeDescription() {
    static const NodeFields<T> description = [] {
        NodeFields<T> f;
        if constexpr (requires { T::DescribeFields(f); }) T::DescribeFields(f);
        return f;
    }();
    return description;
}

// A node kind: Derived is the concrete class, Base its kind (ActionNode, CompositeNode, ...). It gives
// the kind its Clone and its registered name from the NodeFields description.
// Derived names itself with `static constexpr const char* Kind = "...";`.
template <typename Derived, typename Base>
class NodeKind : public Base {
public:
    std::shared_ptr<Node> Clone() const override {
        auto copy = std::make_shared<Derived>();
        const Derived& self = static_cast<const Derived&>(*this);
        copy->CopyStoredBase(self);
        for (const auto& member : NodeDescription<Derived>().Members())
            member.copy(*copy, self);
        this->CloneChildrenInto(*copy);
        return copy;
    }
    const char* KindName() const override { return Derived::Kind; }
};

}  // namespace SolvaneAI::Runtime::Nodes
