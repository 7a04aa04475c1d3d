#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// Files replaced whole without ever leaving a half-written one behind.
class AtomicFile {
public:
    // Writes to a temporary file of this writer's own beside `path` (a fresh name, created exclusively),
    // flushes it to the disk and renames it over `path`, so two writers of one file never share a
    // temporary file and the file always holds one whole write. Temporary files that dead writers left
    // beside `path` are removed first. On failure the old file is untouched, the temporary file is
    // removed and `error` says why.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
    static bool Write(const std::string& path, std::string_view text, std::string& error);

    // Whether `name` (a file name without folder) is a temporary file of a write of `fileName`.
    static bool IsTemporaryFileOf(std::string_view name, std::string_view fileName);

    // While on, every write fails as on a full disk, so callers' failure paths can be tested.
    static void SimulateFullDisk(bool on);
};

} // namespace Platform
