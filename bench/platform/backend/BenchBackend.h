#pragma once

// What the backend benchmarks share: a service in a temporary folder (removed with the object),
// served over HTTP on loopback, and a device login.

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/HttpServer.h"
#include "platform/backend/Operations.h"
#include "platform/backend/Service.h"
#include "platform/backend/Transport.h"

namespace corvel::bench::backend {

namespace be = platform::backend;
using Json = nlohmann::json;

struct Backend {
    std::filesystem::path folder;
    std::unique_ptr<be::Service> service;
    std::unique_ptr<be::HttpServer> server;
    int port = 0;

    explicit Backend(be::HttpServerOptions http = {}) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvel-backend-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        be::ServiceOptions options;
        options.DataFolder = folder / "data";
        options.ContentFolder = CORVEL_BACKEND_CONTENT_DIR;
        options.Secret = be::ServerSecret::FromValue("bench-secret-0123456789");
        options.Log = [](be::LogLevel, const std::string&) {};
        service = std::make_unique<be::Service>(options);
        server = std::make_unique<be::HttpServer>(*service, http);
        port = server->Start();
    }
    ~Backend() {
        server.reset();
        service.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
};

// The session ticket of a device login (the account is made on first use); empty on failure.
inline std::string Login(be::ITransport& transport, const std::string& device) {
    const auto answer = transport.Send({be::ops::LoginWithDeviceId,
                                        {},
                                        {},
                                        Json{{"AndroidDeviceId", device}, {"CreateAccount", true}}.dump()});
    const Json body = Json::parse(answer.Body, nullptr, false);
    if (answer.Status != 200 || !body.is_object() || !body.contains("data")) return {};
    return body["data"]["SessionTicket"].get<std::string>();
}

// Seconds of the long-running load benchmarks; set with --load_seconds=N (see BenchMain.cpp).
double LoadSeconds();

// The value at fraction q of the sorted samples.
inline double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const auto index = static_cast<std::size_t>(std::llround(q * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace corvel::bench::backend
