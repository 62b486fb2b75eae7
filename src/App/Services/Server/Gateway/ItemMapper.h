#pragma once

// Turns the backend's catalogue and inventory items into the system's records, and a weapon state
// into the custom-data map an inventory item carries.

#include <map>
#include <memory>
#include <string>

#include "App/Services/Server/Gateway/CatalogItemData.h"
#include "App/Services/Server/Gateway/InventoryItem.h"
#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/ICatalogPreloadService.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Entities/UserWeapon.h"
#include "Entities/WeaponItem.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/ParserHelper.h"
#include "platform/backend/Results.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Gateway {

// The operations are class-level; they use the engine-JSON serializer (EngineJson 23), the
// weapon-modifier library and the log service that the one ItemMapper instance stores when the
// composition root creates it, eagerly, before the first mapping (destroying that instance withdraws
// them). Main thread only.
class ItemMapper {
public:
    ItemMapper(Domain::Services::Serializer::ISerializer& serializer,
               WeaponModifier::WeaponModifierLibrary& weaponModifierLibrary,
               Domain::Services::Debug::IDebugService& debugService);
    ~ItemMapper();
    ItemMapper(const ItemMapper&) = delete;
    ItemMapper& operator=(const ItemMapper&) = delete;

    template <class T>
    static CatalogItemData ParseCatalogItem(const platform::backend::CatalogItem& item) {
        return CatalogItemData(item.ItemId, item.DisplayName, Serializer().Deserialize<T>(item.CustomData));
    }
    static CatalogItemData ParseCatalogItem(
        const platform::backend::CatalogItem& item,
        Domain::Services::PreLoader::ICatalogPreloadService::CustomDataReader reader);

    template <class T>
    static InventoryItem ParseInventoryItem(const platform::backend::ItemInstance& item) {
        return InventoryItem(item.ItemId, item.ItemInstanceId,
                             Serializer().Deserialize<T>(MyDictionaryToJson(item.CustomData)));
    }
    template <class T>
    static InventoryItem ParseInventoryItem(const platform::backend::GrantedItem& item) {
        return ParseInventoryItem<T>(item.Item);
    }

    // Inventory custom data is {"level": "<digits>", "modifierID": "<modifier JSON>"}; this turns it into
    // one JSON object: each entry as "key": value, the value being the stored text read as JSON and
    // written again ("level" must be a whole number); entries joined with "," in key order inside "{" and
    // "}". For the data the system stores this is the text the entries spell, e.g.
    // {"level": 3,"modifierID": {"Modifiers":[]}}; a value that is not JSON (or a "level" that is not a
    // whole number) is refused with platform::json::JsonError, so stored text can never reshape the
    // object around it.
    static std::string MyDictionaryToJson(const std::map<std::string, std::string>& map);
    static Entities::WeaponItem ParseWeapon(const CatalogItemData& catalogItemData);
    static Entities::WeaponItem ParseWeapons(const CatalogItemData& catalogItemData) {
        return ParseWeapon(catalogItemData);
    }
    // The owned weapon: catalogue weapon, instance id, state, and as multipliers 1 plus the sum of
    // the multipliers of every bought modifier. A modifier id the library does not know adds
    // nothing (reported).
    static std::shared_ptr<Entities::UserWeapon> InventoryItemToUserWeapon(
        const Entities::WeaponItem& weapon, const InventoryItem& inventoryItem);

    template <platform::json::DescribedRecord T>
    static std::map<std::string, std::string> ParseFieldsToDictionary(const T& value) {
        return SystemUtilities::ParserHelper::ParseFieldsToDictionary(value);
    }

private:
    static Domain::Services::Serializer::ISerializer& Serializer();

    static ItemMapper* _instance;
    Domain::Services::Serializer::ISerializer& _serializer;
    WeaponModifier::WeaponModifierLibrary& _weaponModifierLibrary;
    Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::ItemMapper> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::Serializer::ISerializer,
                                                     Corvel::Shared::InjectionReferences::EngineJson>,
                                    Corvel::App::Services::WeaponModifier::WeaponModifierLibrary,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
