/*
 * Runs the carousel weapon store by turning view-model events and swipes into purchases, adverts
 * and button states. The constructor builds a sorted, filtered weapon list and then subscribes to
 * the view model, whose CurrentWeaponIndex decides which entry counts as centred. OnWeaponSelected
 * is the hub: it reads ownership and the cube balance, publishes the button flags and dispatches
 * OpenWeaponPopUp. The two purchase coroutines check the balance, take the cubes, change the
 * weapon data and then return to that hub so that the screen follows. Dispose undoes the
 * subscriptions made at construction.
 */
#include "InterfacesAdapters/WeaponStore/WeaponStoreControllerTessik.h"

#include <algorithm>

#include "Domain/Services/Input/Swipe.h"
#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

using Domain::Services::EventDispatcher::SignalDelegate;
using Domain::Services::Input::Swipe;
using Shared::CurrencyName;

namespace {
constexpr int BuyThreshold = 200;       // cubes that show the buy button, whatever the price
constexpr int ModifierThreshold = 600;  // cubes that make the modifier buttons usable
}  // namespace

WeaponStoreControllerTessik::WeaponStoreControllerTessik(
    WeaponStoreViewModel& viewModel, Domain::Services::Reward::IRewardService& rewardService,
    Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd,
    Domain::DataAccess::ICurrencyDataAccess& currencyDataAccess,
    Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
    Domain::Services::Serializer::ISerializer& serializer,
    Domain::DataAccess::IWeaponStoreDataAccess& weaponStoreDataAccess,
    Domain::DataAccess::IInventoryDataAccess& inventoryDataAccess,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::Services::Input::IInputHandler& inputHandler,
    Domain::Services::Debug::IDebugService& debugService,
    Domain::Services::WindowService::IWindowService& windowService)
    : _viewModel(viewModel),
      _rewardService(rewardService),
      _showRewardedAd(showRewardedAd),
      _currencyDataAccess(currencyDataAccess),
      _weaponDataAccess(weaponDataAccess),
      _debugService(debugService),
      _inventoryDataAccess(inventoryDataAccess),
      _weaponStoreDataAccess(weaponStoreDataAccess),
      _eventDispatcherService(eventDispatcherService),
      _serializer(serializer),
      _inputHandler(inputHandler),
      _windowService(windowService) {
    _weapons = _weaponDataAccess.GetAllWeapons();
    // The stable sort leaves weapons of equal price in catalogue order: prices 300, 900, 300
    // become 900 and then the two 300s as they came.
    std::stable_sort(_weapons.begin(), _weapons.end(),
                     [](const Entities::WeaponItem& a, const Entities::WeaponItem& b) {
                         return a.Attributes.pricew > b.Attributes.pricew;
                     });
    const std::vector<std::string> storeIds = _weaponDataAccess.GetStoreWeaponsId();
    // A weapon stays if its id is in the store list and its display is not -1. Erasing keeps the
    // sorted order, and it comes before the subscriptions so that an incoming index refers to the
    // final list.
    std::erase_if(_weapons, [&](const Entities::WeaponItem& w) {
        return std::find(storeIds.begin(), storeIds.end(), w.Id) == storeIds.end() ||
               w.Attributes.display == -1;
    });
    _disposables.push_back(_viewModel.OnAdCubeButtonClicked->Subscribe([this] {
        _showRewardedAd.Show([this](Shared::RewardedAdStatus result) { OnAdCompleted(result); },
                             Shared::AdRewardType::FreeCubes);
    }));
    // The handler is a coroutine; Keep holds the returned task because the click callback itself
    // cannot wait for it.
    _disposables.push_back(_viewModel.OnPurchaseWeaponButtonClicked->Subscribe(
        [this] { Keep(OnPurchaseWeaponButtonClicked()); }));
    _disposables.push_back(_viewModel.ModifierButtonClicked->Subscribe(
        [this](const int& id) { Keep(OnPurchaseWeaponModiefierClicked(id)); }));
    _disposables.push_back(_viewModel.UpdateData->Subscribe([this] { OnWeaponSelected(); }));
    // Starting state for the buy button and the three modifier buttons; OnWeaponSelected replaces
    // it once it finds a box for the centred weapon.
    _viewModel.WeaponButtons->SetValue({true, true, true, true});
    _disposables.push_back(_viewModel.CurrentWeaponIndex->Subscribe([this](const int& index) {
        // Stored before OnWeaponSelected runs, since Centred reads the field and not the event's
        // argument.
        _currentWeaponIndex = index;
        OnWeaponSelected();
    }));
    _disposables.push_back(
        _viewModel.OnCloseButtonClicked->Subscribe([this] { _windowService.CloseWindow(); }));
    _eventDispatcherService.Subscribe<Swipe>(SignalDelegate(this, &WeaponStoreControllerTessik::OnSwipe));
    _subscribed = true;
}

