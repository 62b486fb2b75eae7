#pragma once

// Fetches a backend item catalogue once, at start-up, and keeps it in memory; each item's
// custom-data text is parsed into T (the start-up asks for the catalogue "GUNS" with T =
// ItemCustomData). A catalogue that cannot be read, or a second preload of the same id, faults the
// task. Main thread only.
//
//     co_await catalogPreloader.PreLoad<ItemCustomData>("GUNS");

#include <any>
#include <string>
#include <string_view>

#include "Domain/Services/Serializer/ISerializer.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::Services::PreLoader {

class ICatalogPreloadService {
public:
    // Turns one item's custom-data text into the value kept for it (a T inside a std::any).
    using CustomDataReader = std::any (*)(Serializer::ISerializer& serializer, std::string_view text);

    virtual ~ICatalogPreloadService() = default;

    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; unseen in a dependent call
    platform::async::Task<> PreLoad(std::string cid) {
        return PreLoadCatalog(std::move(cid), &ReadAs<T>);
    }

    // The type-erased form behind PreLoad<T>.
    virtual platform::async::Task<> PreLoadCatalog(std::string cid, CustomDataReader reader) = 0;

private:
    template <class T>
    static std::any ReadAs(Serializer::ISerializer& serializer, std::string_view text) {
        return std::any(serializer.Deserialize<T>(text));
    }
};

}  // namespace Corvel::Domain::Services::PreLoader
