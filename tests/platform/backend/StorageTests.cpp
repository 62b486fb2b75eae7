// The database file: schema versions, seeding, and files the service must refuse without harm.

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <latch>
#include <thread>

#include "BackendTestSupport.h"

namespace platform::backend::testing {
namespace {

using be::ErrorCode;
namespace ops = be::ops;

be::ServiceOptions OptionsIn(const TempDir& dir, std::filesystem::path content = CORVEL_BACKEND_CONTENT_DIR) {
    be::ServiceOptions o;
    o.DataFolder = dir / "data";
    o.ContentFolder = std::move(content);
    o.Secret = be::ServerSecret::FromValue(TestSecret);
    o.Log = [](be::LogLevel, const std::string&) {};
    return o;
}

// Runs one SQL statement on the service's file from outside, as a tool would.
std::string Query(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string out;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* text, int columns, char** values, char**) {
            auto& s = *static_cast<std::string*>(text);
            for (int i = 0; i < columns; ++i)
                s += (values[i] ? values[i] : "NULL") + std::string(i + 1 < columns ? "|" : "\n");
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

TEST(BackendStorage, TheFirstStartMigratesAndSeedsAndLaterStartsReadNoContent) {
    TempDir dir;
    std::filesystem::path file;
    {
        be::Service service(OptionsIn(dir));
        file = service.DatabasePath();
        EXPECT_EQ(service.TitleId(), "C0RVE1");
    }
    EXPECT_EQ(Query(file, "PRAGMA user_version"), std::to_string(be::Service::SchemaVersion) + "\n");
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), "wal\n");
    EXPECT_EQ(Query(file, "SELECT COUNT(*) FROM catalog_items WHERE catalog = 'GUNS'"), "17\n");
    // A second start with no content folder at all: nothing is read, nothing is lost.
    be::Service again(OptionsIn(dir, dir / "no-such-content"));
    be::InProcessTransport transport(again);
    const auto s = LoginDevice(transport, "device-1");
    EXPECT_EQ(
        Send(transport, ops::GetCatalog, Json{{"CatalogVersion", "GUNS"}}, s.ticket).Data()["Catalog"].size(),
        17u);
}

TEST(BackendStorage, TicketsAreStoredOnlyAsHashes) {
    TempDir dir;
    std::filesystem::path file;
    Session s;
    {
        be::Service service(OptionsIn(dir));
        file = service.DatabasePath();
        be::InProcessTransport transport(service);
        s = LoginDevice(transport, "device-1");
    }
    const std::string stored = Query(file, "SELECT ticket_hash FROM sessions");
    EXPECT_EQ(stored.find(s.ticket), std::string::npos);
    EXPECT_EQ(stored.size(), 65u);  // one SHA-256 in hexadecimal and a line break
}

TEST(BackendStorage, FilesTheServiceCannotUseAreRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> prepare;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const TempDir& d) {
             std::filesystem::create_directories(d / "data");
             std::ofstream(d / "data" / "backend.db") << "this is not a database, it is a note";
         },
         "backend.db"},
        {"a newer schema",
         [](const TempDir& d) {
             std::filesystem::create_directories(d / "data");
             Query(d / "data" / "backend.db", "PRAGMA user_version = 99");
         },
         "schema version 99"},
        // The first page (the schema) is whole, so the file opens and its first reads answer.
        {"damaged pages",
         [](const TempDir& d) {
             { be::Service made(OptionsIn(d)); }
             std::fstream file(d / "data" / "backend.db", std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(std::streamoff{3} * 4096);
             const std::string junk(std::size_t{8} * 4096, '\x5a');
             file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         },
         "damaged"},
        {"read-only",
         [](const TempDir& d) {
             { be::Service made(OptionsIn(d)); }
             std::filesystem::permissions(d / "data" / "backend.db", std::filesystem::perms::owner_read |
                                                                         std::filesystem::perms::group_read);
         },
         "read-only"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        c.prepare(dir);
        if (std::string(c.what) == "read-only" &&
            ::access((dir / "data" / "backend.db").c_str(), W_OK) == 0) {
            // Permissions do not hold back this user (root): the file is writable after all.
            continue;
        }
        const auto before = std::filesystem::file_size(dir / "data" / "backend.db");
        try {
            be::Service service(OptionsIn(dir));
            ADD_FAILURE() << c.what << ": the service started";
        } catch (const be::ServiceStartError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
                << c.what << ": " << e.what();
        }
        EXPECT_EQ(std::filesystem::file_size(dir / "data" / "backend.db"), before) << c.what;
    }
}

// Stored custom data that is not JSON reads as empty; a NUL byte after JSON text makes it not JSON,
// rather than the text before the NUL.
TEST(BackendStorage, StoredCustomDataHoldingANulByteReadsAsMalformed) {
    TempDir dir;
    be::Service service(OptionsIn(dir));
    be::InProcessTransport transport(service);
    const auto s = LoginDevice(transport, "device-1");
    for (const char* item : {"AK47", "M4"}) {
        ASSERT_TRUE(Send(transport, ops::TrustedGrantItems,
                         Json{{"CatalogVersion", "GUNS"},
                              {"ItemGrants", {{{"PlayerId", s.playerId}, {"ItemId", item}}}}},
                         s.ticket)
                        .Ok());
    }
    // Damage from outside: one text gets a NUL and junk after its JSON, the other is no JSON at all.
    Query(
        service.DatabasePath(),
        "UPDATE inventory SET custom_data = '{\"level\":\"4\"}' || char(0) || 'junk' WHERE item_id = 'AK47';"
        "UPDATE inventory SET custom_data = 'level 4' WHERE item_id = 'M4'");
    ASSERT_EQ(
        Query(service.DatabasePath(), "SELECT length(CAST(custom_data AS BLOB)) FROM inventory ORDER BY seq"),
        "18\n7\n");
    const auto inventory = Send(transport, ops::GetInventory, Json::object(), s.ticket);
    ASSERT_TRUE(inventory.Ok()) << inventory.body.dump();
    ASSERT_EQ(inventory.Data()["Inventory"].size(), 2u);
    for (const auto& item : inventory.Data()["Inventory"])
        EXPECT_EQ(item["CustomData"], Json::object()) << item["ItemId"];
}

// Two games (or backend processes) starting for the first time on one folder at the same moment: each
// service has its own connection, as separate processes would.
TEST(BackendStorage, ServicesOpeningOneNewFileAtOnceAllStartOnOneSeededSchema) {
    constexpr int Services = 4;
    for (int round = 0; round < 8; ++round) {
        TempDir dir;
        std::latch go(Services);
        std::vector<std::string> errors(Services);
        std::vector<std::string> titles(Services);
        std::vector<std::thread> threads;
        for (int i = 0; i < Services; ++i) {
            threads.emplace_back([&, i] {
                go.arrive_and_wait();
                try {
                    be::Service service(OptionsIn(dir));
                    titles[i] = service.TitleId();
                } catch (const std::exception& e) {
                    errors[i] = e.what();
                }
            });
        }
        for (auto& t : threads)
            t.join();
        for (int i = 0; i < Services; ++i) {
            EXPECT_EQ(errors[i], "") << "round " << round << ", service " << i;
            EXPECT_EQ(titles[i], "C0RVE1") << "round " << round << ", service " << i;
        }
        EXPECT_EQ(
            Query(dir / "data" / "backend.db", "SELECT COUNT(*) FROM catalog_items WHERE catalog = 'GUNS'"),
            "17\n")
            << "seeded once";
    }
}

TEST(BackendStorage, FaultySeedContentStopsTheFirstStartAndLeavesNoHalfSeededDatabase) {
    TempDir dir;
    const auto content = dir / "content";
    std::filesystem::copy(CORVEL_BACKEND_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    struct Case {
        const char* file;
        std::string text;
        const char* messagePart;
    };
    const std::string nul(1, '\0');
    const std::vector<Case> cases = {
        {"title-data.json", "{ \"Version\": ", "title-data.json"},
        // The JSON reader would stop at a NUL byte and take the text before it for the file.
        {"title.json", R"({"TitleId": "C0RVE1"})" + nul + R"({"TitleId": "OTHER"})", "NUL byte"},
        {"catalogs/GUNS.json", R"({"CatalogVersion": "GUNS", "Items": []})" + nul + "junk", "NUL byte"},
        {"currencies.json", R"({"Currencies": [{"Code": "GD", "Name": "Cube", "InitialBalance": -1}]})",
         "InitialBalance"},
        {"currencies.json",
         R"({"Currencies": [{"Code": "GD", "Name": "Cube", "InitialBalance": 1}, {"Code": "GD", "Name": "Cube", "InitialBalance": 1}]})",
         "twice"},
        {"catalogs/GUNS.json", R"({"CatalogVersion": "GUNS", "Items": [{"DisplayName": "no id"}]})",
         "ItemId"},
        {"title.json", R"({"Title": "x"})", "TitleId"},
    };
    for (const auto& c : cases) {
        TempDir data;
        const auto original = content / c.file;
        const auto saved = dir / "saved";
        std::filesystem::copy_file(original, saved, std::filesystem::copy_options::overwrite_existing);
        std::ofstream(original, std::ios::trunc) << c.text;
        auto options = OptionsIn(data, content);
        try {
            be::Service service(options);
            ADD_FAILURE() << c.file << ": the service started";
        } catch (const be::ServiceStartError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
        }
        std::filesystem::copy_file(saved, original, std::filesystem::copy_options::overwrite_existing);
        // Mended content: the next start seeds as on a fresh folder.
        be::Service service(options);
        EXPECT_EQ(Query(service.DatabasePath(), "SELECT COUNT(*) FROM currencies"), "7\n") << c.file;
    }
}

}  // namespace
}  // namespace platform::backend::testing
