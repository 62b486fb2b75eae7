#pragma once

// Whole-file reads and crash-safe writes: the one way every module of the program stores a small
// file (preferences, the device identifier, caches, the store account, the server secret).

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::core {

// None of these throws: failures answer false (or Failed) with `error` set to one line naming the file
// and the cause, and leave the target as it was. Two writers of one file at the same moment share
// the temporary name: the caller keeps to one writer per file (one process per data folder).

// Replaces `file` by `contents` (or creates it), creating missing folders. The file gets
// `permissions` (less the process's umask).
//
// A write goes to a temporary file beside the target, "<file>.tmp": whatever sits at that name is
// removed first (a stale file left by a crash, or a symbolic link: removing a link never touches
// what it points to), then the temporary file is created new, refusing to follow a link or to open a
// file that exists (so a link planted between the two steps fails the write instead of redirecting
// it), written, flushed to disk, and only then given the target's name; the folder is flushed last,
// so that the new name survives a power cut too. A crash at any moment leaves the old file (or no
// file) at the target's name, never an empty or half-written one.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error,
                         mode_t permissions = 0644);

enum class CreateOutcome { Created, AlreadyExists, Failed };

// As WriteFileAtomically, but never replaces a file that exists: the complete file appears at its
// name, or nothing does. AlreadyExists when something holds the name already (another process may
// have created it a moment ago); `error` is set only for Failed.
CreateOutcome CreateFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                   std::string& error, mode_t permissions = 0644);

// The whole file; false with `error` set when it cannot be opened or read (a folder in its place,
// no permission, an I/O error).
bool ReadWholeFile(const std::filesystem::path& file, std::string& contents, std::string& error);

// A file name beside `file` that does not exist yet: "<file>.<suffix>", then "<file>.<suffix>.1", ...
std::filesystem::path FreeSiblingName(const std::filesystem::path& file, const std::string& suffix);

}  // namespace platform::core
