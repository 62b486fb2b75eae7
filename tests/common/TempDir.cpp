/*
 * Claims a randomly named folder for one owner and deletes it on destruction, trying up to 100
 * names before it throws.
 */
#include "common/TempDir.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace corvel::testing {

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / (prefix + "-" + std::to_string(gen()));
        std::error_code ec;
        // False for a folder that already exists, so another instance's folder is never taken
        // over.
        if (std::filesystem::create_directory(candidate, ec)) {
            _path = candidate;
            return;
        }
    }
    throw std::runtime_error("TempDir: could not create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::filesystem::remove_all(_path, ec);
}

}  // namespace corvel::testing
