#pragma once

// A typed key/value store of records, one concrete gateway per store.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "platform/async/Task.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

// What a gateway needs to handle one record type without knowing it: its identity, its name for
// messages, and the three conversions.
struct RecordType {
    std::type_index type;
    std::string_view name;
    std::shared_ptr<const void> (*parse)(Domain::Services::Serializer::ISerializer& serializer,
                                         std::string_view text);
    std::string (*serialize)(Domain::Services::Serializer::ISerializer& serializer, const void* record);
    // Null when the record has no parameterless form (it is built whole by its constructor).
    std::shared_ptr<const void> (*create)();
};

namespace detail {
template <class T>
std::shared_ptr<const void> ParseRecord(Domain::Services::Serializer::ISerializer& serializer,
                                        std::string_view text) {
    return std::make_shared<const T>(serializer.Deserialize<T>(text));
}
template <class T>
std::string SerializeRecord(Domain::Services::Serializer::ISerializer& serializer, const void* record) {
    return serializer.Serialize(*static_cast<const T*>(record));
}
template <class T>
std::shared_ptr<const void> CreateRecord() {
    return std::make_shared<const T>();
}
}  // namespace detail

template <DataTransferObject T>
const RecordType& RecordTypeOf() {
    static constexpr auto description = platform::json::Describe<T>();
    static const RecordType type{
        std::type_index(typeid(T)), description.name, &detail::ParseRecord<T>, &detail::SerializeRecord<T>,
        description.construction == platform::json::Construction::Parameterless ? &detail::CreateRecord<T>
                                                                                : nullptr};
    return type;
}

// A caller names a record type, and the gateway knows that type's one key, parses the stored JSON
// text into the record, caches the parsed record, remembers which keys were changed and writes only
// those when told to Save. Each concrete gateway has a fixed key table (its InitializeType):
//   LocalConfigurationGateway  the device's preferences store          id LocalConfig (8)
//   UserGateway                the backend's per-player data           id UserService (4)
//   TitleDataGateway           the backend's title data (read-only)    id TitleData (511)
//
//     if (!gateway.Contains<FoVConfiguration>()) gateway.Set(FoVConfiguration(70));
//     const auto fov = gateway.Get<FoVConfiguration>().FoV;
//     co_await gateway.Save();
//
// Records are handed out and taken in by value. Every operation needs the gateway's PreLoadData to
// have run (before it there is no key table); a record type outside the table raises
// KeyNotFoundException. Main thread only.
class IGateway {
public:
    virtual ~IGateway() = default;

    // Answers the cached record, else the record parsed from the stored text, else a new record made by
    // T's parameterless form (only the title-data records have one: for the others that Get is an error,
    // so callers test Contains first or write the record first); the result is cached. A stored text
    // that does not parse raises the serializer's JsonError.
    template <DataTransferObject T>
    T Get() {
        return *static_cast<const T*>(GetRecord(RecordTypeOf<T>()).get());
    }

    template <DataTransferObject T>
    bool Contains() {
        return ContainsRecord(RecordTypeOf<T>());
    }

    template <DataTransferObject T>
    void Set(const T& data) {
        SetRecord(RecordTypeOf<T>(), std::make_shared<const T>(data));
    }

    // Writes the changed keys and forgets them; completes when the write is done.
    virtual platform::async::Task<> Save() = 0;

    // The type-erased forms behind the templates.
    virtual std::shared_ptr<const void> GetRecord(const RecordType& type) = 0;
    virtual bool ContainsRecord(const RecordType& type) = 0;
    virtual void SetRecord(const RecordType& type, std::shared_ptr<const void> data) = 0;
};

}  // namespace Corvel::App::Services::Server::Gateway
