// The asset system: catalogue, typed loads by address, loads awaited together, holds and release,
// and the errors of missing or bad content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Errors.h"

namespace platform::engine::testing {
namespace {

using testing::TestWorld;

// A configuration asset of the game's kind: registered under its type name with a JSON reader.
class PowerUpAsset final : public Asset {
public:
    bool isPermanent = false;
    float duration = 5.0f;
    bool activeShield = false;
};

// Runs as the fixture's setup hook, ahead of any catalogue read. The order matters: a catalogue
// entry whose type name has no registration faults the initialization, as the Sprite case further
// down shows.
void RegisterPowerUp(World& world) {
    world.Assets().RegisterType("PowerUp", true, [](const AssetSource& source) {
        // The reader uses the document without checking the pointer, so it relies on the
        // registration to have the file parsed as JSON first.
        const auto& doc = *source.document;
        auto p = std::make_shared<PowerUpAsset>();
        // value() falls back to its second argument only when the key is absent; a key holding a
        // value of the wrong kind throws instead. The fallbacks repeat the member initializers
        // above, so change both together.
        p->isPermanent = doc.value("IsPermanent", false);
        p->duration = doc.value("Duration", 5.0f);
        p->activeShield = doc.value("ActiveShield", false);
        return p;
    });
}

// Each test gets its own world over the fixture content, with the catalogue unread and no asset
// held, so hold counts in one test do not depend on another.
class EngineAssets : public ::testing::Test {
protected:
    EngineAssets() : w({.contentRoot = ENGINE_FIXTURES, .setup = RegisterPowerUp}) {}

    // Takes the task by value and runs the world's frames until it settles, since a load makes its
    // progress while the loop runs. A faulted task throws its stored error out of Result(), which
    // fails a test that does not expect it.
    template <typename T>
    T Await(async::Task<T> task) {
        // An EXPECT is needed here because a fatal ASSERT can only be used in a function returning
        // void.
        EXPECT_TRUE(w.RunUntilSettled([&] { return task.IsCompleted(); }, 10.0)) << "the load did not finish";
        return std::move(task).Result();
    }

    TestWorld w;
};

TEST_F(EngineAssets, LoadByAddressWithTheirAuthoredNames) {
    Await(w->Assets().InitializeAsync());
    EXPECT_TRUE(w->Assets().IsInitialized());

    auto icon = Await(w->Assets().LoadAssetAsync<ImageAsset>("Icons/Pistol"));
    ASSERT_NE(icon, nullptr);
    // The name is not simply the last part of the address: it differs in case here, while for the
    // click sound the two agree.
    EXPECT_EQ(icon->Name(), "pistol");
    EXPECT_EQ(icon->Address(), "Icons/Pistol");
    EXPECT_EQ(icon->Width(), 4);
    EXPECT_EQ(icon->Height(), 2);

    auto click = Await(w->Assets().LoadAssetAsync<AudioClipAsset>("Sounds/ClickButton"));
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name(), "ClickButton");
    EXPECT_FLOAT_EQ(click->Length(), 0.25f);

    auto raw = Await(w->Assets().LoadAssetAsync<JsonAsset>("Config/Raw"));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->Document()["Duration"], 5.0);
}

TEST_F(EngineAssets, AWrongTypeAnswersNone) {
    // No InitializeAsync comes first: an asynchronous load sees to the catalogue itself. The
    // mismatch completes the task with null instead of faulting it, so callers have to test the
    // result.
    auto notAClip = Await(w->Assets().LoadAssetAsync<AudioClipAsset>("Icons/Pistol"));
    EXPECT_EQ(notAClip, nullptr);
    auto asBase = Await(w->Assets().LoadAssetAsync<Asset>("Icons/Pistol"));
    EXPECT_NE(asBase, nullptr) << "the same address is there under its own type";
}

TEST_F(EngineAssets, ManyAtOnceAreAwaitedTogetherInRequestOrder) {
    // The results follow the order of the addresses, not the order in which the loads finish, so
    // each index can be matched to its request.
    auto all = Await(w->Assets().LoadAssetsAsync<PowerUpAsset>({"PowerUps/Shield", "PowerUps/Speed"}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "Shield");
    EXPECT_TRUE(all[0]->activeShield);
    EXPECT_EQ(all[1]->Name(), "speed");
    EXPECT_FLOAT_EQ(all[1]->duration, 8.0f);
}

TEST_F(EngineAssets, ALoadNowReadsAtOnceAndSharesTheAssetWithAsynchronousLoads) {
    // The immediate load cannot wait for the catalogue as an asynchronous one does, so calling it
    // before initialization is a logic error.
    EXPECT_THROW(w->Assets().LoadAssetNow<PowerUpAsset>("PowerUps/Shield"), std::logic_error)
        << "the catalogue is not read yet";
    Await(w->Assets().InitializeAsync());
    auto now = w->Assets().LoadAssetNow<PowerUpAsset>("PowerUps/Shield");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Name(), "Shield");
    auto later = Await(w->Assets().LoadAssetAsync<PowerUpAsset>("PowerUps/Shield"));
    EXPECT_EQ(later, now);
    // The answer is null, yet this call takes a hold as well. The holds are the immediate load,
    // the asynchronous load and this one, which is why the asset outlives two releases and goes at
    // the third.
    EXPECT_EQ(w->Assets().LoadAssetNow<JsonAsset>("PowerUps/Shield"), nullptr) << "another type answers none";
    // An unknown address throws, whereas a known address of another type answers null.
    EXPECT_THROW(w->Assets().LoadAssetNow<PowerUpAsset>("PowerUps/Nothing"), UnknownContentError);
    w->Assets().Release("PowerUps/Shield");
    w->Assets().Release("PowerUps/Shield");
    EXPECT_TRUE(now->IsAlive()) << "three holds were taken";
    w->Assets().Release("PowerUps/Shield");
    // The pointer can still be asked after the last release, so code that keeps one must check
    // IsAlive to learn that the asset is gone.
    EXPECT_FALSE(now->IsAlive());
}

