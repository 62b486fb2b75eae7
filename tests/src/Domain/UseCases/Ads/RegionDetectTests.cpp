// The region lookup behind the consent button, on the stand-in web client: the listed countries,
// a country outside them, answers that must not reach the second request's path, and failures that
// leave the region unknown (the button then shows).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "App/Services/Host/WebClientRequests.h"
#include "App/Services/Host/WorldHost.h"
#include "Domain/UseCases/Ads/RegionDetectUseCase.h"
#include "engine_testkit/TestWorld.h"
#include "platform/web/StandInWebClient.h"

using namespace Corvel;
using namespace Corvel::Domain::UseCases::Ads;

namespace corvel::testing::domain {
namespace {

using platform::web::StandInAnswer;

struct Case {
    const char* name;
    // When this is empty, no answer is registered for the service, which stands for an unreachable
    // echo.
    std::optional<StandInAnswer> echo;
    std::string geoPath;  // the path the geo service answers on
    std::optional<StandInAnswer> geo;
    // Kept apart from european because an unanswered lookup also reports true; the flag tells a
    // listed country from an unknown one.
    bool answered;
    bool european;
};

// The lookup asks for the address first and then puts that text into the path of the second
// request.
TEST(RegionDetect, TheConsentButtonShowsUnlessTheLookupAnsweredACountryOutsideTheList) {
    const auto ok = [](std::string body) {
        return StandInAnswer{200, std::move(body), 10, std::nullopt, ""};
    };
    // The newline after the first address is trimmed, and the colons of an IPv6 address are sent
    // as %3A. Codes are compared by case, so "deu" counts as outside, as does an answer without a
    // code. The 500 answer has a readable body, yet the status alone makes it a failure.
    const std::vector<Case> cases = {
        {"listed", ok("203.0.113.7\n"), "/203.0.113.7/json/",
         ok(R"({"country_name":"Germany","country_code_iso3":"DEU"})"), true, true},
        {"outside", ok("203.0.113.7"), "/203.0.113.7/json/", ok(R"({"country_code_iso3":"USA"})"), true,
         false},
        {"lower case", ok("203.0.113.7"), "/203.0.113.7/json/", ok(R"({"country_code_iso3":"deu"})"), true,
         false},
        {"missing field", ok("203.0.113.7"), "/203.0.113.7/json/", ok(R"({"country_name":"Germany"})"), true,
         false},
        {"IPv6, encoded", ok("2001:db8::1"), "/2001%3Adb8%3A%3A1/json/", ok(R"({"country_code_iso3":"FRA"})"),
         true, true},
        {"not an address", ok("../../admin?x="), "/../../admin?x=/json/",
         ok(R"({"country_code_iso3":"USA"})"), false, true},
        {"echo down", std::nullopt, "/203.0.113.7/json/", ok(R"({"country_code_iso3":"USA"})"), false, true},
        {"geo fails", ok("203.0.113.7"), "/203.0.113.7/json/",
         StandInAnswer{500, R"({"country_code_iso3":"USA"})", 0, std::nullopt, ""}, false, true},
        {"not JSON", ok("203.0.113.7"), "/203.0.113.7/json/", ok("<html>"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and client per case, so no answer or recorded request carries over.
        platform::engine::testing::TestWorld w;
        platform::web::StandInWebClient web(w.Loop());
        if (c.echo) web.SetAnswer(RegionDetectUseCase::AddressEchoService, *c.echo);
        if (c.geo) web.SetAnswer(std::string(RegionDetectUseCase::GeoIpService) + c.geoPath, *c.geo);
        App::Services::Host::WebClientRequests requests(web);
        App::Services::Host::WorldHost host(w.GetWorld());
        // Construction starts the lookup, so the answers must be registered before this.
        RegionDetectUseCase region(requests, host);
        EXPECT_TRUE(region.IsEuropeanUnion()) << "unknown while the lookup runs";
        w.RunFor(1.0);
        EXPECT_EQ(region.LookupAnswered(), c.answered);
        EXPECT_EQ(region.IsEuropeanUnion(), c.european);
        if (std::string(c.name) == "not an address") {
            // The path built from the bad text does have an answer registered, so a second request
            // would succeed and be noticed.
            EXPECT_EQ(web.Requests().size(), 1u) << "nothing is asked with an answer that is no address";
        }
    }
}

}  // namespace
}  // namespace corvel::testing::domain
