/*
 * Runs two web requests in sequence, the second built from the first one's answer, and reduces the
 * result to one region value. The constructor starts the lookup, and IsEuropeanUnion can be asked
 * at any moment because it reads only that value. The value changes once at most, as the lookup's
 * last step, so an early exit leaves it Unknown.
 */
#include "Domain/UseCases/Ads/RegionDetectUseCase.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/async/OperationCanceledException.h"
#include "platform/json/EngineJson.h"

namespace Corvel::Domain::UseCases::Ads {

RegionDetectUseCase::RegionDetectUseCase(Services::Host::IWebRequests& web, Services::Host::IWarningLog& log)
    : _web(web), _log(log) {
    // Started in the body, when all members are initialised, because the lookup uses both services
    // and writes the region.
    _lookup = Lookup();
}

std::string RegionDetectUseCase::AcceptAddress(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // Both ends are inclusive, hence the + 1: with first 2 and last 4, three characters are kept.
    std::string address(text.substr(first, last - first + 1));
    if (address.size() > 45) return {};  // longer than any IPv6 text
    // Sixteen bytes hold the larger, IPv6 form. The parsed bytes are not used; only the result 1,
    // meaning a valid literal, counts.
    unsigned char bytes[16];
    if (inet_pton(AF_INET, address.c_str(), bytes) == 1 || inet_pton(AF_INET6, address.c_str(), bytes) == 1)
        return address;
    return {};
}

std::string RegionDetectUseCase::PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and the shift below must give an
    // index from 0 to 15. A colon, 0x3A, gives 3 and 10 and so becomes "%3A".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

platform::async::Task<> RegionDetectUseCase::Lookup() {
    try {
        Services::Host::WebAnswer echo = co_await _web.GetAsync(AddressEchoService, TimeoutMilliseconds);
        if (!echo.succeeded) {
            _log.LogWarning("Region lookup: the address service did not answer (" + echo.error + ")");
            co_return;
        }
        const std::string address = AcceptAddress(echo.body);
        if (address.empty()) {
            _log.LogWarning("Region lookup: the address service answered no IP address");
            co_return;
        }
        const std::string url = std::string(GeoIpService) + "/" + PercentEncode(address) + "/json/";
        Services::Host::WebAnswer geo = co_await _web.GetAsync(url, TimeoutMilliseconds);
        if (!geo.succeeded) {
            _log.LogWarning("Region lookup: the geo-lookup service did not answer (" + geo.error + ")");
            co_return;
        }
        const auto answer = platform::json::EngineJson::Read<GeoIpAnswer>(geo.body);
        // The match is exact and case-sensitive. A code outside the list gives Elsewhere, the one
        // value for which IsEuropeanUnion answers false.
        const bool listed = std::find(EU_ISO.begin(), EU_ISO.end(), answer.country_code_iso3) != EU_ISO.end();
        _region = listed ? Region::Europe : Region::Elsewhere;
    } catch (const platform::async::OperationCanceledException&) {
        // Passed on before the general handler, so that a cancelled lookup is not logged as a
        // failed one.
        throw;
    } catch (const std::exception& e) {
        _log.LogWarning(std::string("Region lookup: ") + e.what());
    }
}

}  // namespace Corvel::Domain::UseCases::Ads