WeaponStoreControllerTessik::~WeaponStoreControllerTessik() {
    Dispose();
}

void WeaponStoreControllerTessik::Dispose() {
    // Makes a repeated call do nothing, such as the destructor's call after an explicit Dispose.
    if (!_subscribed) return;
    _subscribed = false;
    _debugService.Log(std::string("Store Disposed"));
    // Built from the same object and method as in the constructor, so that it names the
    // subscription made there.
    _eventDispatcherService.Unsubscribe<Swipe>(SignalDelegate(this, &WeaponStoreControllerTessik::OnSwipe));
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
    _debugService.Log(std::string("Store Disposed Complete"));
}

void WeaponStoreControllerTessik::Keep(platform::async::Task<> task) {
    // Finished tasks are cleared when a new one arrives, so after the call the list holds the
    // unfinished tasks plus the new one.
    std::erase_if(_running, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    _running.push_back(std::move(task));
}

void WeaponStoreControllerTessik::OnSwipe(const Domain::Services::EventDispatcher::ISignal& signal) {
    // Signals of another type are ignored. The index is not changed in this method; a new one
    // comes in through the CurrentWeaponIndex subscription.
    const auto* swipe = dynamic_cast<const Swipe*>(&signal);
    if (swipe == nullptr) return;
    if (swipe->Direction == Shared::TouchDirection::Right) _viewModel.ScrollRight->Execute();
    if (swipe->Direction == Shared::TouchDirection::Left) _viewModel.ScrollLeft->Execute();
}

const Entities::WeaponItem* WeaponStoreControllerTessik::Centred() const {
    // With two weapons the starting index 2 gives null, because 2 >= 2; with three it is the last
    // valid position. The negative check keeps the cast below from turning -1 into a huge index.
    if (_currentWeaponIndex < 0 || _currentWeaponIndex >= static_cast<int>(_weapons.size())) return nullptr;
    return &_weapons[static_cast<std::size_t>(_currentWeaponIndex)];
}

Domain::DataAccess::IWeaponStoreDataAccess::Box WeaponStoreControllerTessik::StoreBox(
    const std::string& id) const {
    // Null entries are skipped and the first box with this id wins.
    for (const auto& box : _weaponStoreDataAccess.GetAllWeaponBoxes())
        if (box && box->WeaponID == id) return box;
    return nullptr;
}

std::shared_ptr<Entities::UserWeapon> WeaponStoreControllerTessik::Owned(const std::string& id) const {
    for (const auto& weapon : _weaponDataAccess.GetAllUserWeapons())
        if (weapon && weapon->WeaponId() == id) return weapon;
    return nullptr;
}

int WeaponStoreControllerTessik::CubeBalance() const {
    const auto cubes = _currencyDataAccess.GetCurrency(CurrencyName::Cube);
    // Without a cube record the balance counts as 0, which leaves both thresholds unmet.
    return cubes ? cubes->Amount : 0;
}

void WeaponStoreControllerTessik::OnWeaponSelected() {
    const Entities::WeaponItem* weapon = Centred();
    // A null weapon gives a null box, so the one check below covers both cases and weapon can be
    // dereferenced after it.
    const auto box = weapon ? StoreBox(weapon->Id) : nullptr;
    if (!box) {
        _debugService.Log(Shared::Helpers::Red("Not Weapon Box Found"));
        // Leaving here keeps the previous button flags and sends no signal.
        return;
    }
    const auto owned = Owned(weapon->Id);
    const int cubes = CubeBalance();
    // An owned weapon with 600 cubes gives {false, true, true, true}, with 599 four times false. A
    // weapon not owned gives {true, false, false, false} from 200 cubes up. The real price is
    // checked in the purchase methods.
    const bool modifiers = owned && cubes >= ModifierThreshold;
    const bool buy = !owned && cubes >= BuyThreshold;
    _debugService.Log(std::string("Locked : ") + (box->Locked ? "True" : "False"));
    _viewModel.WeaponButtons->SetValue({buy, modifiers, modifiers, modifiers});
    if (owned) {
        const std::vector<std::string> ids = _weaponDataAccess.GetModifiersId();
        const auto& bought = owned->GetModifier().Modifiers;
        WeaponStoreViewModel::Flags visible{};
        // A modifier button is visible while its id is not yet on the weapon: library A, B, C with
        // B bought gives true, false, true. The loop stops at the shorter of library and flags;
        // flags beyond the library stay false.
        for (std::size_t i = 0; i < ids.size() && i < visible.size(); ++i)
            visible[i] = std::find(bought.begin(), bought.end(), ids[i]) == bought.end();
        _viewModel.ModifierButtonVisible->SetValue(visible);
    }
    // WeaponStorePresenterStatExtension subscribes to this signal and chooses the buy button from
    // it.
    _eventDispatcherService.Dispatch(Domain::UseCases::WeaponStore::OpenWeaponPopUp(weapon->Id));
}

platform::async::Task<> WeaponStoreControllerTessik::OnPurchaseWeaponButtonClicked() {
    const Entities::WeaponItem* centred = Centred();
    if (centred == nullptr) co_return;
    // Id and price are fixed before the first co_await, so paging the carousel meanwhile changes
    // neither what is granted nor what a refund returns.
    const std::string id = centred->Id;
    const int price = centred->Attributes.pricew;
    const auto balance = _currencyDataAccess.GetCurrency(CurrencyName::Cube);
    // The buy button appears from 200 cubes, so a click can come with too few: 250 cubes against a
    // price of 900 end here with nothing taken.
    if (!balance || balance->Amount < price) co_return;
    const bool paid = co_await _currencyDataAccess.RemoveCurrency(*balance, price);
    if (!paid) co_return;
    _debugService.Log(std::string("Weapon Purchased"));
    _debugService.Log("Weapon Id: " + id);
    // C++ does not allow co_await inside a catch handler, so the exception is parked here and the
    // refund runs after the try block.
    std::exception_ptr failure;
    try {
        std::vector<std::string> ids{id};
        co_await _rewardService.RewardWeapon(std::move(ids));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The player never pays for a weapon that was not granted.
        _debugService.LogError(Shared::Helpers::Red("Weapon not granted, price given back: " + id));
        // A price of 0 took nothing, so there is nothing to give back.
        if (price > 0) {
            // A refund that throws is caught as well, so it is logged instead of leaving the
            // coroutine as an exception.
            std::exception_ptr refund;
            try {
                co_await _currencyDataAccess.AddCurrency(CurrencyName::Cube, price);
            } catch (...) {
                refund = std::current_exception();
            }
            if (refund)
                _debugService.LogError(
                    Shared::Helpers::Red("Could not give back " + std::to_string(price) + " cubes"));
        }
        co_return;
    }
    const auto box = StoreBox(id);
    if (box && _weaponDataAccess.UserWeaponContains(id)) {
        _weaponStoreDataAccess.UpdateWeaponBox(box, *_weaponDataAccess.GetUserWeapon(id));
        _inventoryDataAccess.SetUserWeaponNewInventorySlot(id);
        // Refreshes the weapon centred now, which may differ from the one just bought.
        OnWeaponSelected();
    }
}

platform::async::Task<> WeaponStoreControllerTessik::OnPurchaseWeaponModiefierClicked(int id) {
    const Entities::WeaponItem* centred = Centred();
    if (centred == nullptr) co_return;
    const Entities::WeaponItem weapon = *centred;
    const auto balance = _currencyDataAccess.GetCurrency(CurrencyName::Cube);
    // Ids 0 to 2 use the weapon's own prices, other ids cost 600. Id 3 on an owned weapon with 600
    // cubes passes the balance check, but with a library of three modifiers the range check ends
    // the call before anything is paid.
    const int price = id == 0   ? weapon.Attributes.pricem1
                      : id == 1 ? weapon.Attributes.pricem2
                      : id == 2 ? weapon.Attributes.pricem3
                                : ModifierThreshold;
    const auto owned = Owned(weapon.Id);
    if (!balance || balance->Amount < price || !owned) co_return;
    const std::vector<std::string> modifierIds = _weaponDataAccess.GetModifiersId();
    if (id < 0 || id >= static_cast<int>(modifierIds.size())) co_return;  // no such modifier in the library
    const bool paid = co_await _currencyDataAccess.RemoveCurrency(*balance, price);
    if (!paid) co_return;
    const std::string& modifierId = modifierIds[static_cast<std::size_t>(id)];
    // This is a copy, so the added id reaches the weapon through SetModifier.
    Shared::WeaponModifier modifier = owned->GetModifier();
    modifier.Modifiers.push_back(modifierId);
    owned->SetModifier(modifier);
    owned->SetModifierHolder(_weaponDataAccess.GetWeaponModifier(modifierId));
    const bool stored = co_await _weaponDataAccess.UpdateWeapon(*owned);
    if (!stored) co_return;
    if (const auto box = StoreBox(weapon.Id)) {
        _weaponStoreDataAccess.UpdateWeaponBoxData(box, *owned);
        _weaponStoreDataAccess.UpdateWeaponBox(box, *owned);
        OnWeaponSelected();
    }
}

void WeaponStoreControllerTessik::OnAdCompleted(Shared::RewardedAdStatus result) {
    // Other results pay nothing. Forget detaches the reward task, so it is not held in _running
    // and its outcome is not looked at here.
    if (result == Shared::RewardedAdStatus::Ok)
        _rewardService.RewardCurrency({{CurrencyName::Cube, 400}}).Forget();
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore
