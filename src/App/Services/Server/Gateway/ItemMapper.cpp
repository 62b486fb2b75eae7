#include "App/Services/Server/Gateway/ItemMapper.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "App/Services/Server/Gateway/ItemCustomData.h"
#include "Shared/Exceptions.h"
#include "Shared/Helpers.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace Corvel::App::Services::Server::Gateway {

namespace {

bool IsWholeInt32(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

}  // namespace

ItemMapper* ItemMapper::_instance = nullptr;

ItemMapper::ItemMapper(Domain::Services::Serializer::ISerializer& serializer,
                       WeaponModifier::WeaponModifierLibrary& weaponModifierLibrary,
                       Domain::Services::Debug::IDebugService& debugService)
    : _serializer(serializer), _weaponModifierLibrary(weaponModifierLibrary), _debugService(debugService) {
    _instance = this;
}

ItemMapper::~ItemMapper() {
    if (_instance == this) _instance = nullptr;
}

Domain::Services::Serializer::ISerializer& ItemMapper::Serializer() {
    if (_instance == nullptr)
        throw std::logic_error("ItemMapper is used before the composition root created it");
    return _instance->_serializer;
}

CatalogItemData ItemMapper::ParseCatalogItem(
    const platform::backend::CatalogItem& item,
    Domain::Services::PreLoader::ICatalogPreloadService::CustomDataReader reader) {
    return CatalogItemData(item.ItemId, item.DisplayName, reader(Serializer(), item.CustomData));
}

std::string ItemMapper::MyDictionaryToJson(const std::map<std::string, std::string>& map) {
    using Json = nlohmann::ordered_json;
    std::string joined;
    for (const auto& [key, text] : map) {
        Json value;
        try {
            value = platform::json::ParseOrderedTree(text);
        } catch (const platform::json::JsonError&) {
            throw platform::json::JsonError("the custom data \"" + key + "\" is not JSON: " + text);
        }
        if (key == "level" && !IsWholeInt32(value)) {
            throw platform::json::JsonError("the custom data \"level\" is not a whole number: " + text);
        }
        if (!joined.empty()) joined += ',';
        try {
            joined += Json(key).dump() + ": " + value.dump();
        } catch (const Json::exception& error) {
            throw platform::json::JsonError("the custom data \"" + key +
                                            "\" cannot be written: " + error.what());
        }
    }
    if (_instance != nullptr)
        _instance->_debugService.Log(Shared::Helpers::Red("MyDictionaryToJson " + joined));
    return "{" + joined + "}";
}

Entities::WeaponItem ItemMapper::ParseWeapon(const CatalogItemData& catalogItemData) {
    return Entities::WeaponItem(catalogItemData.ID, catalogItemData.DisplayName,
                                catalogItemData.GetCustomData<ItemCustomData>().attributes);
}

std::shared_ptr<Entities::UserWeapon> ItemMapper::InventoryItemToUserWeapon(
    const Entities::WeaponItem& weapon, const InventoryItem& inventoryItem) {
    const auto& state = inventoryItem.GetCustomData<Entities::WeaponState>();
    float damage = 1.0f;
    float fireRate = 1.0f;
    float range = 1.0f;
    for (const auto& id : state.modifierID.Modifiers) {
        std::shared_ptr<const WeaponModifier::WeaponModifier> modifier;
        try {
            modifier = _instance != nullptr ? _instance->_weaponModifierLibrary.GetModifier(id) : nullptr;
        } catch (const Shared::KeyNotFoundException&) {
            if (_instance != nullptr)
                _instance->_debugService.LogError(Shared::Helpers::Red("Unknown weapon modifier " + id +
                                                                       " on " + inventoryItem.InstanceId));
        }
        if (!modifier) continue;
        damage += modifier->DamageMultiplier;
        fireRate += modifier->FireRateMultiplier;
        range += modifier->RangeMultiplier;
    }
    auto userWeapon =
        std::make_shared<Entities::UserWeapon>(weapon, inventoryItem.InstanceId, state, state.modifierID);
    userWeapon->SetModifierHolder(damage, fireRate, range);
    return userWeapon;
}

}  // namespace Corvel::App::Services::Server::Gateway
