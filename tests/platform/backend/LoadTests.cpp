// Eight game clients at once against one service, over both transports: each logs in and runs a
// fixed mix of reads, writes and currency changes. Bounded in count (40 steps per client) and in
// time (every wait is for answers the transports bound by their time-outs). Nothing may be lost
// and every balance must add up.

#include "BackendTestSupport.h"
#include "platform/async/Task.h"
#include "platform/backend/BackendClient.h"
#include "platform/loop/MainLoop.h"

namespace platform::backend::testing {
namespace {

using platform::async::Task;
using platform::loop::MainLoop;

constexpr int Clients = 8;
constexpr int Steps = 40;

struct Tally {
    std::string playerId;
    int added = 0;       // cubes added by this client
    int subtracted = 0;  // cubes taken by this client
    std::map<std::string, std::string> written;
    bool done = false;
    std::string failure;
};

// Clients 2k and 2k+1 share one account, as two game processes of one player would.
Task<> RunClient(be::BackendClient& client, int index, Tally& tally) {
    try {
        const be::LoginWithDeviceIdRequest loginRequest{"load-device-" + std::to_string(index / 2), true};
        const auto login = co_await client.LoginWithDeviceId(loginRequest);
        tally.playerId = login.PlayerId;
        for (int step = 0; step < Steps; ++step) {
            switch (step % 5) {
                case 0: {
                    const std::string key = "client" + std::to_string(index) + "-key" + std::to_string(step);
                    const std::string value = R"({"step":)" + std::to_string(step) + "}";
                    be::UpdatePlayerDataRequest update;
                    update.Data[key] = value;
                    co_await client.UpdatePlayerData(update);
                    tally.written[key] = value;
                    break;
                }
                case 1: {
                    const be::CurrencyChangeRequest add{"GD", 3};
                    co_await client.AddCurrency(add);
                    tally.added += 3;
                    break;
                }
                case 2: {
                    const be::CurrencyChangeRequest take{"GD", 2};
                    const auto result = co_await client.SubtractCurrency(take);
                    if (result.BalanceChange != -2)
                        throw std::runtime_error("subtract answered a wrong change");
                    tally.subtracted += 2;
                    break;
                }
                case 3: {
                    const auto inventory = co_await client.GetInventory();
                    if (inventory.VirtualCurrency.size() != 7) throw std::runtime_error("balances missing");
                    break;
                }
                default: {
                    const be::GetPlayerDataRequest all;
                    const auto data = co_await client.GetPlayerData(all);
                    for (const auto& [key, value] : tally.written) {
                        const auto found = data.Data.find(key);
                        if (found == data.Data.end() || found->second.Value != value)
                            throw std::runtime_error("lost " + key);
                    }
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        tally.failure = e.what();
    }
    tally.done = true;
}

class BackendLoad : public ::testing::TestWithParam<Backend> {};

TEST_P(BackendLoad, EightClientsLoseNothingAndBalancesAddUp) {
    MainLoop loop;
    Harness harness(GetParam());
    std::vector<std::unique_ptr<be::ITransport>> transports;
    std::vector<std::unique_ptr<be::BackendClient>> clients;
    std::vector<Tally> tallies(Clients);
    std::vector<Task<>> runs;
    for (int i = 0; i < Clients; ++i) {
        transports.push_back(harness.NewTransport());
        clients.push_back(std::make_unique<be::BackendClient>(*transports.back(), loop));
    }
    for (int i = 0; i < Clients; ++i)
        runs.push_back(RunClient(*clients[i], i, tallies[i]));

    auto allDone = [&] {
        return std::all_of(tallies.begin(), tallies.end(), [](const Tally& t) { return t.done; });
    };
    // Each round: every client's answers in flight arrive, then one frame hands them out and the
    // clients send their next requests, all eight at once.
    for (int round = 0; round < 10 * Steps && !allDone(); ++round) {
        for (auto& client : clients)
            client->Drain();
        loop.Step(MainLoop::DefaultStep);
    }
    ASSERT_TRUE(allDone());
    for (int i = 0; i < Clients; ++i)
        EXPECT_EQ(tallies[i].failure, "") << "client " << i;

    // Read everything back through one fresh client per account.
    for (int account = 0; account < Clients / 2; ++account) {
        be::BackendClient reader(harness.Transport(), loop);
        auto login = reader.LoginWithDeviceId({"load-device-" + std::to_string(account), false});
        auto read = [](be::BackendClient& c, be::InventoryResult& inventory,
                       be::PlayerDataResult& data) -> Task<> {
            inventory = co_await c.GetInventory();
            const be::GetPlayerDataRequest all;
            data = co_await c.GetPlayerData(all);
        };
        be::InventoryResult inventory;
        be::PlayerDataResult data;
        auto task = read(reader, inventory, data);
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
            reader.Drain();
            loop.Step(MainLoop::DefaultStep);
        }
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        const Tally& a = tallies[2 * static_cast<std::size_t>(account)];
        const Tally& b = tallies[2 * static_cast<std::size_t>(account) + 1];
        EXPECT_EQ(a.playerId, b.playerId);
        EXPECT_EQ(inventory.VirtualCurrency.at("GD"), 500 + a.added + b.added - a.subtracted - b.subtracted);
        EXPECT_EQ(data.Data.size(), a.written.size() + b.written.size());
        for (const Tally* t : {&a, &b}) {
            for (const auto& [key, value] : t->written) {
                ASSERT_TRUE(data.Data.count(key)) << key;
                EXPECT_EQ(data.Data.at(key).Value, value);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BackendLoad, EveryBackend, BackendName);

}  // namespace
}  // namespace platform::backend::testing
