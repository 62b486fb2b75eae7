#pragma once

// Finds out once, when it is made, whether the device's public address lies in one of the
// countries whose players are asked for advertising consent (EU_ISO), so that the settings window
// shows its consent button there.

#include <array>
#include <string>
#include <string_view>

#include "Domain/Services/Host/IWarningLog.h"
#include "Domain/Services/Host/IWebRequests.h"
#include "Domain/UseCases/Ads/IRegionDetect.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/json/Describe.h"

namespace Corvel::Domain::UseCases::Ads {

// Main thread only.
class RegionDetectUseCase final : public IRegionDetect {
public:
    // The two services (configuration; the headless web table answers them).
    static constexpr const char* AddressEchoService = "https://ip-echo.corvel.example/";
    static constexpr const char* GeoIpService = "https://geoip.corvel.example";
    static constexpr int TimeoutMilliseconds = 5000;
    static constexpr std::array<std::string_view, 32> EU_ISO = {
        "AUT", "BEL", "BGR", "HRV", "CYP", "CZE", "DNK", "EST", "FIN", "FRA", "DEU",
        "GRC", "HUN", "IRL", "ITA", "LVA", "LTU", "LUX", "MLT", "NLD", "POL", "PRT",
        "ROU", "SVK", "SVN", "ESP", "SWE", "GBR", "NOR", "ISL", "LIE", "CHE"};

    // The geo-lookup answer, read by field name.
    struct GeoIpAnswer {
        std::string country_name;
        std::string country_code_iso3;
    };

    // Starts the lookup: the public address from the address-echo service, accepted only when it reads
    // as an IPv4 or IPv6 literal (so an answer can never change the second request's path), then the
    // geo-lookup service at "/" + the percent-encoded address + "/json/", whose answer is read only on a
    // success status. Both requests are asynchronous with a time-out (the start-up never waits on them).
    // Any failure leaves the region unknown, reported to the engine log.
    RegionDetectUseCase(Services::Host::IWebRequests& web, Services::Host::IWarningLog& log);

    // False only when the lookup answered a country outside the list: while it runs, and after a
    // failure, the region is unknown and the consent button shows, so that a player who must be asked is
    // never left without the dialog.
    bool IsEuropeanUnion() override { return _region != Region::Elsewhere; }
    bool LookupAnswered() const { return _region != Region::Unknown; }

    // The address text as the echo service gave it, when it is an IPv4 or IPv6 literal
    // (surrounding white space removed); empty otherwise.
    static std::string AcceptAddress(std::string_view text);
    // The address with every character outside [A-Za-z0-9.-_~] percent-encoded.
    static std::string PercentEncode(std::string_view text);

private:
    enum class Region { Unknown, Europe, Elsewhere };
    platform::async::Task<> Lookup();

    Services::Host::IWebRequests& _web;
    Services::Host::IWarningLog& _log;
    Region _region = Region::Unknown;
    platform::async::Task<> _lookup;
};

}  // namespace Corvel::Domain::UseCases::Ads

template <>
constexpr auto platform::json::Describe<Corvel::Domain::UseCases::Ads::RegionDetectUseCase::GeoIpAnswer>() {
    using A = Corvel::Domain::UseCases::Ads::RegionDetectUseCase::GeoIpAnswer;
    return platform::json::Record("GeoIpAnswer", platform::json::Field("country_name", &A::country_name),
                                  platform::json::Field("country_code_iso3", &A::country_code_iso3));
}

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Ads::RegionDetectUseCase> {
    using Args = platform::di::Args<Corvel::Domain::Services::Host::IWebRequests,
                                    Corvel::Domain::Services::Host::IWarningLog>;
};
