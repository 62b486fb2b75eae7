#pragma once

// Keeps the economy changes that take more than one backend request recoverable: a purchase (the
// price, then the weapon), an upgrade (cubes, shards, then the raised level), and currency rewards.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>

#include "Domain/DataAccess/BackendNoAnswer.h"
#include "Domain/DataAccess/EconomyJournalEntry.h"
#include "Shared/CurrencyName.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::Services::Reward {

// How the backend answered one step.
enum class StepOutcome { Done, Refused, NoAnswer };

// What a step's failure means: no answer, or an answer that refused it (every other error).
inline StepOutcome OutcomeOf(const std::exception_ptr& failure) {
    if (!failure) return StepOutcome::Done;
    try {
        std::rethrow_exception(failure);
    } catch (const DataAccess::BackendNoAnswer&) {
        return StepOutcome::NoAnswer;
    } catch (...) {
        return StepOutcome::Refused;
    }
}

// Each change is recorded on the device before its first request and cleared when all are answered;
// every request carries its own request id, which the backend applies at most once, so sending one
// again after a crash or a lost answer never takes or grants twice.
//
// The caller runs the steps in its own order: Charge each amount, then its grant or update itself
// with FinishRequestId, then Close. A step the backend refuses (an answer) is given back with Refund,
// so the player never pays for nothing; a step that got no answer leaves the entry recorded (Keep)
// for Recover. Main thread only.
class IEconomyJournal {
public:
    virtual ~IEconomyJournal() = default;

    // Records a purchase of the weapon for the price, or an upgrade to `level` for the cubes and the
    // shards; none when it cannot be recorded (then nothing may be taken).
    virtual std::optional<DataAccess::EconomyJournalEntry> OpenPurchase(std::string weaponId,
                                                                        Shared::CurrencyName currency,
                                                                        int price) = 0;
    virtual std::optional<DataAccess::EconomyJournalEntry> OpenUpgrade(std::string weaponId, int level,
                                                                       int cubes,
                                                                       Shared::CurrencyName shardCurrency,
                                                                       int shards) = 0;
    // Takes the entry's charge `index` with its request id.
    virtual platform::async::Task<StepOutcome> Charge(std::string entryId, std::size_t index) = 0;
    // All steps are done: the entry is cleared.
    virtual void Close(const std::string& entryId) = 0;
    // Nothing was taken (the first charge was refused): the entry is cleared.
    virtual void Drop(const std::string& entryId) = 0;
    // Gives back every charge taken, each with its own request id; the entry is cleared once all
    // are answered, and stays recorded for the next start when one got no answer.
    virtual platform::async::Task<> Refund(std::string entryId) = 0;
    // Adds a reward amount with a request id of its own; when it gets no answer it stays recorded
    // and is sent again (same id) at the next start or after the next answered request. A refusal
    // is reported and not sent again.
    virtual platform::async::Task<StepOutcome> Credit(Shared::CurrencyName currency, int amount) = 0;
    // Finishes what was paid and gives back what cannot be finished, for every recorded entry of the
    // logged-in player; runs at every start before the store opens.
    virtual platform::async::Task<> Recover() = 0;
};

}  // namespace Corvel::Domain::Services::Reward
