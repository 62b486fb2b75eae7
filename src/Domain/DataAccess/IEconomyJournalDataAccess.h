#pragma once

// The device's durable record of the economy changes still under way (EconomyJournalEntry). Save
// replaces the whole record so that a crash at any moment leaves the old or the new one. Main
// thread only.

#include <vector>

#include "Domain/DataAccess/EconomyJournalEntry.h"

namespace Corvel::Domain::DataAccess {

class IEconomyJournalDataAccess {
public:
    virtual ~IEconomyJournalDataAccess() = default;

    // The recorded entries; none when there is no record. A record that cannot be read is kept
    // aside for the player's support and reported; the answer is then empty.
    virtual std::vector<EconomyJournalEntry> Load() = 0;
    // Throws std::runtime_error (naming the file and the cause) when it cannot be stored.
    virtual void Save(const std::vector<EconomyJournalEntry>& entries) = 0;
};

}  // namespace Corvel::Domain::DataAccess
