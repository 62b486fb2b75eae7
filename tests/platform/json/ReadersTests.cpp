// Every reader of JSON files goes through the platform parser: a file that holds a whole value, then
// a NUL byte and more text, is refused with an error naming the file (the JSON library alone would
// stop at the NUL and load what came before it), and the same file without the NUL loads.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/async/Task.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/localization/LocalizationSystem.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/PurchasingStore.h"
#include "platform/web/StandInWebClient.h"

namespace platform::json::testing {
namespace {

using engine::testing::TestWorld;
namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Steps the world until the task ends and hands back its result (or throws its error).
template <class T>
T Await(TestWorld& world, async::Task<T> task) {
    EXPECT_TRUE(world.RunUntilSettled([&] { return task.IsCompleted(); }, 10.0)) << "the read did not end";
    return std::move(task).Result();
}

void AwaitDone(TestWorld& world, async::Task<> task) {
    EXPECT_TRUE(world.RunUntilSettled([&] { return task.IsCompleted(); }, 10.0)) << "the read did not end";
    std::move(task).Result();
}

struct Reader {
    const char* name;
    const char* file;  // under the content folder
    std::string text;  // a good file
    // Reads the content folder whose `file` holds the text; throws when the reader refuses it.
    std::function<void(const fs::path& root)> read;
    // The name the error gives the source; the file when empty.
    const char* source = "";
};

void PrintTo(const Reader& r, std::ostream* out) {
    *out << r.name;
}

class JsonReaders : public ::testing::TestWithParam<Reader> {
protected:
    corvel::testing::TempDir root;
};

TEST_P(JsonReaders, RefuseAFileWithANulAndMoreTextAfterItNamingTheFile) {
    const Reader& r = GetParam();
    const fs::path file = root / r.file;
    // Every error names at least the file's path under the content folder.
    const std::string source = *r.source != '\0' ? r.source : r.file;

    Write(file, r.text);
    EXPECT_NO_THROW(r.read(root.Path())) << "the good file loads";

    Write(file, r.text + std::string(1, '\0') + r.text);
    try {
        r.read(root.Path());
        ADD_FAILURE() << "a file with a NUL and more text after it loaded";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(source), std::string::npos) << message;
        EXPECT_NE(message.find("a NUL byte at offset " + std::to_string(r.text.size())), std::string::npos)
            << message;
    }
}

const char* const Locales = R"({"locales": [{"code": "en", "name": "English"}]})";

INSTANTIATE_TEST_SUITE_P(
    Files, JsonReaders,
    ::testing::Values(
        Reader{"SdkSettings", "sdk/ads.json",
               R"({"delivery": {"frames": 1}, "outcomes": {"init": "success"}})",
               [](const fs::path& root) { sdk::AdsSettings::Load((root / "sdk/ads.json").string()); }},
        Reader{"SdkStoreSettings", "sdk/purchasing.json", R"({"products": [{"id": "cubes"}]})",
               [](const fs::path& root) {
                   sdk::PurchasingSettings::Load((root / "sdk/purchasing.json").string());
               }},
        Reader{"WebAnswerTable", "sdk/web.json",
               R"({"answers": [{"url": "https://example.test/", "body": "x"}]})",
               [](const fs::path& root) {
                   TestWorld world;
                   web::StandInWebClient client{world.Loop(), &world->App()};
                   client.LoadTable(root / "sdk/web.json");
               }},
        Reader{"LocaleList", "localization/locales.json", Locales,
               [](const fs::path& root) {
                   TestWorld world{{.contentRoot = root}};
                   AwaitDone(world, world->Module<localization::LocalizationSystem>().InitializeAsync());
               }},
        Reader{"StringTable", "localization/Menu/en.json", R"({"Title": "The first step"})",
               [](const fs::path& root) {
                   Write(root / "localization/locales.json", Locales);
                   TestWorld world{{.contentRoot = root}};
                   auto& system = world->Module<localization::LocalizationSystem>();
                   AwaitDone(world, system.InitializeAsync());
                   if (!Await(world, system.LoadTableAsync("Menu"))) throw std::runtime_error("no table");
               }},
        Reader{"AssetCatalogue", "assets.json", R"({"assets": []})",
               [](const fs::path& root) {
                   TestWorld world{{.contentRoot = root}};
                   AwaitDone(world, world->Assets().InitializeAsync());
               }},
        Reader{
            "JsonAsset", "assets/config/raw.json", R"({"Duration": 5})",
            [](const fs::path& root) {
                Write(
                    root / "assets.json",
                    R"({"assets": [{"address": "Config/Raw", "type": "Json", "file": "assets/config/raw.json"}]})");
                TestWorld world{{.contentRoot = root}};
                if (!Await(world, world->Assets().LoadAssetAsync<engine::JsonAsset>("Config/Raw")))
                    throw std::runtime_error("no asset");
            }},
        // An action asset is read from text the game holds: the error names the asset.
        Reader{"InputActionAsset", "input/player.json", R"({"name": "Player", "maps": [{"name": "Player"}]})",
               [](const fs::path& root) {
                   std::ifstream in(root / "input/player.json", std::ios::binary);
                   const std::string text((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
                   loop::MainLoop loop;
                   input::InputSystem system(loop);
                   input::InputActionAsset::FromJson(text, system);
               },
               "action asset"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::json::testing