TEST_F(EngineAssets, LoadsShareOneAssetUntilTheLastRelease) {
    // Neither task is awaited before both are requested, so the second request meets a load still
    // under way. It joins that load but takes a hold of its own, hence one loaded asset and two
    // releases.
    auto first = w->Assets().LoadAssetAsync<PowerUpAsset>("PowerUps/Shield");
    auto second = w->Assets().LoadAssetAsync<PowerUpAsset>("PowerUps/Shield");  // while the first is loading
    auto a = Await(std::move(first));
    auto b = Await(std::move(second));
    EXPECT_EQ(a, b);
    EXPECT_EQ(w->Assets().LoadedCount(), 1u);
    w->Assets().Release("PowerUps/Shield");
    EXPECT_TRUE(a->IsAlive());
    w->Assets().Release("PowerUps/Shield");
    EXPECT_FALSE(a->IsAlive());
    EXPECT_EQ(w->Assets().LoadedCount(), 0u);
    // One release too many is reported in the log and does not throw.
    w->Assets().Release("PowerUps/Shield");
    EXPECT_TRUE(w.Log().Contains("Release of asset 'PowerUps/Shield', which is not loaded"));
    auto again = Await(w->Assets().LoadAssetAsync<PowerUpAsset>("PowerUps/Shield"));
    EXPECT_NE(again, a) << "a released asset is loaded anew";
}

TEST_F(EngineAssets, MissingOrBadContentFaultsTheLoad) {
    struct Case {
        const char* address;
        const char* fragment;
    };
    // The first address is absent from the catalogue; the other two are listed but have an
    // unusable file. Other tests load from this same catalogue, so a bad file faults only its own
    // load and not the initialization.
    for (const Case c : {Case{"Nowhere/Nothing", "no asset at address 'Nowhere/Nothing'"},
                         Case{"Config/Broken", "assets/config/broken.json: not valid JSON"},
                         Case{"Config/Missing", "assets/config/missing.json: cannot open"}}) {
        auto task = w->Assets().LoadAssetAsync<JsonAsset>(c.address);
        ASSERT_TRUE(w.RunUntilSettled([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.IsFaulted()) << c.address;
        try {
            // An exception_ptr gives no direct access to its message, so it has to be rethrown and
            // caught to be read.
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.fragment));
        }
    }
    auto unknown = w->Assets().LoadAssetAsync<JsonAsset>("Nowhere/Nothing");
    w.RunUntilSettled([&] { return unknown.IsCompleted(); });
    // Result() throws the error with its own type, so a caller can tell an unknown address from
    // other failures.
    EXPECT_THROW(unknown.Result(), UnknownContentError);
}

TEST(EngineAssetCatalogue, RefusesFilesOutsideTheContentFolderAndUnknownTypes) {
    struct Case {
        const char* catalogue;
        const char* fragment;
    };
    // None of the listed files is created, so these errors come from checking the entries while
    // the catalogue is read, before any asset is loaded.
    for (
        const Case c :
        {Case{R"({"assets": [{"address": "a", "type": "Json", "file": "../secret.json"}]})",
              "must be a relative path"},
         Case{R"({"assets": [{"address": "a", "type": "Json", "file": "/etc/hosts"}]})",
              "must be a relative path"},
         Case{R"({"assets": [{"address": "a", "type": "Sprite", "file": "a.png"}]})",
              "no asset type is registered as 'Sprite'"},
         Case{
             R"({"assets": [{"address": "a", "type": "Json", "file": "a"}, {"address": "a", "type": "Json", "file": "b"}]})",
             "'a' is listed twice"},
         Case{R"({"assets": {}})", "expected {\"assets\": [...]}"}}) {
        // Declared before the world, so the folder object is destroyed after it.
        corvel::testing::TempDir content("corvel-assets");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before initialization reads it.
        std::ofstream(content / "assets.json") << c.catalogue;
        TestWorld w({.contentRoot = content.Path()});
        auto init = w->Assets().InitializeAsync();
        ASSERT_TRUE(w.RunUntilSettled([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.IsFaulted()) << c.catalogue;
        try {
            std::rethrow_exception(init.Exception());
        } catch (const ContentError& e) {
            // Only ContentError is caught; an error of another type escapes and fails the test.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.fragment));
        }
    }
}

TEST(EngineAssetCatalogue, CodeEntriesAndTypesAreChecked) {
    TestWorld w;
    // The name is already taken by a type the world registers itself, so a second registration is
    // refused.
    EXPECT_THROW(w->Assets().RegisterType("Json", true, [](const AssetSource&) { return nullptr; }),
                 std::logic_error);
    // Entries added in code keep the same path rule as the file, but the error is thrown at the
    // call instead of faulting initialization.
    EXPECT_THROW(w->Assets().AddEntry("x", "Json", "../x.json"), std::invalid_argument);
    auto init = w->Assets().InitializeAsync();  // no content folder at all: an empty catalogue
    ASSERT_TRUE(w.RunUntilSettled([&] { return init.IsCompleted(); }));
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_FALSE(w->Assets().HasAddress("Icons/Pistol"));
}

}  // namespace
}  // namespace platform::engine::testing
