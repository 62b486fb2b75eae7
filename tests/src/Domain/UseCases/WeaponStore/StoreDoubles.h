/*
 * Stands between the store use case and the data layer so that a test can make one chosen step
 * fail and then look at what was left behind. The wallet, reward and weapon wrappers hold a
 * reference to a real object and pass calls on, unless a public switch turns a call away before it
 * reaches that object, so a refused step changes nothing there. The box, purchase and window
 * doubles have nothing behind them and keep plain records for tests to read. Wrapped objects are
 * not owned and must outlive their wrappers.
 */
#pragma once

// Doubles of the store tests over the real data layer: the box data without views, and the real
// wallet, reward service and weapon repository with failures switched on by a test.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/DataAccess/IWeaponStoreDataAccess.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/IAP/IIAPService.h"

namespace corvel::testing::store {

namespace dd = Corvel::Domain::DataAccess;
using Corvel::Entities::StoreWeaponBox;
using Corvel::Entities::UserWeapon;
using Corvel::Shared::CurrencyName;
using Box = dd::IWeaponStoreDataAccess::Box;
using platform::async::Task;

// The box data without views: records only, and what was done to them.
class RecordingBoxes final : public dd::IWeaponStoreDataAccess {
public:
    // The fifth argument is true when the player does not own the weapon yet. The answer comes
    // from the weapon repository, so the pointer to it must be set before the first call.
    Task<Box> AddWeapon(Corvel::Entities::WeaponItem weapon) override {
        auto box = std::make_shared<StoreWeaponBox>(
            ++_nextId, weapon.Id, static_cast<Corvel::Shared::ShardRarity>(weapon.Attributes.rarity),
            static_cast<Corvel::Shared::AmmoType>(weapon.Attributes.category),
            !weapons->UserWeaponContains(weapon.Id), weapon.Attributes.pricew,
            weapon.Attributes.display == 1);
        // The list and the caller share one box, so a later change through either is seen by both.
        store.push_back(box);
        co_return box;
    }
    Task<Box> AddInventoryWeapon(std::shared_ptr<UserWeapon> weapon, int slot) override {
        auto box = std::make_shared<StoreWeaponBox>(++_nextId, weapon->WeaponId(),
                                                    Corvel::Shared::ShardRarity::Common,
                                                    Corvel::Shared::AmmoType::Gun, false, 0, false);
        // Slots run from 0 to 5. Any other number makes at() throw std::out_of_range, and so does
        // -1, which the cast turns into a huge index. A box already in the slot is replaced.
        inventory.at(static_cast<std::size_t>(slot)) = box;
        co_return box;
    }
    const std::vector<Box>& GetAllWeaponBoxes() const override { return store; }
    // Gives six entries whatever is filled; an empty slot comes back as a null pointer.
    std::vector<Box> GetAllInventoryWeaponBoxes() const override {
        return {inventory.begin(), inventory.end()};
    }
    void UpdateWeaponBox(const Box& box, const UserWeapon& weapon) override {
        // Changes the box only if some filled slot holds the same weapon, and otherwise does
        // nothing. The return matters: once the box has its new ID, the remaining slots would be
        // compared with that instead of the old one.
        for (auto& slot : inventory)
            if (slot && slot->WeaponID == box->WeaponID) {
                box->UpdateWeaponID(weapon.WeaponId());
                return;
            }
    }
    // Marks are kept by weapon ID and not by box, so two boxes of the same weapon share one mark
    // and the last call wins.
    void SetEquippedState(const Box& box, bool equipped) override { marks[box->WeaponID] = equipped; }
    // The box takes the new ID whether or not it sits in the inventory, and is unlocked if the
    // player owns that weapon. It is not locked again here when the weapon is not owned.
    void UpdateWeaponBoxData(const Box& box, const UserWeapon& weapon) override {
        box->UpdateWeaponID(weapon.WeaponId());
        if (weapons->UserWeaponContains(weapon.WeaponId())) box->Unlock();
        ++refreshes;
    }

