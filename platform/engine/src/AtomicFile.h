#pragma once

// Small file helpers of the engine: whole-file reads and crash-safe replacement.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::engine::detail {

// Replaces `file` by `contents` so that a crash at any moment leaves either the old or the new
// file: write a temporary file beside it, flush it to disk, rename it over `file`, flush the folder.
// Creates missing folders. On failure answers false with `error` set and leaves `file` as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error);

// The whole file; false with `error` set when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& contents, std::string& error);

// A file name beside `file` that does not exist yet: "<file>.<suffix>", then "<file>.<suffix>.1", ...
std::filesystem::path FreeSiblingName(const std::filesystem::path& file, const std::string& suffix);

}  // namespace platform::engine::detail
