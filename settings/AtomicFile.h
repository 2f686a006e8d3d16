#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// Files larger than this are not settings files; they are left alone.
inline constexpr size_t MaxFileSize = 16 * 1024 * 1024;

// The whole content of a regular file, or nullopt (missing, unreadable, not regular, too large).
// Never creates or waits: writers replace the file in one step, so a read never sees half a write.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

using Deadline = std::chrono::steady_clock::time_point;

// Given the current content (nullopt when there is no file yet), returns the new content,
// or nullopt to leave the file as it is.
using FileEdit = std::function<std::optional<std::string>(std::optional<std::string_view>)>;

// Process- and crash-safe read-modify-write: under flock on "<file>.lock", writes "<file>.tmp",
// syncs it and renames it over `file` (a symbolic link there is followed and kept). Creates missing
// folders (0700), waits for the lock until `deadline`, fails at once on a non-regular lock file and
// refuses content over MaxFileSize. Returns false on any failure, leaving the file as it was.
bool replaceFileLocked(const std::filesystem::path& file, const FileEdit& edit, Deadline deadline);

} // namespace settings
