/*
 * Checks how the SDK settings types turn JSON into values. Load takes a path and is run on the
 * shipped content files, while Parse takes text and is run on good, faulty and damaged input.
 * Scripted outcomes are read back through Peek or Next, and bad input must surface as
 * SdkSettingsError, whose message names the fault and whose Source() gives the origin. The faulty
 * inputs form one table that feeds a parameterized test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NotificationCenter.h"
#include "platform/sdk/OfferwallSdk.h"
#include "platform/sdk/PurchasingStore.h"
#include "platform/sdk/ReviewClient.h"
#include "platform/sdk/SdkSettingsError.h"

namespace platform::sdk::testing {
namespace {

const std::string ContentDir = CORVEL_SDK_CONTENT_DIR;

// Scripting a failure or cancel in a shipped file for one of the calls peeked at here makes this
// test fail; calls not named here can change unnoticed.
TEST(SettingsFiles, TheShippedFilesLoadAndLetANormalRunSucceed) {
    auto ads = AdsSettings::Load(ContentDir + "/ads.json");
    EXPECT_EQ(ads.Outcomes.Peek("show-rewarded"), Outcome::Success());
    EXPECT_EQ(ads.Outcomes.Peek("init"), Outcome::Success());

    auto purchasing = PurchasingSettings::Load(ContentDir + "/purchasing.json");
    EXPECT_EQ(purchasing.Outcomes.Peek("purchase"), Outcome::Success());
    EXPECT_EQ(purchasing.Outcomes.Peek("initialize"), Outcome::Success());
    std::vector<std::string> ids;
    for (const auto& product : purchasing.Products)
        ids.push_back(product.Id);
    // Containment is checked in one direction: each id here must be in the file, but extra
    // products there are accepted, as long as they pass the price and currency checks below.
    for (const char* id : {"iap_life", "iap_ammo", "iap_all", "iap_cubes3k", "iap_cubes7k", "iap_bfg9000",
                           "iap_laserplasmacannon"}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end())
            << id << " is missing from the product table";
    }
    for (const auto& product : purchasing.Products) {
        EXPECT_FALSE(product.Metadata.LocalizedPriceString.empty()) << product.Id;
        EXPECT_FALSE(product.Metadata.IsoCurrencyCode.empty()) << product.Id;
    }

    EXPECT_EQ(AnalyticsSettings::Load(ContentDir + "/analytics.json").Outcomes.Peek("initialize"),
              Outcome::Success());
    EXPECT_EQ(NotificationSettings::Load(ContentDir + "/notifications.json").Outcomes.Peek("permission"),
              Outcome::Success());
    EXPECT_EQ(GameServicesSettings::Load(ContentDir + "/gameservices.json").Outcomes.Peek("sign-in"),
              Outcome::Success());
    EXPECT_EQ(ReviewSettings::Load(ContentDir + "/review.json").Outcomes.Peek("launch"), Outcome::Success());
    EXPECT_EQ(OfferwallSettings::Load(ContentDir + "/offerwall.json").Outcomes.Peek("connect"),
              Outcome::Success());
}

// A list is a queue: the two show-rewarded entries are handed out in order and the third call
// falls back to success. A single object is a standing default, so consent answers Never both
// times.
TEST(SettingsFiles, OutcomesReadAsDefaultsOrQueues) {
    auto ads = AdsSettings::Parse(R"({"outcomes": {
        "show-rewarded": ["cancel", {"outcome": "failure", "code": 7, "message": "no fill"}],
        "consent": {"outcome": "never"}}})");
    EXPECT_EQ(ads.Outcomes.Next("show-rewarded"), Outcome::Cancel());
    EXPECT_EQ(ads.Outcomes.Next("show-rewarded"), Outcome::Failure(7, "no fill"));
    EXPECT_EQ(ads.Outcomes.Next("show-rewarded"), Outcome::Success());
    EXPECT_EQ(ads.Outcomes.Next("consent"), Outcome::Never());
    EXPECT_EQ(ads.Outcomes.Next("consent"), Outcome::Never());
}

// One refused input: parse is called on text and must throw an SdkSettingsError.
struct BadSettings {
    const char* name;
    std::function<void(const std::string&)> parse;
    std::string text;
    std::string mentions;  // the message must name what is wrong
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of a byte
// dump of the struct.
void PrintTo(const BadSettings& c, std::ostream* os) {
    *os << c.name;
}

class BadSettingsFile : public ::testing::TestWithParam<BadSettings> {};

TEST_P(BadSettingsFile, IsRefusedWithATypedErrorNamingTheProblem) {
    const BadSettings& c = GetParam();
    try {
        c.parse(c.text);
        // Reached only if parse returned normally. By default FAIL() records the failure and
        // returns from the test body; it does not throw into the handler below.
        FAIL() << "accepted: " << c.text;
    } catch (const SdkSettingsError& error) {
        // A substring match leaves the wording free but pins the name or path of the bad value,
        // such as products[0].id.
        EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        // Parse has no path to report, so its errors carry this fixed source name; Load reports
        // the file path instead.
        EXPECT_EQ(error.Source(), "<text>");
    }
}

auto Ads = [](const std::string& t) { AdsSettings::Parse(t); };
auto Store = [](const std::string& t) { PurchasingSettings::Parse(t); };
auto Services = [](const std::string& t) { GameServicesSettings::Parse(t); };
auto Analytics = [](const std::string& t) { AnalyticsSettings::Parse(t); };

// The last argument turns the case name into the test name, so names must be unique and made of
// letters and digits. Where a path is expected, it is spelled from the root: an init entry with a
// code but no kind must yield outcomes.init.outcome.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettingsFile,
    ::testing::Values(
        BadSettings{"TruncatedJson", Ads, R"({"delivery": {"frames": 1)", "not valid JSON"},
        BadSettings{"NotJson", Analytics, "\xff\xfe garbage", "not valid JSON"},
        BadSettings{"EmptyText", Ads, "", "not valid JSON"},
        BadSettings{"ListAtTheRoot", Store, "[]", "one JSON object"},
        BadSettings{"NegativeFrames", Ads, R"({"delivery": {"frames": -1}})", "delivery.frames"},
        BadSettings{"FramesAsText", Ads, R"({"delivery": {"frames": "2"}})", "frames"},
        BadSettings{"HugeMilliseconds", Ads, R"({"delivery": {"milliseconds": 1e30}})", "milliseconds"},
        BadSettings{"UnknownOutcomeWord", Ads, R"({"outcomes": {"show-rewarded": "maybe"}})", "maybe"},
        BadSettings{"MisspelledCall", Ads, R"({"outcomes": {"show-reward": "success"}})", "show-reward"},
        BadSettings{"CodeAsText", Ads, R"({"outcomes": {"init": {"outcome": "failure", "code": "x"}}})",
                    "code"},
        BadSettings{"OutcomeWithoutKind", Ads, R"({"outcomes": {"init": {"code": 1}}})",
                    "outcomes.init.outcome"},
        BadSettings{"PlacementNotText", Ads, R"({"placements": [1]})", "placements"},
        BadSettings{"DuplicateProduct", Store, R"({"products": [{"id": "a"}, {"id": "a"}]})", "repeats"},
        BadSettings{"ProductWithoutId", Store, R"({"products": [{"price": "$1"}]})", "products[0].id"},
        BadSettings{"UnknownProductType", Store, R"({"products": [{"id": "a", "type": "rental"}]})", "type"},
        BadSettings{"NegativePrice", Store, R"({"products": [{"id": "a", "priceValue": -1}]})", "priceValue"},
        BadSettings{"UnknownStore", Store, R"({"store": "market"})", "store"},
        BadSettings{"BadProductOutcome", Store, R"({"products": [{"id": "a"}], "productOutcomes": {"a": 3}})",
                    "productOutcomes.a"},
        BadSettings{"OutcomeForAnUnknownProduct", Store, R"({"productOutcomes": {"b": "cancel"}})", "b"},
        BadSettings{"ScoreOutOfRange", Services,
                    R"({"leaderboards": {"b": [{"userId": "u", "score": 1e300}]}})", "score"},
        BadSettings{"BoardNotAList", Services, R"({"leaderboards": {"b": {}}})", "leaderboards.b"},
        BadSettings{"OutputFileNotText", Analytics, R"({"outputFile": 3})", "outputFile"}),
    [](const auto& info) { return std::string(info.param.name); });

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string, not an
// exception.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Cut and scrambled versions of the shipped files: each is either read or refused with the typed
// error, never anything else.
TEST(SettingsFiles, DamagedCopiesOfTheShippedFilesAreReadOrRefusedButNeverCrash) {
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> files = {
        {"ads.json", [](const std::string& t) { AdsSettings::Parse(t); }},
        {"purchasing.json", [](const std::string& t) { PurchasingSettings::Parse(t); }},
        {"analytics.json", [](const std::string& t) { AnalyticsSettings::Parse(t); }},
        {"notifications.json", [](const std::string& t) { NotificationSettings::Parse(t); }},
        {"gameservices.json", [](const std::string& t) { GameServicesSettings::Parse(t); }},
        {"review.json", [](const std::string& t) { ReviewSettings::Parse(t); }},
        {"offerwall.json", [](const std::string& t) { OfferwallSettings::Parse(t); }},
    };
    // A char array rather than a string literal, so sizeof gives 7 and the null character is one
    // of the replacements. As i grows by 3, i % 7 runs 0, 3, 6, 2, 5, 1, 4, so each replacement
    // gets its turn in a file of 19 bytes or more.
    const char replacements[] = {'"', '}', '-', '9', '\0', 'x', '['};
    for (const auto& [name, parse] : files) {
        const std::string text = ReadAll(ContentDir + "/" + name);
        // Without this check an unreadable file would skip the loop below and pass without testing
        // anything.
        ASSERT_FALSE(text.empty()) << name;
        for (std::size_t i = 0; i < text.size(); i += 3) {
            std::string damaged = text;
            damaged[i] = replacements[i % sizeof replacements];
            // Two inputs per offset: the text cut off before i, which is empty at i = 0, and the
            // full text with one byte replaced.
            for (const std::string& candidate : {text.substr(0, i), damaged}) {
                try {
                    // Returning normally is fine too, since a changed byte may still leave valid
                    // settings. The typed handler stands first, so the failure below is added for
                    // other exceptions only.
                    parse(candidate);
                } catch (const SdkSettingsError&) {
                } catch (const std::exception& other) {
                    ADD_FAILURE() << name << " at " << i << ": untyped error " << other.what();
                }
            }
        }
    }
}

TEST(SettingsFiles, AMissingFileIsATypedErrorNamingThePath) {
    try {
        AdsSettings::Load("/nonexistent/ads.json");
        FAIL();
    } catch (const SdkSettingsError& error) {
        EXPECT_EQ(error.Source(), "/nonexistent/ads.json");
    }
}

}  // namespace
}  // namespace platform::sdk::testing