    // Not owned, and null until the test sets it.
    dd::IWeaponDataAccess* weapons = nullptr;
    std::vector<Box> store;
    std::array<Box, 6> inventory{};
    std::map<std::string, bool> marks;
    int refreshes = 0;

private:
    // Raised before use, so the first box gets 101. Store and inventory boxes draw from the same
    // counter and never share a number.
    int _nextId = 100;
};

// The real wallet, refusing a chosen currency's removal or every addition when told to.
class Wallet final : public dd::ICurrencyDataAccess {
public:
    explicit Wallet(dd::ICurrencyDataAccess& inner) : _inner(inner) {}
    const std::vector<Corvel::Entities::Currency>& GetAllCurrencies() const override {
        return _inner.GetAllCurrencies();
    }
    void SetDefaultCurrency(const std::string& code) override { _inner.SetDefaultCurrency(code); }
    std::string GetDefaultCurrency() const override { return _inner.GetDefaultCurrency(); }
    // Only this lookup hides the missing currency; the full list still contains it.
    std::optional<Corvel::Entities::Currency> GetCurrency(CurrencyName name) const override {
        if (missing && name == *missing) return std::nullopt;
        return _inner.GetCurrency(name);
    }
    Task<> AddCurrency(CurrencyName name, int amount) override {
        // An empty switch refuses nothing, and a set one refuses that single currency, so one
        // charge of an upgrade can fail while the other goes through.
        if (refuseAdditionOf && name == *refuseAdditionOf) return RefusedAddition();
        return _inner.AddCurrency(name, amount);
    }
    Task<bool> RemoveCurrency(Corvel::Entities::Currency currency, int amount) override {
        // A refused removal is an ordinary false answer, whereas a refused addition throws, so
        // callers meet two different kinds of failure.
        if (refuseRemovalOf && currency.Id == *refuseRemovalOf) return Refused();
        return _inner.RemoveCurrency(currency, amount);
    }
    // Obeys the same switch as the plain addition, so a test need not know which of the two the
    // use case calls. The request ID reaches the real wallet unchanged.
    Task<> AddCurrencyOnce(CurrencyName name, int amount, std::string requestId) override {
        if (refuseAdditionOf && name == *refuseAdditionOf) return RefusedAddition();
        return _inner.AddCurrencyOnce(name, amount, std::move(requestId));
    }
    Task<bool> RemoveCurrencyOnce(Corvel::Entities::Currency currency, int amount,
                                  std::string requestId) override {
        if (refuseRemovalOf && currency.Id == *refuseRemovalOf) return Refused();
        return _inner.RemoveCurrencyOnce(currency, amount, std::move(requestId));
    }
    std::optional<CurrencyName> refuseRemovalOf;
    std::optional<CurrencyName> refuseAdditionOf;
    std::optional<CurrencyName> missing;  // a balance the wallet does not hold

private:
    // The co_return is never reached, but it makes this a coroutine. Without it, this would be a
    // plain function that throws at the call itself instead of inside the task.
    static Task<> RefusedAddition() {
        throw std::runtime_error("addition refused");
        co_return;
    }
    static Task<bool> Refused() { co_return false; }
    dd::ICurrencyDataAccess& _inner;
};

// The real reward service, failing the grant when told to.
class Rewards final : public Corvel::Domain::Services::Reward::IRewardService {
public:
    explicit Rewards(Corvel::Domain::Services::Reward::IRewardService& inner) : _inner(inner) {}
    Task<> RewardWeapon(std::vector<std::string> ids) override {
        // The real service is not called at all, so a failed grant leaves no weapon behind.
        if (failGrant) return Failed();
        return _inner.RewardWeapon(std::move(ids));
    }
    // The switch covers weapons only; currency still gets through while grants fail, so a refund
    // made this way can be observed.
    platform::async::Task<> RewardCurrency(std::vector<std::pair<CurrencyName, int>> pairs) override {
        return _inner.RewardCurrency(std::move(pairs));
    }
    Task<> RewardWeaponOnce(std::vector<std::string> ids, std::string requestId) override {
        if (failGrant) return Failed();
        return _inner.RewardWeaponOnce(std::move(ids), std::move(requestId));
    }
    bool failGrant = false;

private:
    // A coroutine only through its co_return, as with the wallet's refused addition.
    static Task<> Failed() {
        throw std::runtime_error("grant refused");
        co_return;
    }
    Corvel::Domain::Services::Reward::IRewardService& _inner;
};

// The real weapon repository, refusing to store an update when told to.
class Weapons final : public dd::IWeaponDataAccess {
public:
    explicit Weapons(dd::IWeaponDataAccess& inner) : _inner(inner) {}
    const std::vector<Corvel::Entities::WeaponItem>& GetAllWeapons() const override {
        return _inner.GetAllWeapons();
    }
    const std::vector<std::string>& GetStoreWeaponsId() const override { return _inner.GetStoreWeaponsId(); }
    bool UserWeaponContains(std::string_view id) const override { return _inner.UserWeaponContains(id); }
    // Adding weapons ignores the switch, which concerns updates of weapons the player already has.
    Task<UserWeaponList> AddWeaponsToUser(std::vector<dd::WeaponToAdd> w) override {
        return _inner.AddWeaponsToUser(std::move(w));
    }
    Task<UserWeaponList> AddWeaponsToUserOnce(std::vector<dd::WeaponToAdd> w,
                                              std::string requestId) override {
        return _inner.AddWeaponsToUserOnce(std::move(w), std::move(requestId));
    }
    Task<> RemoveWeaponsToUser(UserWeaponList w) override { return _inner.RemoveWeaponsToUser(std::move(w)); }
    std::vector<std::string> GetInitialWeaponsId() const override { return _inner.GetInitialWeaponsId(); }
    const UserWeaponList& GetAllUserWeapons() const override { return _inner.GetAllUserWeapons(); }
    std::shared_ptr<UserWeapon> GetUserWeapon(std::string_view id) override {
        return _inner.GetUserWeapon(id);
    }
    std::shared_ptr<UserWeapon> GetWeapon(std::string_view id) override { return _inner.GetWeapon(id); }
    Task<bool> UpdateWeapon(const UserWeapon& w) override {
        // The update is answered with false and never reaches the repository; nothing is thrown.
        if (refuseUpdate) return Refused();
        return _inner.UpdateWeapon(w);
    }
    Task<bool> UpdateWeaponOnce(const UserWeapon& w, std::string requestId) override {
        if (refuseUpdate) return Refused();
        return _inner.UpdateWeaponOnce(w, std::move(requestId));
    }
    std::vector<std::string> GetModifiersId() const override { return _inner.GetModifiersId(); }
    Corvel::Entities::WeaponProcessor::WeaponModifierHolder GetWeaponModifier(
        std::string_view id) const override {
        return _inner.GetWeaponModifier(id);
    }
    bool refuseUpdate = false;

private:
    static Task<bool> Refused() { co_return false; }
    dd::IWeaponDataAccess& _inner;
};

// Starts no real purchase: it notes the product asked for and gives the answer set by the test,
// which is false unless changed.
class NoPurchases final : public Corvel::Domain::UseCases::IAP::IIAPService {
public:
    Task<> Initialize() override { co_return; }
    Task<bool> PurchaseProduct(std::string productId) override {
        // Noted before the answer is given, so a refused purchase is on record too.
        asked.push_back(productId);
        co_return answer;
    }
    void RestorePurchases() override {}
    std::vector<std::string> asked;
    bool answer = false;
};

// A window stack that only counts what it is asked.
class Windows final : public Corvel::Domain::Services::WindowService::IWindowService {
public:
    void ShowWindow(std::type_index) override { ++shown; }
    void BackButton() override {}
    // Both forms of CloseWindow raise the same counter, so a test sees how many closes were asked
    // for but not which form was used. Closing all windows is counted apart.
    void CloseWindow() override { ++closed; }
    void CloseAllWindow() override { ++closedAll; }
    void CloseWindow(std::type_index) override { ++closed; }
    void OverrideBackButton(Corvel::Domain::Services::WindowService::IHideView&) override {}
    // No stack is kept, so this stays false even after ShowWindow.
    bool AnyWindowShow() const override { return false; }
    bool IsFocus(std::type_index) const override { return false; }
    void SetDefaultWindowType(std::type_index, Corvel::Domain::Services::WindowService::IShowView&) override {
    }
    void AddShowType(std::type_index, Corvel::Domain::Services::WindowService::IShowView&) override {}
    void RemoveShowType(std::type_index) override {}
    void AddHideType(std::type_index, Corvel::Domain::Services::WindowService::IHideView&) override {}
    void RemoveHideType(std::type_index) override {}
    int shown = 0;
    int closed = 0;
    int closedAll = 0;
};

}  // namespace corvel::testing::store
