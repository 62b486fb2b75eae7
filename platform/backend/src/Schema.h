#pragma once

// The schema, written once for each engine: the same tables, keys and checks.

namespace platform::backend::detail {

// The number of schema versions; migration `to` takes the schema from version `to - 1` to `to`.
int MigrationCount();
const char* SqliteMigration(int to);
const char* PostgresMigration(int to);

}  // namespace platform::backend::detail
