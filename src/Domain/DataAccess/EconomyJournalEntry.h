#pragma once

// One change of the player's goods that takes more than one backend request, kept on the device
// until every request of it has been answered: a purchase (the price, then the weapon), an upgrade
// (the cubes, the shards, then the raised level) or a currency reward whose grant got no answer.
// Every request carries its own request id, so sending it again never applies it twice.
//
// An entry being given back (Refunding) has only its credits left to send: the amounts taken before
// the backend refused a later step.

#include <string>
#include <vector>

#include "Shared/CurrencyName.h"

namespace Corvel::Domain::DataAccess {

struct EconomyJournalStep {
    Shared::CurrencyName Currency = Shared::CurrencyName::Cube;
    int Amount = 0;
    std::string RequestId;

    bool operator==(const EconomyJournalStep&) const = default;
};

struct EconomyJournalEntry {
    enum class Kind { Purchase, Upgrade, CurrencyReward };

    std::string Id;
    Kind EntryKind = Kind::Purchase;
    std::string PlayerId;                     // the player it was made for; others' entries are left alone
    std::string WeaponId;                     // purchase and upgrade
    int Level = 0;                            // upgrade: the level stored once both amounts are paid
    std::vector<EconomyJournalStep> Charges;  // taken in this order (purchase, upgrade)
    std::string FinishRequestId;              // the grant (purchase) or the level update (upgrade)
    std::vector<EconomyJournalStep> Credits;  // added: a reward's amount, or what is given back
    bool Refunding = false;

    bool operator==(const EconomyJournalEntry&) const = default;
};

}  // namespace Corvel::Domain::DataAccess
