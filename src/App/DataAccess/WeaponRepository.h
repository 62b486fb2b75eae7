#pragma once

// The system's single source of weapons (IWeaponDataAccess and IPreLoaderService under Weapon 22):
// the weapon catalogue, kept in a cache file, and the player's owned weapons from the backend
// inventory.

#include <memory>
#include <string>
#include <vector>

#include "App/Services/Server/Gateway/ICatalogGateway.h"
#include "App/Services/Server/Gateway/IInventoryGateway.h"
#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Domain/UseCases/VersionChecker/VersionCheckUseCase.h"
#include "platform/di/Inject.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/EngineLog.h"

namespace Corvel::App::DataAccess {

// Owned weapons are shared objects (see IWeaponDataAccess). Backend failures of the inventory read, a
// grant or a revoke fault the task and leave the lists unchanged. Main thread only.
class WeaponRepository final : public Domain::DataAccess::IWeaponDataAccess,
                               public Domain::Services::PreLoader::IPreLoaderService {
public:
    static constexpr const char* CatalogId = "GUNS";
    static constexpr const char* CacheFolder = "Data";
    static constexpr const char* CacheFileName = "weaponsFile";
    static constexpr const char* CacheFileExtension = ".SolAsset";
    static constexpr const char* CacheKey = "weaponData";

    WeaponRepository(Domain::DataAccess::IUserDataAccess& userDataAccess,
                     Services::Server::Gateway::ICatalogGateway& catalogGateway,
                     Services::Server::Gateway::IInventoryGateway& inventoryGateway,
                     Domain::Services::Debug::IDebugService& debugService,
                     Domain::DataAccess::ITitleDataAccess& titleDataAccess,
                     Services::WeaponModifier::WeaponModifierLibrary& weaponModifierLibrary,
                     Domain::UseCases::VersionChecker::VersionCheckUseCase& versionCheckUseCase,
                     Domain::Services::Serializer::ISerializer& serializerService,
                     platform::engine::AssetSystem& assets, platform::engine::Application& application,
                     platform::engine::EngineLog& engineLog)
        : _userDataAccess(userDataAccess),
          _catalogGateway(catalogGateway),
          _inventoryGateway(inventoryGateway),
          _debugService(debugService),
          _titleDataAccess(titleDataAccess),
          _weaponModifierLibrary(weaponModifierLibrary),
          _versionCheckUseCase(versionCheckUseCase),
          _serializerService(serializerService),
          _assets(assets),
          _application(application),
          _engineLog(engineLog) {}

    const std::vector<Entities::WeaponItem>& GetAllWeapons() const override { return _weapons; }
    const std::vector<std::string>& GetStoreWeaponsId() const override;
    bool UserWeaponContains(std::string_view weaponId) const override;
    platform::async::Task<UserWeaponList> AddWeaponsToUser(
        std::vector<Domain::DataAccess::WeaponToAdd> weapons) override;
    platform::async::Task<> RemoveWeaponsToUser(UserWeaponList weapons) override;
    std::vector<std::string> GetInitialWeaponsId() const override {
        return _titleDataAccess.GetInitialWeapons();
    }
    const UserWeaponList& GetAllUserWeapons() const override { return _userWeapons; }
    std::shared_ptr<Entities::UserWeapon> GetUserWeapon(std::string_view id) override;
    std::shared_ptr<Entities::UserWeapon> GetWeapon(std::string_view id) override;
    platform::async::Task<bool> UpdateWeapon(const Entities::UserWeapon& userWeapon) override;
    // A grant answered again for its request id adds only the instances the list does not hold yet.
    platform::async::Task<UserWeaponList> AddWeaponsToUserOnce(
        std::vector<Domain::DataAccess::WeaponToAdd> weapons, std::string requestId) override;
    platform::async::Task<bool> UpdateWeaponOnce(const Entities::UserWeapon& userWeapon,
                                                 std::string requestId) override;
    std::vector<std::string> GetModifiersId() const override { return _modifierIds; }
    Entities::WeaponProcessor::WeaponModifierHolder GetWeaponModifier(std::string_view id) const override;

    // In order: load the weapon-modifier assets and map them; load the catalogue; load the owned
    // weapons.
    platform::async::Task<> PreLoadData() override;

private:
    platform::async::Task<> LoadModifiers();
    // The catalogue comes from the backend catalogue "GUNS" (preloaded by the catalogue gateway), and the
    // cache file is rewritten, when (the title's data version is above the device's, or the cache is
    // empty) and the title lets this build take its data (minBVC at most 40); otherwise from the cache
    // file <persistent data folder>/Data/weaponsFile.SolAsset, line "weaponData: <json>" (the runtime
    // JSON of the weapon list). The device's data version is advanced to the title's only when the cache
    // was rebuilt from it. A cache that does not parse is reported and rebuilt from the catalogue; a cache
    // file that cannot be written is reported, the catalogue is used from memory and the version stays,
    // so the next start rebuilds it.
    // Answers whether the title's data version may now be stored as the device's: not when a newer
    // catalogue was refused to this build, nor when a rebuilt cache could not be written.
    bool LoadCatalogue();
    platform::async::Task<> LoadUserWeapons();
    const Entities::WeaponItem* FindWeapon(std::string_view id) const;
    std::shared_ptr<Entities::UserWeapon> ToUserWeapon(
        const Services::Server::Gateway::InventoryItem& item) const;
    void Report(const std::string& text);

    Domain::DataAccess::IUserDataAccess& _userDataAccess;
    Services::Server::Gateway::ICatalogGateway& _catalogGateway;
    Services::Server::Gateway::IInventoryGateway& _inventoryGateway;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::DataAccess::ITitleDataAccess& _titleDataAccess;
    Services::WeaponModifier::WeaponModifierLibrary& _weaponModifierLibrary;
    Domain::UseCases::VersionChecker::VersionCheckUseCase& _versionCheckUseCase;
    Domain::Services::Serializer::ISerializer& _serializerService;
    platform::engine::AssetSystem& _assets;
    platform::engine::Application& _application;
    platform::engine::EngineLog& _engineLog;
    std::vector<Entities::WeaponItem> _weapons;
    UserWeaponList _userWeapons;
    std::vector<std::string> _modifierIds;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::WeaponRepository> {
    using Args = platform::di::Args<
        Corvel::Domain::DataAccess::IUserDataAccess, Corvel::App::Services::Server::Gateway::ICatalogGateway,
        Corvel::App::Services::Server::Gateway::IInventoryGateway,
        Corvel::Domain::Services::Debug::IDebugService, Corvel::Domain::DataAccess::ITitleDataAccess,
        Corvel::App::Services::WeaponModifier::WeaponModifierLibrary,
        Corvel::Domain::UseCases::VersionChecker::VersionCheckUseCase,
        Corvel::Domain::Services::Serializer::ISerializer, platform::engine::AssetSystem,
        platform::engine::Application, platform::engine::EngineLog>;
};
