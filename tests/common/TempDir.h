#pragma once

#include <filesystem>
#include <string>

namespace corvel::testing {

// A fresh, empty folder under the system temp folder, removed with everything in it when the
// object goes away. Each instance gets its own folder, so tests may run in parallel.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "corvel-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace corvel::testing
