#pragma once

// The content a new database is seeded with, read from the content folder (see
// content/backend/README.md for the files and their forms).

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Storage.h"

namespace platform::backend::detail {

struct SeedCurrency {
    std::string Code;
    std::string Name;
    std::int64_t InitialBalance = 0;
};

struct SeedCatalogItem {
    std::string ItemId;
    std::string DisplayName;
    std::string CustomData;  // JSON text
};

struct SeedCatalog {
    std::string Name;
    std::vector<SeedCatalogItem> Items;
};

struct SeedContent {
    std::string TitleId;
    std::vector<std::pair<std::string, std::string>> TitleData;  // key, JSON text
    std::vector<SeedCurrency> Currencies;
    std::vector<SeedCatalog> Catalogs;
};

// Reads and checks every seed file; throws ServiceStartError naming the file and the fault.
SeedContent LoadSeedContent(const std::filesystem::path& folder);

// Stores the content; runs inside the caller's transaction.
void WriteSeed(Database& db, const SeedContent& content);

}  // namespace platform::backend::detail
