// The game's main road played end to end by its bot, as processes: corvel on virtual time on a
// fresh data folder, first on its built-in backend, then against corvel-backend over HTTP. Then
// what the road stored is read back through the backend (a login as the same device): the bought
// weapon owned, the cube balance the trace ended with, the first level's progress; and from the
// device's preferences the equipped weapon and the claimed daily reward. The level run's state
// hash must be the committed one (expected-state-hash.txt) on every run, whichever backend served it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "common/ChildProcess.h"
#include "common/TempDir.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/Operations.h"

namespace corvel::testing {
namespace {

namespace be = platform::backend;
using Json = nlohmann::json;

constexpr const char* Secret = "road-test-secret-0123456789";
constexpr const char* CubeCode = "GD";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The committed hash of the level run for a frame step ("1/60" -> hash).
std::map<std::string, std::string> ExpectedHashes() {
    std::map<std::string, std::string> hashes;
    std::istringstream in(ReadFile(CORVEL_EXPECTED_HASH_FILE));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string step, hash;
        if (fields >> step >> hash) hashes[step] = hash;
    }
    return hashes;
}

// What the bot's trace said, in numbers.
struct Story {
    int status = -1;
    std::string out;
    int cubesAtMenu = -1, dailyFrom = -1, dailyTo = -1, boughtFrom = -1, boughtTo = -1, cubesAtEnd = -1;
    std::string weapon, equippedSlot, hash, level;
};

Story Tell(int status, std::string out) {
    Story s;
    s.status = status;
    s.out = std::move(out);
    std::smatch m;
    auto find = [&](const char* pattern) { return std::regex_search(s.out, m, std::regex(pattern)); };
    if (find(R"(bot: sees the main menu; (\d+) cubes)")) s.cubesAtMenu = std::stoi(m[1]);
    if (find(R"(bot: claimed the daily reward: cubes (\d+) -> (\d+))"))
        s.dailyFrom = std::stoi(m[1]), s.dailyTo = std::stoi(m[2]);
    if (find(R"(bot: bought (\w+): cubes (\d+) -> (\d+))"))
        s.weapon = m[1], s.boughtFrom = std::stoi(m[2]), s.boughtTo = std::stoi(m[3]);
    if (find(R"(bot: equipped (\w+) in slot (\d+))")) s.equippedSlot = m[2];
    if (find(R"(bot: road complete: (\d+) cubes at the end)")) s.cubesAtEnd = std::stoi(m[1]);
    if (find(R"(corvel: state hash ([0-9a-f]{16}) \((\w+),)")) s.hash = m[1], s.level = m[2];
    return s;
}

Story PlayRoad(const TempDir& dir, std::vector<std::string> extra) {
    // --headless: the run as on a server, whether or not this machine has a display.
    std::vector<std::string> args{"--headless", "--virtual-time", "--data", (dir / "game").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    ChildProcess game(CORVEL_BINARY, args, {}, dir / "corvel.err");
    std::string out = game.ReadAll(300);
    const int status = game.Wait();
    return Tell(status, std::move(out));
}

// corvel-backend on a data folder; readiness is the line it prints.
class BackendProcess {
public:
    BackendProcess(const TempDir& dir, const std::filesystem::path& data)
        : _child(CORVEL_BACKEND_BINARY,
                 {"--data", data.string(), "--content", CORVEL_BACKEND_CONTENT_DIR, "--port", "0"},
                 {std::string("CORVEL_BACKEND_SECRET=") + Secret}, dir / "backend.err") {
        const std::string prefix = "listening on 127.0.0.1:";
        const auto line = _child.ReadLine(60);
        if (line && line->rfind(prefix, 0) == 0) _port = std::stoi(line->substr(prefix.size()));
    }
    ~BackendProcess() {
        _child.Signal(SIGTERM);
        _child.Wait();
    }
    int Port() const { return _port; }

private:
    ChildProcess _child;
    int _port = 0;
};

Json Call(be::ITransport& transport, const std::string& operation, const Json& body,
          const std::string& ticket = {}) {
    const auto response = transport.Send(be::WireRequest{operation, ticket, {}, body.dump()});
    Json answer = Json::parse(response.Body, nullptr, false);
    EXPECT_EQ(response.Status, 200) << operation << ": " << response.Body;
    return answer.contains("data") ? answer["data"] : Json();
}

// What the backend holds for the device that played: the player logs in as the game did.
struct Stored {
    int cubes = -1;
    std::vector<std::string> items;
    Json playerData;
};

Stored ReadBack(int port, const std::filesystem::path& gameFolder) {
    be::HttpTransport transport(port);
    std::string device = ReadFile(gameFolder / "device-id");
    while (!device.empty() && std::isspace(static_cast<unsigned char>(device.back())))
        device.pop_back();
    const Json login = Call(transport, be::ops::LoginWithDeviceId,
                            Json{{"AndroidDeviceId", device}, {"CreateAccount", false}});
    Stored stored;
    if (!login.contains("SessionTicket")) {
        ADD_FAILURE() << "the device's player cannot log in: " << login.dump();
        return stored;
    }
    const std::string ticket = login["SessionTicket"];
    const Json inventory = Call(transport, be::ops::GetInventory, Json::object(), ticket);
    if (inventory.contains("VirtualCurrency") && inventory["VirtualCurrency"].contains(CubeCode))
        stored.cubes = inventory["VirtualCurrency"][CubeCode];
    for (const auto& item : inventory.value("Inventory", Json::array()))
        stored.items.push_back(item.value("ItemId", ""));
    stored.playerData =
        Call(transport, be::ops::GetPlayerData, Json::object(), ticket).value("Data", Json::object());
    return stored;
}

// The device's preferences: a key's stored JSON text, parsed.
Json Preference(const std::filesystem::path& gameFolder, const std::string& key) {
    const Json all = Json::parse(ReadFile(gameFolder / "Preferences" / "default.json"), nullptr, false);
    if (!all.contains("values") || !all["values"].contains(key)) return Json();
    return Json::parse(all["values"][key].value("string", ""), nullptr, false);
}

// The weapon bought on the road is enough for the first level: every round the bot fires with it
// goes where the bot aimed, so the enemies fall before its rounds run out and no other weapon is
// taken up.
void ExpectTheBoughtWeaponClearsTheLevel(const Story& s) {
    ASSERT_FALSE(s.weapon.empty()) << s.out;
    EXPECT_EQ(s.out.find("bot: " + s.weapon + " is out of rounds"), std::string::npos)
        << s.weapon << " ran dry before the level was cleared:\n"
        << s.out;
}

void ExpectTheRoadWasPlayed(const Story& s) {
    ASSERT_EQ(s.status, 0) << s.out;
    EXPECT_GT(s.cubesAtMenu, 0);
    EXPECT_EQ(s.dailyFrom, s.cubesAtMenu) << "the daily reward is the first thing the cubes meet";
    EXPECT_EQ(s.dailyTo, s.dailyFrom + 100) << "the first day pays 100 cubes";
    ASSERT_FALSE(s.weapon.empty()) << s.out;
    EXPECT_LT(s.boughtTo, s.boughtFrom);
    EXPECT_EQ(s.equippedSlot, "0");
    EXPECT_GE(s.cubesAtEnd, s.boughtTo) << "the level pays, it never costs";
    EXPECT_NE(s.out.find("bot: sees the reward screen"), std::string::npos);
    EXPECT_NE(s.out.find("bot: the game is quitting"), std::string::npos);
    EXPECT_NE(s.out.find("corvel: the bot played the road to its end"), std::string::npos);
    const auto expected = ExpectedHashes();
    ASSERT_TRUE(expected.count("1/60")) << "no committed hash for 1/60";
    EXPECT_EQ(s.hash, expected.at("1/60")) << "the level run's state hash moved";
    ExpectTheBoughtWeaponClearsTheLevel(s);
}

void ExpectTheRoadWasStored(const Story& s, const Stored& stored, const std::filesystem::path& gameFolder) {
    EXPECT_EQ(stored.cubes, s.cubesAtEnd) << "the backend's balance is the one the road ended with";
    EXPECT_NE(std::find(stored.items.begin(), stored.items.end(), s.weapon), stored.items.end())
        << s.weapon << " is owned";
    ASSERT_TRUE(stored.playerData.contains("LevelProgressHolder")) << stored.playerData.dump();
    const Json progress =
        Json::parse(stored.playerData["LevelProgressHolder"].value("Value", ""), nullptr, false);
    EXPECT_FALSE(progress.is_discarded()) << stored.playerData["LevelProgressHolder"].dump();
    // Levels by their place in the title's level order: the first is played, the second opened.
    ASSERT_TRUE(progress.contains("LevelProgressDatas") && progress["LevelProgressDatas"].size() >= 2)
        << progress.dump();
    const Json& first = progress["LevelProgressDatas"][0];
    EXPECT_EQ(first["LevelID"], 0);
    EXPECT_GT(first["Points"].get<int>(), 0) << s.level << " is completed with points: " << progress.dump();
    EXPECT_EQ(progress["LevelProgressDatas"][1]["Locked"], false) << "the next level is open";

    const Json equipped = Preference(gameFolder, "EquippedWeapon");
    ASSERT_TRUE(equipped.contains("Slots")) << equipped.dump();
    EXPECT_EQ(equipped["Slots"][0], s.weapon);
    const Json rewards = Preference(gameFolder, "LogRewards");
    ASSERT_TRUE(rewards.contains("LogRewardStatus")) << rewards.dump();
    EXPECT_EQ(rewards["LogRewardStatus"][0]["ID"], "DailyReward");
    EXPECT_EQ(rewards["LogRewardStatus"][0]["Day"], 1) << "the first day is claimed";
}

TEST(CorvelRoad, ANewPlayersRoadOnTheBuiltInBackendIsStored) {
    TempDir dir("corvel-road");
    const Story s = PlayRoad(dir, {});
    ExpectTheRoadWasPlayed(s);
    if (::testing::Test::HasFatalFailure()) return;
    // The built-in backend's file, served by the backend process for the read-back.
    BackendProcess backend(dir, dir / "game" / "backend");
    ASSERT_GT(backend.Port(), 0) << ReadFile(dir / "backend.err");
    ExpectTheRoadWasStored(s, ReadBack(backend.Port(), dir / "game"), dir / "game");
}

TEST(CorvelRoad, ANewPlayersRoadOverHttpIsStoredByTheBackendProcess) {
    TempDir dir("corvel-road-http");
    BackendProcess backend(dir, dir / "backend");
    ASSERT_GT(backend.Port(), 0) << ReadFile(dir / "backend.err");
    const Story s = PlayRoad(dir, {"--backend-port", std::to_string(backend.Port())});
    ExpectTheRoadWasPlayed(s);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(std::filesystem::exists(dir / "game" / "backend" / "backend.db"))
        << "no built-in backend ran";
    ExpectTheRoadWasStored(s, ReadBack(backend.Port(), dir / "game"), dir / "game");
}

// The replay at a second frame step: the hash is the committed one for that step on every run (the
// level's movement and the bot's steering advance per frame, so each step size has its own story).
TEST(CorvelReplay, TheLevelRunAtHalfTheFrameRateGivesItsCommittedHash) {
    TempDir dir("corvel-replay");
    const Story s = PlayRoad(dir, {"--step", "0.0333333"});
    ASSERT_EQ(s.status, 0) << s.out;
    const auto expected = ExpectedHashes();
    ASSERT_TRUE(expected.count("1/30")) << "no committed hash for 1/30";
    EXPECT_EQ(s.hash, expected.at("1/30")) << "the level run's state hash at 1/30 moved";
    ExpectTheBoughtWeaponClearsTheLevel(s);
}

// Each file of a folder by name, with the file's identity: a file written again (the cache writes
// by replacing) is a new one.
std::map<std::string, ino_t> FilesOf(const std::filesystem::path& folder) {
    std::map<std::string, ino_t> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) == 0) files[entry.path().filename().string()] = info.st_ino;
    }
    return files;
}

// The level's navigation meshes read from the cache an earlier run left (not baked, nothing
// rewritten): the run is the same, to its committed hash.
TEST(CorvelReplay, TheLevelRunOnTheNavigationCacheOfAnEarlierRunGivesItsCommittedHash) {
    TempDir earlier("corvel-replay-bake");
    const Story baked = PlayRoad(earlier, {});
    ASSERT_EQ(baked.status, 0) << baked.out;
    const auto cache = earlier / "game" / "navcache";
    ASSERT_TRUE(std::filesystem::is_directory(cache)) << "the first run kept no navigation cache";
    ASSERT_FALSE(FilesOf(cache).empty());

    TempDir dir("corvel-replay-cached");
    std::filesystem::create_directories(dir / "game");
    std::filesystem::copy(cache, dir / "game" / "navcache", std::filesystem::copy_options::recursive);
    const auto before = FilesOf(dir / "game" / "navcache");
    const Story s = PlayRoad(dir, {});
    ExpectTheRoadWasPlayed(s);
    EXPECT_EQ(FilesOf(dir / "game" / "navcache"), before) << "a mesh was baked again";
    EXPECT_EQ(ReadFile(dir / "game" / "corvel.log").find("navigation cache"), std::string::npos)
        << ReadFile(dir / "game" / "corvel.log");
}

// Without a display the game says so on its first line and runs as on a server, the bot playing.
TEST(CorvelRoad, WithoutADisplayTheGameSaysSoFirstAndRunsHeadless) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            GTEST_SKIP() << name << " is set here: the game would open its window";
    TempDir dir("corvel-no-display");
    ChildProcess game(CORVEL_BINARY,
                      {"--virtual-time", "--data", (dir / "game").string(), "--stop-after", "Main"}, {},
                      dir / "corvel.err");
    const std::string out = game.ReadAll(120);
    EXPECT_EQ(game.Wait(), 0) << out;
    EXPECT_EQ(out.rfind("corvel: no display", 0), 0u) << out;
    EXPECT_NE(out.find("bot: sees the main menu"), std::string::npos) << out;
}

// A level the game does not have stops the road before anything is played.
TEST(CorvelRoad, ALevelTheGameDoesNotHaveIsRefusedAtOnce) {
    TempDir dir("corvel-road-no-level");
    const Story s = PlayRoad(dir, {"--level", "Level99"});
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.out.find("bot: stops: start-up: the game has no level Level99"), std::string::npos) << s.out;
    EXPECT_EQ(s.out.find("daily reward"), std::string::npos) << s.out;
}

}  // namespace
}  // namespace corvel::testing
