#pragma once

// Messages by name: what SendMessage, delayed calls by name (Behaviour::Invoke) and animation
// events deliver.

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform::engine {

class Component;

enum class SendMessageOptions {
    RequireReceiver,      // no receiver on the object: the engine reports an error (the sender goes on)
    DontRequireReceiver,  // no receiver: nothing happens
};

// A receiver was sent an argument of another type.
class MessageArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MessageTable {
public:
    using Invoker = std::function<void(Component&, const std::any&)>;

    const Invoker* Find(std::string_view name) const {
        for (const auto& [n, fn] : _entries)
            if (n == name) return &fn;
        return nullptr;
    }
    bool Empty() const { return _entries.empty(); }

private:
    friend class MessageBinder;
    std::vector<std::pair<std::string, Invoker>> _entries;
};

std::string MessageArgumentMismatch(std::string_view name, const std::type_info& expected,
                                    const std::any& given);

// Declares, once, the names a component class answers, in DeclareMessages:
//   void DeclareMessages(engine::MessageBinder& m) override {
//       Behaviour::DeclareMessages(m);                      // keep the base class's receivers
//       m.On("GetDamageMessage", &PlayerHealth::GetDamageMessage);   // void (const DamageInfo&)
//       m.On("RestorePlayer", &PlayerHealth::RestorePlayer);         // void ()
//   }
// The table is built once per component class (on its first instance) and shared, so it must not
// depend on instance state. A receiver takes no argument (it then ignores any argument sent) or one
// argument; the argument travels as std::any and must hold exactly the receiver's parameter type
// (without reference and const), else the engine reports the mismatch and skips that receiver.
class MessageBinder {
public:
    explicit MessageBinder(MessageTable& table) : _table(&table) {}

    template <typename Self, typename R>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; unseen in a dependent call
    void On(std::string name, R (Self::*method)()) {
        Put(std::move(name), [method](Component& c, const std::any&) { (static_cast<Self&>(c).*method)(); });
    }

    template <typename Self, typename R, typename A>
    void On(const std::string& name, R (Self::*method)(A)) {
        using Value = std::remove_cvref_t<A>;
        Put(name, [method, name](Component& c, const std::any& arg) {
            const Value* value = std::any_cast<Value>(&arg);
            if (value == nullptr)
                throw MessageArgumentError(MessageArgumentMismatch(name, typeid(Value), arg));
            (static_cast<Self&>(c).*method)(*value);
        });
    }

private:
    void Put(std::string name, MessageTable::Invoker fn) {
        for (auto& [n, f] : _table->_entries) {
            if (n == name) {  // a subclass redeclaring a name replaces the base's receiver
                f = std::move(fn);
                return;
            }
        }
        _table->_entries.emplace_back(std::move(name), std::move(fn));
    }

    MessageTable* _table;
};

}  // namespace platform::engine
