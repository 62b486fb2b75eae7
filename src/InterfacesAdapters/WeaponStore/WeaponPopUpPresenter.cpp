/*
 * Turns each published weapon into the values the pop-up displays. OnData reads the weapon, looks
 * up its icon and the player's cube and shard balances, and writes the results to the view model.
 * Show and Hide touch only the visibility, so the content is whatever the last signal left. The
 * constructor registers with the window service and the dispatcher, and Dispose undoes both.
 */
#include "InterfacesAdapters/WeaponStore/WeaponPopUpPresenter.h"

#include "Domain/UseCases/WeaponStore/SendProcessedDataWeaponPopUp.h"
#include "Shared/CurrencyUtilities.h"
#include "Shared/GameStats.h"
#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

using Domain::Services::EventDispatcher::SignalDelegate;
using Domain::UseCases::WeaponStore::SendProcessedDataWeaponPopUp;
using Shared::GameStats;

WeaponPopUpPresenter::WeaponPopUpPresenter(
    WeaponPopUpViewModel& viewModel, Domain::Services::WindowService::IWindowService& windowService,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::DataAccess::IIconDataAccess& iconDataAccess,
    Domain::DataAccess::ICurrencyDataAccess& currencyDataAccess)
    : _viewModel(viewModel),
      _windowService(windowService),
      _eventDispatcherService(eventDispatcherService),
      _iconDataAccess(iconDataAccess),
      _currencyDataAccess(currencyDataAccess) {
    _windowService.AddShow(*this);
    _windowService.AddHide(*this);
    _eventDispatcherService.Subscribe<SendProcessedDataWeaponPopUp>(
        SignalDelegate(this, &WeaponPopUpPresenter::OnData));
    // Set last, once all three registrations are made, since Dispose undoes them together.
    _registered = true;
}

WeaponPopUpPresenter::~WeaponPopUpPresenter() {
    Dispose();
}

void WeaponPopUpPresenter::Dispose() {
    // Makes the destructor's call harmless after an explicit Dispose.
    if (!_registered) return;
    _registered = false;
    _eventDispatcherService.Unsubscribe<SendProcessedDataWeaponPopUp>(
        SignalDelegate(this, &WeaponPopUpPresenter::OnData));
    // Removal names the presenter's type, where AddShow and AddHide took the object.
    _windowService.RemoveHide<WeaponPopUpPresenter>();
    _windowService.RemoveShow<WeaponPopUpPresenter>();
}

void WeaponPopUpPresenter::Show() {
    _viewModel.Visible->SetValue(true);
}

void WeaponPopUpPresenter::Hide() {
    _viewModel.Visible->SetValue(false);
}

void WeaponPopUpPresenter::OnData(const Domain::Services::EventDispatcher::ISignal& signal) {
    const auto* data = dynamic_cast<const SendProcessedDataWeaponPopUp*>(&signal);
    // A signal without a weapon changes nothing, so the previous weapon stays on display.
    if (data == nullptr || !data->UserWeapon) return;
    _viewModel.Equipped->SetValue(data->IsEquipped);
    _viewModel.IsLocked->SetValue(data->isLocked);
    // Stored before use: the references below point into this object, and the member keeps it
    // alive.
    _userWeapon = data->UserWeapon;
    const Entities::UserWeapon& weapon = *_userWeapon;
    const std::string& id = weapon.WeaponId();
    _viewModel.Icon->SetValue(_iconDataAccess.GetIcon(id));
    _viewModel.Name->SetValue(id);
    _viewModel.Level->SetValue(weapon.GetLevel());
    const std::optional<Entities::Currency> cubes =
        _currencyDataAccess.GetCurrency(Shared::CurrencyName::Cube);
    // A missing cube currency counts as a balance of 0.
    const float cubeBalance = cubes ? static_cast<float>(cubes->Amount) : 0.0f;
    _viewModel.Cost->SetValue({weapon.GetCostCube(), cubeBalance});

    // The weapon's rarity decides which shard currency an upgrade costs. The cast from the stored
    // number is unchecked.
    const Shared::CurrencyName shard =
        Shared::CurrencyUtilities::GetCurrency(static_cast<Shared::ShardRarity>(weapon.GetRarity()));
    // Stays 0 for the check below when the player has no entry for this shard.
    float shardBalance = 0.0f;
    if (const std::optional<Entities::Currency> shards = _currencyDataAccess.GetCurrency(shard)) {
        shardBalance = static_cast<float>(shards->Amount);
        _viewModel.ShardCost->SetValue({weapon.GetCostShard(), shardBalance});
    }
    // Both balances must cover their costs, and an exact match is enough: costs of 100 cubes and 5
    // shards pass with 100 and 5, but not with 100 and 4.
    _viewModel.AllowUpgrade->SetValue(weapon.GetCostCube() <= cubeBalance &&
                                      weapon.GetCostShard() <= shardBalance);

    // The current, next and maximum values of a stat share one divisor, so their bars can be
    // compared directly.
    _viewModel.Damage->SetValue(weapon.GetDamage() / GameStats::MaxDamage);
    _viewModel.NextDamage->SetValue(weapon.GetNextDamage() / GameStats::MaxDamage);
    _viewModel.MaxDamage->SetValue(weapon.GetMaxDamage() / GameStats::MaxDamage);
    // Accuracy and rate of fire are multiplied by 100 first, unlike the other stats, so their
    // limits are on a scale 100 times larger. If the limit were 80, an accuracy of 0.6 would give
    // 60 / 80 = 0.75.
    _viewModel.Accuracy->SetValue(weapon.GetAccuracy() * 100.0f / GameStats::MaxAccuracy);
    _viewModel.NextAccuracy->SetValue(weapon.GetNextAccuracy() * 100.0f / GameStats::MaxAccuracy);
    _viewModel.MaxAccuracy->SetValue(weapon.GetMaxAccuracy() * 100.0f / GameStats::MaxAccuracy);
    _viewModel.Reload->SetValue(weapon.GetReloadSpeed() / GameStats::MaxReloadSpeed);
    _viewModel.NextReload->SetValue(weapon.GetNextReloadSpeed() / GameStats::MaxReloadSpeed);
    _viewModel.MaxReload->SetValue(weapon.GetMaxReloadSpeed() / GameStats::MaxReloadSpeed);
    _viewModel.Range->SetValue(weapon.GetRange() / GameStats::MaxRange);
    _viewModel.NextRange->SetValue(weapon.GetNextRange() / GameStats::MaxRange);
    _viewModel.MaxRange->SetValue(weapon.GetMaxRange() / GameStats::MaxRange);
    _viewModel.FireRate->SetValue(weapon.GetRateOfFire() * 100.0f / GameStats::MaxFireRate);
    _viewModel.NextFireRate->SetValue(weapon.GetNextRateOfFire() * 100.0f / GameStats::MaxFireRate);
    _viewModel.MaxFireRate->SetValue(weapon.GetMaxRateOfFire() * 100.0f / GameStats::MaxFireRate);

    _viewModel.Rarity->SetValue(static_cast<Shared::ShardRarity>(weapon.GetRarity()));
    // The product key is the weapon id in lower case, so an id "Abc" gives "abc"; Name keeps the
    // id as written.
    _viewModel.Price->SetValue({weapon.GetPrice(), Shared::Helpers::ToLower(id)});
    _viewModel.PriceUpgrade1->SetValue(weapon.GetPriceM1());
    _viewModel.PriceUpgrade2->SetValue(weapon.GetPriceM2());
    _viewModel.PriceUpgrade3->SetValue(weapon.GetPriceM3());
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore
