/*
 * Carries a purchase, upgrade or currency reward through its backend requests by recording an
 * entry first, then changing or removing it as answers come in. An opened entry goes through
 * Charge by index, then Close, or Refund, which turns the charges taken into credits that
 * SendCredits works off one by one. Recover replays that path for entries left over, with Finish
 * doing the last step. The methods share _entries, _taken, _busy and _resending, which other calls
 * can change while a coroutine is suspended, so entries are copied or looked up again after an
 * await.
 */
#include "Domain/Services/Reward/EconomyJournal.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <random>
#include <utility>

#include "Domain/Services/Reward/RewardService.h"
#include "Domain/UseCases/Currency/UpdateCurrency.h"
#include "Shared/ErrorText.h"
#include "Shared/Exceptions.h"
#include "Shared/Helpers.h"

namespace Corvel::Domain::Services::Reward {

using DataAccess::EconomyJournalEntry;
using DataAccess::EconomyJournalStep;
using platform::async::Task;
using Shared::ErrorText;
using Shared::Helpers;

namespace {

// Builds 32 hex digits from two 64-bit random words, 16 digits each. The generator is static, so
// it is seeded once and successive ids come from one running sequence.
std::string NewEntryId() {
    static std::random_device device;
    static std::mt19937_64 random(((static_cast<std::uint64_t>(device()) << 32) ^ device()));
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 2; ++word) {
        std::uint64_t bits = random();
        // Takes the lowest four bits first, so a word ending in 0x2F contributes "f" and then "2".
        // The order does not matter for an id that is only compared as text.
        for (int i = 0; i < 16; ++i, bits >>= 4)
            id.push_back(Digits[bits & 0xF]);
    }
    return id;
}

std::string Describe(const EconomyJournalEntry& entry) {
    switch (entry.EntryKind) {
        case EconomyJournalEntry::Kind::Purchase:
            return "purchase of " + entry.WeaponId;
        case EconomyJournalEntry::Kind::Upgrade:
            return "upgrade of " + entry.WeaponId + " to level " + std::to_string(entry.Level);
        // Leaves the switch for the shared return below, which also covers a stored kind outside
        // the enum.
        case EconomyJournalEntry::Kind::CurrencyReward:
            break;
    }
    return "currency reward";
}

// Log text only: the currency appears as its enum number, so 50 of the currency numbered 2 reads
// "50 2".
std::string AmountText(const EconomyJournalStep& step) {
    return std::to_string(step.Amount) + " " + std::to_string(static_cast<int>(step.Currency));
}

}  // namespace

void EconomyJournal::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    _entries = _journal.Load();
}

const std::vector<EconomyJournalEntry>& EconomyJournal::Entries() {
    EnsureLoaded();
    return _entries;
}

// The pointer goes into _entries, so adding or removing any entry can invalidate it. Do not use it
// after a co_await; call Find again.
EconomyJournalEntry* EconomyJournal::Find(const std::string& entryId) {
    EnsureLoaded();
    for (auto& entry : _entries)
        if (entry.Id == entryId) return &entry;
    return nullptr;
}

// A failed save is logged and turned into false instead of thrown. Only Open acts on the result;
// the other callers go on with the list in memory, and the next successful save writes the whole
// list again.
bool EconomyJournal::Persist() {
    try {
        _journal.Save(_entries);
        return true;
    } catch (const std::exception& e) {
        _debugService.LogError(Helpers::Red(std::string("Economy journal not stored: ") + e.what()));
        return false;
    }
}

// Saves whatever list is in memory without loading it first, so the entries must have been loaded
// by an earlier call. An unknown id removes nothing.
void EconomyJournal::Remove(const std::string& entryId) {
    std::erase_if(_entries, [&](const EconomyJournalEntry& e) { return e.Id == entryId; });
    _taken.erase(entryId);
    Persist();
}

// Stamps the entry with the current user, which Recover later compares, and returns a copy, so the
// caller's entry does not follow later changes to the recorded one.
std::optional<EconomyJournalEntry> EconomyJournal::Open(EconomyJournalEntry entry) {
    EnsureLoaded();
    entry.PlayerId = _userDataAccess.GetUserId();
    _entries.push_back(entry);
    if (!Persist()) {
        // Nothing may be taken that a crash could lose.
        _entries.pop_back();
        return std::nullopt;
    }
    // One flag per charge, all false until Charge gets a positive answer. Refund gives back only
    // the charges flagged here.
    _taken[entry.Id].assign(entry.Charges.size(), false);
    return entry;
}

std::optional<EconomyJournalEntry> EconomyJournal::OpenPurchase(std::string weaponId,
                                                                Shared::CurrencyName currency, int price) {
    EconomyJournalEntry entry;
    entry.Id = NewEntryId();
    entry.EntryKind = EconomyJournalEntry::Kind::Purchase;
    entry.WeaponId = std::move(weaponId);
    // The step ids derive from entry.Id, which must be set before this. With id "ab12" the price
    // is taken under "ab12-c0", the weapon granted under "ab12-g", and a refund sent under
    // "ab12-r0".
    entry.Charges.push_back({currency, price, entry.Id + "-c0"});
    entry.FinishRequestId = entry.Id + "-g";
    return Open(std::move(entry));
}

std::optional<EconomyJournalEntry> EconomyJournal::OpenUpgrade(std::string weaponId, int level, int cubes,
                                                               Shared::CurrencyName shardCurrency,
                                                               int shards) {
    EconomyJournalEntry entry;
    entry.Id = NewEntryId();
    entry.EntryKind = EconomyJournalEntry::Kind::Upgrade;
    entry.WeaponId = std::move(weaponId);
    entry.Level = level;
    // The order fixes the indexes passed to Charge: 0 takes the cubes, 1 takes the shards.
    entry.Charges.push_back({Shared::CurrencyName::Cube, cubes, entry.Id + "-c0"});
    entry.Charges.push_back({shardCurrency, shards, entry.Id + "-c1"});
    entry.FinishRequestId = entry.Id + "-u";
    return Open(std::move(entry));
}

Task<StepOutcome> EconomyJournal::Charge(std::string entryId, std::size_t index) {
    const EconomyJournalEntry* entry = Find(entryId);
    // An unknown entry or an index past the last charge counts as refused, and no request is sent.
    if (entry == nullptr || index >= entry->Charges.size()) co_return StepOutcome::Refused;
    // Copied because _entries may change during the await below, which would leave the entry
    // pointer dangling.
    const EconomyJournalStep step = entry->Charges[index];
    std::exception_ptr failure;
    bool accepted = false;
    try {
        const std::optional<Entities::Currency> held = _currencyDataAccess.GetCurrency(step.Currency);
        // A currency the player does not hold is passed on with zero values, so the request is
        // still made and its answer decides.
        const Entities::Currency currency = held ? *held : Entities::Currency(step.Currency, 0, 0);
        accepted = co_await _currencyDataAccess.RemoveCurrencyOnce(currency, step.Amount, step.RequestId);
    } catch (...) {
        failure = std::current_exception();
    }
    StepOutcome outcome = OutcomeOf(failure);
    // The request can complete without an exception and still say no; a false answer is a refusal
    // just like a thrown one.
    if (outcome == StepOutcome::Done && !accepted) outcome = StepOutcome::Refused;
    if (outcome == StepOutcome::Done) {
        auto& taken = _taken[entryId];
        // The flags may be missing or too short when the entry was loaded rather than opened in
        // this run, so they grow to fit the index.
        if (taken.size() <= index) taken.resize(index + 1, false);
        taken[index] = true;
        // An answer shows the backend can be reached, so credits kept from earlier are tried now.
        // During Recover this does nothing, because _resending is already set.
        ResendKeptCredits();
    } else if (outcome == StepOutcome::NoAnswer) {
        _debugService.LogError(Helpers::Red("No answer to taking " + AmountText(step) +
                                            "; kept for the next start: " + ErrorText(failure)));
    }
    co_return outcome;
}

void EconomyJournal::Close(const std::string& entryId) {
    Remove(entryId);
    ResendKeptCredits();
}

void EconomyJournal::Drop(const std::string& entryId) {
    Remove(entryId);
}

Task<> EconomyJournal::Refund(std::string entryId) {
    EconomyJournalEntry* entry = Find(entryId);
    if (entry == nullptr) co_return;
    // The credits are built once. A second call for the same entry skips this and continues with
    // the credits still left, since rebuilding would bring back ones already answered.
    if (!entry->Refunding) {
        const std::vector<bool> taken = _taken[entryId];
        entry->Credits.clear();
        for (std::size_t i = 0; i < entry->Charges.size(); ++i) {
            // Skips charges that were not taken and amounts of zero or less. For an upgrade of 50
            // cubes and 10 shards whose shards were refused, the flags are {true, false}, so the
            // only credit is 50 cubes.
            if (i >= taken.size() || !taken[i] || entry->Charges[i].Amount <= 0) continue;
            EconomyJournalStep credit = entry->Charges[i];
            // The suffix is the index of the charge, not the position in Credits, so each refund
            // id stays tied to its charge even when earlier ones are skipped.
            credit.RequestId = entry->Id + "-r" + std::to_string(i);
            entry->Credits.push_back(std::move(credit));
        }
        entry->Refunding = true;
        // Saved before the first credit goes out. Otherwise a restart would find an ordinary
        // entry, and RecoverEntry would charge and finish it instead of giving the amounts back.
        Persist();
        _debugService.LogError(
            Helpers::Red("The " + Describe(*entry) + " was refused; giving back what was taken"));
    }
    co_await SendCredits(entryId);
}

Task<bool> EconomyJournal::SendCredits(std::string entryId) {
    // Marks the entry so that Recover and KeptCreditEntries pass over it while this loop is
    // sending its credits.
    _busy.insert(entryId);
    bool complete = true;
    for (;;) {
        EconomyJournalEntry* entry = Find(entryId);
        if (entry == nullptr) break;
        // With no credits left the entry is settled and removed. This also clears a refund for
        // which nothing had been taken.
        if (entry->Credits.empty()) {
            Remove(entryId);
            break;
        }
        const EconomyJournalStep credit = entry->Credits.front();
        std::exception_ptr failure;
        try {
            co_await _currencyDataAccess.AddCurrencyOnce(credit.Currency, credit.Amount, credit.RequestId);
        } catch (...) {
            failure = std::current_exception();
        }
        const StepOutcome outcome = OutcomeOf(failure);
        // Stops at the first missing answer: this credit and those after it stay recorded under
        // the same ids. The false result tells RecoverEntry not to log the entry as settled.
        if (outcome == StepOutcome::NoAnswer) {
            _debugService.LogError(Helpers::Red("No answer to adding " + AmountText(credit) +
                                                "; kept and sent again later: " + ErrorText(failure)));
            complete = false;
            break;
        }
        // A refused credit is logged and then dropped below like an accepted one, so it cannot
        // block the credits after it.
        if (outcome == StepOutcome::Refused)
            _debugService.LogError(
                Helpers::Red("Adding " + AmountText(credit) + " was refused: " + ErrorText(failure)));
        // The entry may have moved, changed or gone during the await, so it is looked up again and
        // the front credit is removed only if it is still the one just sent.
        entry = Find(entryId);
        if (entry != nullptr && !entry->Credits.empty() && entry->Credits.front() == credit) {
            entry->Credits.erase(entry->Credits.begin());
            Persist();
        }
    }
    _busy.erase(entryId);
    co_return complete;
}

Task<StepOutcome> EconomyJournal::Credit(Shared::CurrencyName currency, int amount) {
    EnsureLoaded();
    EconomyJournalEntry entry;
    entry.Id = NewEntryId();
    entry.EntryKind = EconomyJournalEntry::Kind::CurrencyReward;
    entry.PlayerId = _userDataAccess.GetUserId();
    entry.Credits.push_back({currency, amount, entry.Id + "-a"});
    const std::string id = entry.Id;
    const EconomyJournalStep credit = entry.Credits.front();
    _entries.push_back(std::move(entry));
    // Not stored: the reward is still sent, and kept in memory if it gets no answer.
    Persist();
    // Without this mark, another request answered in the meantime could start a resend of this
    // same reward while it is still on its way.
    _busy.insert(id);
    std::exception_ptr failure;
    try {
        co_await _currencyDataAccess.AddCurrencyOnce(credit.Currency, credit.Amount, credit.RequestId);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the outcome is handled, so a reward without an answer becomes eligible for
    // the next resend.
    _busy.erase(id);
    const StepOutcome outcome = OutcomeOf(failure);
    switch (outcome) {
        case StepOutcome::Done:
            // Removed before the resend starts, so this reward is not collected among the kept
            // credits.
            Remove(id);
            ResendKeptCredits();
            break;
        case StepOutcome::Refused:
            _debugService.LogError(Helpers::Red("Currency reward refused: " + ErrorText(failure)));
            _errorSink.ReportUnhandled(failure, "currency reward refused");
            Remove(id);
            break;
        case StepOutcome::NoAnswer:
            _debugService.LogError(Helpers::Red("Currency reward got no answer; kept and sent again later: " +
                                                ErrorText(failure)));
            break;
    }
    co_return outcome;
}

// Does the grant or level update for a recovered entry and reports the outcome. It leaves the
// entry recorded; RecoverEntry removes or refunds it.
Task<StepOutcome> EconomyJournal::Finish(std::string entryId) {
    const EconomyJournalEntry* found = Find(entryId);
    if (found == nullptr) co_return StepOutcome::Refused;
    const EconomyJournalEntry entry = *found;
    std::exception_ptr failure;
    bool stored = true;
    std::shared_ptr<Entities::UserWeapon> weapon;
    int previousLevel = 0;
    try {
        if (entry.EntryKind == EconomyJournalEntry::Kind::Purchase) {
            std::vector<std::string> ids{entry.WeaponId};
            std::vector<DataAccess::WeaponToAdd> grants = RewardService::PurchaseGrants(std::move(ids));
            co_await _weaponDataAccess.AddWeaponsToUserOnce(std::move(grants), entry.FinishRequestId);
        } else {
            for (const auto& owned : _weaponDataAccess.GetAllUserWeapons())
                if (owned && owned->WeaponId() == entry.WeaponId) {
                    weapon = owned;
                    break;
                }
            // The weapon is no longer owned, so there is nothing to raise. The exception counts as
            // a refusal, which makes RecoverEntry give the charges back.
            if (!weapon) throw Shared::KeyNotFoundException(entry.WeaponId);
            // The level to store is the recorded one, whatever a lost update left on the backend.
            previousLevel = weapon->GetLevel();
            // The weapon in memory is raised before the request because the update sends that
            // object. A refusal puts the old level back below; a missing answer leaves the
            // recorded level in place.
            weapon->WeaponState().SetLevel(entry.Level);
            stored = co_await _weaponDataAccess.UpdateWeaponOnce(*weapon, entry.FinishRequestId);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    StepOutcome outcome = OutcomeOf(failure);
    if (outcome == StepOutcome::Done && !stored) outcome = StepOutcome::Refused;
    if (outcome == StepOutcome::Refused && weapon) weapon->WeaponState().SetLevel(previousLevel);
    // A false answer from the update carries no exception, so there is no error text to log for
    // it.
    if (outcome != StepOutcome::Done && failure)
        _debugService.LogError(
            Helpers::Red("The " + Describe(entry) + " was not finished: " + ErrorText(failure)));
    co_return outcome;
}

Task<> EconomyJournal::RecoverEntry(std::string entryId) {
    const EconomyJournalEntry* entry = Find(entryId);
    if (entry == nullptr) co_return;
    const std::string what = Describe(*entry);
    // These entries only have credits left to send, so the charges and the finishing step are
    // skipped.
    if (entry->Refunding || entry->EntryKind == EconomyJournalEntry::Kind::CurrencyReward) {
        if (co_await SendCredits(entryId)) _debugService.Log(Helpers::Green("Recorded " + what + " settled"));
        co_return;
    }
    const std::size_t charges = entry->Charges.size();
    // The flags are not stored, so they start at false and every charge is sent again under its
    // recorded id. Each answer then sets its flag, which gives Refund the right set if a later
    // step is refused.
    _taken[entryId].assign(charges, false);
    for (std::size_t i = 0; i < charges; ++i) {
        const StepOutcome outcome = co_await Charge(entryId, i);
        // The entry stays as it is, to be replayed from its first charge at the next Recover.
        if (outcome == StepOutcome::NoAnswer) co_return;
        if (outcome == StepOutcome::Refused) {
            co_await Refund(entryId);
            co_return;
        }
    }
    const StepOutcome outcome = co_await Finish(entryId);
    if (outcome == StepOutcome::Done) {
        Remove(entryId);
        _debugService.Log(Helpers::Green("Recorded " + what + " finished"));
    } else if (outcome == StepOutcome::Refused) {
        co_await Refund(entryId);
    }
}

Task<> EconomyJournal::Recover() {
    EnsureLoaded();
    const std::string player = _userDataAccess.GetUserId();
    std::vector<std::string> ids;
    for (const auto& entry : _entries) {
        if (entry.PlayerId != player) {
            _debugService.LogError(
                Helpers::Red("Recorded " + Describe(entry) + " of another player left alone"));
            continue;
        }
        // Ids are collected first because RecoverEntry changes _entries, which would break
        // iteration over it. Entries already being sent are left to the call that is sending them.
        if (_busy.count(entry.Id) == 0) ids.push_back(entry.Id);
    }
    if (ids.empty()) co_return;
    // Keeps the charges answered during recovery from starting a resend of entries this loop
    // handles itself.
    _resending = true;
    for (const std::string& id : ids)
        co_await RecoverEntry(id);
    _resending = false;
    co_await RefreshBalances();
}

std::vector<std::string> EconomyJournal::KeptCreditEntries() {
    std::vector<std::string> ids;
    const std::string player = _userDataAccess.GetUserId();
    for (const auto& entry : _entries) {
        // An entry being refunded or a currency reward has nothing but credits to send. A purchase
        // or upgrade still under way is left out, so a resend cannot interfere with it.
        const bool creditsOnly =
            entry.Refunding || entry.EntryKind == EconomyJournalEntry::Kind::CurrencyReward;
        if (creditsOnly && entry.PlayerId == player && _busy.count(entry.Id) == 0) ids.push_back(entry.Id);
    }
    return ids;
}

void EconomyJournal::ResendKeptCredits() {
    if (_resending || KeptCreditEntries().empty()) return;
    // Set before the routine starts, so further answered requests do not start a second one.
    // ResendKept clears it only after the balances have been read.
    _resending = true;
    _routines.Start(ResendKept());
}

Task<> EconomyJournal::ResendKept() {
    for (const std::string& id : KeptCreditEntries())
        co_await SendCredits(id);
    co_await RefreshBalances();
    _resending = false;
}

// A failed read is logged, not passed on, and UpdateCurrency is then not dispatched. On success
// the signal goes out only after the read has completed.
Task<> EconomyJournal::RefreshBalances() {
    std::exception_ptr failure;
    try {
        co_await _currencyPreloader.PreLoadData();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        _debugService.LogError(Helpers::Red("Balances not read again: " + ErrorText(failure)));
        co_return;
    }
    _eventDispatcherService.Dispatch(UseCases::Currency::UpdateCurrency());
}

}  // namespace Corvel::Domain::Services::Reward
