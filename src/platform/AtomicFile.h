#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace Platform {

// Files replaced whole without ever leaving a half-written one behind.
class AtomicFile {
public:
    // Writes to a temporary file beside `path`, flushes it to the disk and renames it over `path`.
    // On failure the old file is untouched, the temporary file is removed and `error` says why.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
    static bool Write(const std::string& path, std::string_view text, std::string& error);

    // The name of the temporary file a write of `path` goes through.
    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
};

} // namespace Platform
