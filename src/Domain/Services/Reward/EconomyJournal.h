#pragma once

// IEconomyJournal over the device's journal record (IEconomyJournalDataAccess), the wallet and the
// weapon repository. Entries live in memory and every change of them is saved at once. Request ids
// are the entry's random id with a suffix per step, so an entry read back after a crash sends the
// very same ids. After Recover, and after a resend of kept credits, the balances are read again from
// the backend: an answer repeated for a request id carries the balance of its first time.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IEconomyJournalDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/Services/Reward/IEconomyJournal.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/RoutineOwner.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::Services::Reward {

class EconomyJournal final : public IEconomyJournal {
public:
    EconomyJournal(DataAccess::IEconomyJournalDataAccess& journal,
                   DataAccess::ICurrencyDataAccess& currencyDataAccess,
                   DataAccess::IWeaponDataAccess& weaponDataAccess,
                   DataAccess::IUserDataAccess& userDataAccess,
                   PreLoader::IPreLoaderService& currencyPreloader,
                   EventDispatcher::IEventDispatcherService& eventDispatcherService,
                   Debug::IDebugService& debugService, Host::IUnhandledErrorSink& errorSink)
        : _journal(journal),
          _currencyDataAccess(currencyDataAccess),
          _weaponDataAccess(weaponDataAccess),
          _userDataAccess(userDataAccess),
          _currencyPreloader(currencyPreloader),
          _eventDispatcherService(eventDispatcherService),
          _debugService(debugService),
          _errorSink(errorSink) {}

    std::optional<DataAccess::EconomyJournalEntry> OpenPurchase(std::string weaponId,
                                                                Shared::CurrencyName currency,
                                                                int price) override;
    std::optional<DataAccess::EconomyJournalEntry> OpenUpgrade(std::string weaponId, int level, int cubes,
                                                               Shared::CurrencyName shardCurrency,
                                                               int shards) override;
    platform::async::Task<StepOutcome> Charge(std::string entryId, std::size_t index) override;
    void Close(const std::string& entryId) override;
    void Drop(const std::string& entryId) override;
    platform::async::Task<> Refund(std::string entryId) override;
    platform::async::Task<StepOutcome> Credit(Shared::CurrencyName currency, int amount) override;
    platform::async::Task<> Recover() override;

    // The entries recorded now, in the order they were opened.
    const std::vector<DataAccess::EconomyJournalEntry>& Entries();

private:
    std::optional<DataAccess::EconomyJournalEntry> Open(DataAccess::EconomyJournalEntry entry);
    DataAccess::EconomyJournalEntry* Find(const std::string& entryId);
    void Remove(const std::string& entryId);
    bool Persist();
    void EnsureLoaded();
    // Sends the entry's credits in order; false when one got no answer (the rest stay recorded).
    platform::async::Task<bool> SendCredits(std::string entryId);
    platform::async::Task<StepOutcome> Finish(std::string entryId);
    platform::async::Task<> RecoverEntry(std::string entryId);
    // After an answered request: sends again the kept credits of this player, once at a time.
    void ResendKeptCredits();
    platform::async::Task<> ResendKept();
    platform::async::Task<> RefreshBalances();
    std::vector<std::string> KeptCreditEntries();

    DataAccess::IEconomyJournalDataAccess& _journal;
    DataAccess::ICurrencyDataAccess& _currencyDataAccess;
    DataAccess::IWeaponDataAccess& _weaponDataAccess;
    DataAccess::IUserDataAccess& _userDataAccess;
    PreLoader::IPreLoaderService& _currencyPreloader;
    EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Debug::IDebugService& _debugService;
    Host::IUnhandledErrorSink& _errorSink;

    bool _loaded = false;
    std::vector<DataAccess::EconomyJournalEntry> _entries;
    std::map<std::string, std::vector<bool>> _taken;  // per entry: which charges were taken
    std::set<std::string> _busy;                      // entries whose requests are on their way
    bool _resending = false;
    platform::async::RoutineOwner _routines;
};

}  // namespace Corvel::Domain::Services::Reward

template <>
struct platform::di::Inject<Corvel::Domain::Services::Reward::EconomyJournal> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<
        Corvel::Domain::DataAccess::IEconomyJournalDataAccess,
        platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess, Refs::Currency>,
        platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess, Refs::Weapon>,
        Corvel::Domain::DataAccess::IUserDataAccess,
        platform::di::Id<Corvel::Domain::Services::PreLoader::IPreLoaderService, Refs::Currency>,
        Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
        Corvel::Domain::Services::Debug::IDebugService, Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};
